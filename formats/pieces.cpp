// pieces.cpp - reals as %f prints them, for the trace lines.
#include "pieces.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace pieces {

namespace {

// Below this magnitude a real times 10^6 fits in 64 bits: 2^44 * 10^6 < 2^64.
constexpr double kFastReal = 17592186044416.0;  // 2^44

}  // namespace

// The values of tag arguments are small: for them the six decimals are computed exactly in
// integers, as d * 10^6 rounded to nearest with ties to even, which is what %f prints. The
// others (larger, infinite, NaN) are rare and printed by snprintf itself. (std::to_chars
// prints the same, but linking it grows tv-na's resident memory by about 500 KB.)
char* real(char* p, double d) {
#if defined(__SIZEOF_INT128__)
  if (std::fabs(d) < kFastReal) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= uint64_t{1} << 52;
    // |d| = mantissa * 2^-shift, with shift >= 1 below 2^44.
    const int shift = biased != 0 ? 1075 - biased : 1074;
    uint64_t n = 0;    // round(|d| * 10^6)
    if (shift < 80) {  // else the product, under 2^73, shifts to less than 1/128: zero
      const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * 1000000u;
      n = static_cast<uint64_t>(product >> shift);
      const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
      const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
      if (rest > half || (rest == half && (n & 1u))) ++n;
    }
    if (std::signbit(d)) *p++ = '-';
    p = std::to_chars(p, p + 20, n / 1000000u).ptr;
    *p++ = '.';
    const uint32_t decimals = static_cast<uint32_t>(n % 1000000u);
    return group(group(p, decimals / 1000u), decimals % 1000u);
  }
#endif
  char text[kRealMax + 1];
  int n = std::snprintf(text, sizeof text, "%f", d);
  std::memcpy(p, text, static_cast<std::size_t>(n));
  return p + n;
}

}  // namespace pieces
