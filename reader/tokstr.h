// tokstr.h - token strings: one block of exactly the requested size per string, handed from
// the scanner to the parser, which releases each once the operation that reads it returned.
#ifndef TAV_TOKSTR_H
#define TAV_TOKSTR_H

#include <cstddef>

#include "run.h"

// Under AddressSanitizer every string is its own heap block, so its size is checked exactly.
#if defined(__SANITIZE_ADDRESS__)
#define TAV_TOKEN_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAV_TOKEN_POOL 0
#endif
#endif
#ifndef TAV_TOKEN_POOL
#define TAV_TOKEN_POOL 1
#endif

namespace tav {

// Nearly every token string is a short name released a few tokens later, so short ones come
// from a free list owned by the reader. A block is one mark byte followed by the string.
struct TokSlot {
  TokSlot* next;
};
constexpr std::size_t kTokSlotSize = 32;  // pooled blocks hold strings of up to 31 bytes
constexpr char kTokPooled = 1;

struct TokPool {
  TokSlot* freeSlots = nullptr;  // pooled blocks not in use
  void* chunks = nullptr;        // the blocks the slots are cut from, linked through their heads
};

// Both return null when no memory is left.
char* tv_tokAllocSlow(Reader* R, std::size_t size);
void tv_tokFreeSlow(Reader* R, char* s);
// Returns the reader's spare blocks to the heap; every token string must be released first.
void tv_tokRelease(Reader* R);

}  // namespace tav

#endif  // TAV_TOKSTR_H
