// tokstr.h - token strings: one block of exactly the requested size per string, handed from
// the scanner to the parser, which releases each once the operation that reads it returned.
#ifndef TAV_TOKSTR_H
#define TAV_TOKSTR_H

#include <cstddef>

#include "run.h"

// Under AddressSanitizer the pooled blocks are the same as in a release build, and every byte
// of one that does not belong to a string in use is poisoned: a read or write past a string's
// end, or into a released one, is reported as for a heap block of its exact size.
#if defined(__SANITIZE_ADDRESS__)
#define TAV_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAV_POISON 1
#endif
#endif
#ifndef TAV_POISON
#define TAV_POISON 0
#endif
#if TAV_POISON
#include <sanitizer/asan_interface.h>
#define TAV_POISON_BYTES(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TAV_UNPOISON_BYTES(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TAV_POISON_BYTES(p, n) ((void)(p), (void)(n))
#define TAV_UNPOISON_BYTES(p, n) ((void)(p), (void)(n))
#endif

namespace tav {

// Nearly every token string is a short name released a few tokens later, so short ones come
// from a free list owned by the reader. A block is one mark byte followed by the string.
struct TokSlot {
  TokSlot* next;
};
constexpr std::size_t kTokSlotSize = 32;  // pooled blocks hold strings of up to 31 bytes
constexpr char kTokPooled = 1;
// The mark of a string that lives as long as the program (the bar line's tag name): handed on
// like any other, its release does nothing.
constexpr char kTokStatic = 2;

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
