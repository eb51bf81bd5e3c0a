// tokstr.cpp - the slow paths of token strings: new blocks of pooled slots, long strings.
#include "tokstr.h"

#include <cstdint>

#include "reader.h"

namespace tav {

namespace {

constexpr std::size_t kChunkSlots = 128;
constexpr char kHeap = 0;

struct Chunk {
  Chunk* next;
  alignas(TokSlot) char slots[kChunkSlots * kTokSlotSize];
};

}  // namespace

char* tv_tokAllocSlow(Reader* R, std::size_t size) {
  // The mark byte takes one of the 32 bytes of a slot, so a string of 31 still fits here and one
  // of 32 goes to the heap below.
  if (size < kTokSlotSize) {
    auto* c = static_cast<Chunk*>(R->mem.alloc(sizeof(Chunk)));
    if (!c) return nullptr;
    c->next = static_cast<Chunk*>(R->pool.chunks);
    R->pool.chunks = c;
    // Pushed from the last slot to the first, so the free list starts at the chunk's lowest
    // address.
    for (std::size_t i = kChunkSlots; i-- > 0;) {
      auto* s = reinterpret_cast<TokSlot*>(c->slots + i * kTokSlotSize);
      s->next = R->pool.freeSlots;
      R->pool.freeSlots = s;
    }
    // Poisoned only after the links are written, since storing s->next into poisoned bytes would
    // itself be reported.
    TAV_POISON_BYTES(c->slots, sizeof c->slots);
    return tv_tokAlloc(R, size);
  }
  auto* b = static_cast<char*>(R->mem.alloc(size + 1));
  if (!b) return nullptr;
  // A mark other than kTokPooled and kTokStatic tells a release that this block came from the
  // heap.
  b[0] = kHeap;
  return b + 1;
}

void tv_tokFreeSlow(Reader* R, char* s) {
  if (s) R->mem.release(s - 1);
}

void tv_tokRelease(Reader* R) {
  auto* c = static_cast<Chunk*>(R->pool.chunks);
  while (c) {
    Chunk* next = c->next;
    TAV_UNPOISON_BYTES(c->slots, sizeof c->slots);
    R->mem.release(c);
    c = next;
  }
  R->pool.chunks = nullptr;
  R->pool.freeSlots = nullptr;
}

}  // namespace tav
