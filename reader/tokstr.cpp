// tokstr.cpp - the slow paths of token strings: new blocks of pooled slots, long strings.
#include "tokstr.h"

#include <cstdint>
#include <cstdlib>

#include "lexyy.h"

namespace tav {

TokSlot* tok_freeSlots = nullptr;

namespace {

constexpr std::size_t kChunkSlots = 128;
constexpr char kHeap = 0;

struct Chunk {
  Chunk* next;
  alignas(TokSlot) char slots[kChunkSlots * kTokSlotSize];
};

Chunk* chunks = nullptr;

}  // namespace

char* tv_tokAllocSlow(std::size_t size) {
  if (TAV_TOKEN_POOL && size < kTokSlotSize) {
    auto* c = static_cast<Chunk*>(std::malloc(sizeof(Chunk)));
    if (!c) yy_fatal("out of dynamic memory in yylex()");
    c->next = chunks;
    chunks = c;
    for (std::size_t i = kChunkSlots; i-- > 0;) {
      auto* s = reinterpret_cast<TokSlot*>(c->slots + i * kTokSlotSize);
      s->next = tok_freeSlots;
      tok_freeSlots = s;
    }
    return tv_tokAlloc(size);
  }
  auto* b = static_cast<char*>(std::malloc(size + 1));
  if (!b) yy_fatal("out of dynamic memory in yylex()");
  b[0] = kHeap;
  return b + 1;
}

void tv_tokFreeSlow(char* s) {
  if (s) std::free(s - 1);
}

void tv_tokRelease() {
  while (chunks) {
    Chunk* c = chunks;
    chunks = c->next;
    std::free(c);
  }
  tok_freeSlots = nullptr;
}

}  // namespace tav
