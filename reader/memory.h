// memory.h - the heap of one reader: the functions it was created with, and typed helpers.
#ifndef TAV_MEMORY_H
#define TAV_MEMORY_H

#include <cstddef>

#include "tav/reader.h"

namespace tav {

// Every block a reader holds comes from, and goes back to, its allocator.
struct Memory {
  tav_allocator a;

  void* alloc(std::size_t n) const { return a.malloc(a.ctx, n); }
  void* grow(void* p, std::size_t n) const { return a.realloc(a.ctx, p, n); }
  void release(void* p) const {
    if (p) a.free(a.ctx, p);
  }
};

// The allocator of readers created without one: the C library's heap.
const tav_allocator& tv_defaultAllocator();

}  // namespace tav

#endif  // TAV_MEMORY_H
