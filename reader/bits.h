// bits.h - counting zero bits: the compiler's instruction where it has one, plain code elsewhere.
#ifndef TAV_BITS_H
#define TAV_BITS_H

#include <cstdint>

namespace tav {

// Trailing zero bits of v, which is not 0.
inline int tv_ctz64(uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(v);
#else
  int n = 0;
  while (!(v & 1)) {
    v >>= 1;
    ++n;
  }
  return n;
#endif
}

// Leading zero bits of v, which is not 0.
inline int tv_clz64(uint64_t v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_clzll(v);
#else
  int n = 0;
  while (!(v & (uint64_t{1} << 63))) {
    v <<= 1;
    ++n;
  }
  return n;
#endif
}

inline int tv_clz32(uint32_t v) { return tv_clz64(v) - 32; }

// Trailing zero bits of v, which is not 0.
inline int tv_ctz32(uint32_t v) { return tv_ctz64(v); }

}  // namespace tav

#endif  // TAV_BITS_H
