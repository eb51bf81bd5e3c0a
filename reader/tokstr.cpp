// tokstr.cpp - the heap blocks of token strings, handed from the scanner to the parser.
// Nearly every token string is a short name that the parser releases a few tokens later, so
// short ones come from a free list owned by the reader instead of the general heap.
#include <cstdint>
#include <cstdlib>

#include "lexyy.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAV_TOKEN_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAV_TOKEN_POOL 0
#endif
#endif
#ifndef TAV_TOKEN_POOL
#define TAV_TOKEN_POOL 1  // under AddressSanitizer every string is its own block, checked exactly
#endif

namespace tav {

namespace {

// A block is one mark byte (pooled or not) followed by the string's bytes.
constexpr std::size_t kSlotSize = 32;   // pooled blocks: strings of up to 31 bytes
constexpr std::size_t kChunkSlots = 128;
constexpr char kPooled = 1, kHeap = 0;

struct Slot {
  Slot* next;
};
struct Chunk {
  Chunk* next;
  alignas(Slot) char slots[kChunkSlots * kSlotSize];
};

Slot* freeSlots = nullptr;
Chunk* chunks = nullptr;

Slot* newChunk() {
  auto* c = static_cast<Chunk*>(std::malloc(sizeof(Chunk)));
  if (!c) yy_fatal("out of dynamic memory in yylex()");
  c->next = chunks;
  chunks = c;
  for (std::size_t i = kChunkSlots; i-- > 0;) {
    auto* s = reinterpret_cast<Slot*>(c->slots + i * kSlotSize);
    s->next = freeSlots;
    freeSlots = s;
  }
  return freeSlots;
}

}  // namespace

char* tv_tokAlloc(std::size_t size) {
  if (TAV_TOKEN_POOL && size < kSlotSize) {
    Slot* s = freeSlots ? freeSlots : newChunk();
    freeSlots = s->next;
    char* b = reinterpret_cast<char*>(s);
    b[0] = kPooled;
    return b + 1;
  }
  auto* b = static_cast<char*>(std::malloc(size + 1));
  if (!b) yy_fatal("out of dynamic memory in yylex()");
  b[0] = kHeap;
  return b + 1;
}

void tv_tokFree(char* s) {
  if (!s) return;
  char* b = s - 1;
  if (b[0] == kPooled) {
    auto* slot = reinterpret_cast<Slot*>(b);
    slot->next = freeSlots;
    freeSlots = slot;
  } else {
    std::free(b);
  }
}

void tv_tokRelease() {
  while (chunks) {
    Chunk* c = chunks;
    chunks = c->next;
    std::free(c);
  }
  freeSlots = nullptr;
}

}  // namespace tav
