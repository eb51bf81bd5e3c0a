// wrap.h - 32-bit numbers that wrap: the one conversion every wrapping value of the reader goes
// through (numbers of the text, counters, negations, the halves of fractions).
#ifndef TAV_WRAP_H
#define TAV_WRAP_H

#include <cstdint>

namespace tav {

// The signed 32-bit number whose two's complement bits are u, defined for every u.
constexpr int32_t tv_wrap32(uint32_t u) {
  return u <= 0x7FFFFFFFu ? static_cast<int32_t>(u) : -static_cast<int32_t>(~u) - 1;
}

// v + n, modulo 2^32.
constexpr int32_t tv_wrapAdd(int32_t v, uint32_t n) {
  return tv_wrap32(static_cast<uint32_t>(v) + n);
}

// -v, modulo 2^32.
constexpr int32_t tv_wrapNeg(int32_t v) { return tv_wrap32(0u - static_cast<uint32_t>(v)); }

static_assert(tv_wrap32(0xFFFFFFFFu) == -1 && tv_wrap32(0x80000000u) == INT32_MIN &&
                  tv_wrapNeg(INT32_MIN) == INT32_MIN && tv_wrapAdd(INT32_MAX, 1) == INT32_MIN,
              "two's complement wrapping");

}  // namespace tav

#endif  // TAV_WRAP_H
