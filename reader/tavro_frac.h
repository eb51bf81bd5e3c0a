// tavro_frac.h - exact fractions of whole notes: lowest terms, sums and comparison. Inline,
// because every note and tag position passes through them.
#ifndef TAV_TAVRO_FRAC_H
#define TAV_TAVRO_FRAC_H

#include <cstdint>

#include "bits.h"
#include "tav/reader.h"
#include "wrap.h"

namespace tav {

// Greatest common divisor of two non-zero magnitudes.
uint64_t tv_gcd(uint64_t a, uint64_t b);

// The one reduction behind all fraction operations: halves formed in 64 bits, so nothing
// overflows before it, brought to lowest terms with a positive denominator (zero as 0/1),
// then narrowed to 32 bits, wrapping only a half that does not fit even in lowest terms.
// A zero denominator is left as it is.
inline void tv_fracReduce(int64_t n, int64_t d, int32_t& rn, int32_t& rd) {
  if (d > 0 && (d & (d - 1)) == 0) {
    // Most musical denominators are positive powers of two: only factors of two can be
    // common, as many as the lower of the two counts of trailing zero bits, which is that of
    // n | d. The quotient of n is exact, so an arithmetic shift gives it (written without
    // shifting a negative number). A zero n needs no test of its own: the count is that of d,
    // and the result 0/1.
    int s = tv_ctz64(static_cast<uint64_t>(n | d));
    uint64_t u = static_cast<uint64_t>(n);
    u = n < 0 ? ~(~u >> s) : u >> s;
    rn = tv_wrap32(static_cast<uint32_t>(u));
    rd = tv_wrap32(static_cast<uint32_t>(static_cast<uint64_t>(d) >> s));
    return;
  }
  if (d == 0) {
    rn = tv_wrap32(static_cast<uint32_t>(static_cast<uint64_t>(n)));
    rd = 0;
    return;
  }
  if (n == 0) {
    rn = 0;
    rd = 1;
    return;
  }
  bool negative = (n < 0) != (d < 0);
  uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  uint64_t b = d < 0 ? 0 - static_cast<uint64_t>(d) : static_cast<uint64_t>(d);
  if ((b & (b - 1)) == 0) {
    // Most musical denominators are powers of two: only factors of two can be common.
    int s = tv_ctz64(a);
    int t = tv_ctz64(b);
    if (t < s) s = t;
    a >>= s;
    b >>= s;
  } else if (a != 1) {
    uint64_t g = tv_gcd(a, b);
    if (g != 1) {
      a /= g;
      b /= g;
    }
  }
  rn = tv_wrap32(static_cast<uint32_t>(negative ? 0 - a : a));
  rd = tv_wrap32(static_cast<uint32_t>(b));
}

inline void tv_fracNorm(int32_t& n, int32_t& d) { tv_fracReduce(n, d, n, d); }

// The written duration with the dots applied, in lowest terms: times 1, 3/2 or 7/4 for 0, 1
// or 2 dots, any other dot count as none. The one definition of tav_effective_duration.
inline tav_frac tv_effectiveDuration(tav_frac written, int16_t dots) {
  static constexpr int64_t kNum[3] = {1, 3, 7};
  static constexpr int64_t kDen[3] = {1, 2, 4};
  const int k = dots >= 0 && dots <= 2 ? dots : 0;
  tav_frac e;
  tv_fracReduce(kNum[k] * written.num, kDen[k] * written.den, e.num, e.den);
  return e;
}

// Adds r/s to p/q in place; a zero denominator on either side changes nothing.
inline void tv_fracAdd(int32_t& p, int32_t& q, int32_t r, int32_t s) {
  if (q == 0 || s == 0) return;
  if (q == s) tv_fracReduce(static_cast<int64_t>(p) + r, q, p, q);
  else
    tv_fracReduce(static_cast<int64_t>(p) * s + static_cast<int64_t>(r) * q,
                  static_cast<int64_t>(q) * s, p, q);
}

// 1, -1 or 0 as p/q is greater than, smaller than or equal to r/s; 0 for a zero denominator.
inline int16_t tv_fracCmp(int32_t p, int32_t q, int32_t r, int32_t s) {
  if (q == 0 || s == 0) return 0;
  int64_t a = static_cast<int64_t>(p) * s;
  int64_t b = static_cast<int64_t>(r) * q;
  return a > b ? 1 : (a < b ? -1 : 0);
}

// The exponent k of a fraction n/2^k with n >= 0 (a non-negative number over a positive power
// of two, as nearly every position and duration is), -1 for any other fraction.
inline int8_t tv_fracShift(tav_frac f) {
  const uint32_t d = static_cast<uint32_t>(f.den);
  return f.num >= 0 && f.den > 0 && (d & (d - 1)) == 0 ? static_cast<int8_t>(tv_ctz32(d)) : -1;
}

// Adds r/2^s to p/2^q, both given with their exponents (tv_fracShift, neither -1), and returns
// the sum's: the same sum in lowest terms as tv_fracAdd gives, by shifts. Both numerators are
// below 2^31 and both exponents at most 30, so the sum over the larger power is exact in 64 bits.
inline int8_t tv_fracAddShifted(tav_frac& a, int q, tav_frac b, int s) {
  const uint64_t p = static_cast<uint32_t>(a.num);
  const uint64_t r = static_cast<uint32_t>(b.num);
  uint64_t n;
  int k;
  if (q >= s) {
    n = p + (r << (q - s));
    k = q;
  } else {
    n = (p << (s - q)) + r;
    k = s;
  }
  // Only factors of two can be common: as many as n and 2^k share (k of them when n is 0,
  // which gives 0/1).
  const int z = tv_ctz64(n | (uint64_t{1} << k));
  n >>= z;
  k -= z;
  a.num = tv_wrap32(static_cast<uint32_t>(n));
  a.den = static_cast<int32_t>(uint32_t{1} << k);
  return a.num >= 0 ? static_cast<int8_t>(k) : -1;
}

// The same for fractions in lowest terms (an odd numerator over any power but 2^0), as the
// running position and the effective durations are: where the exponents differ, the sum's
// numerator is odd over the larger power, so only a sum over the same power is reduced.
inline int8_t tv_fracAddLowest(tav_frac& a, int q, tav_frac b, int s) {
  const uint64_t p = static_cast<uint32_t>(a.num);
  const uint64_t r = static_cast<uint32_t>(b.num);
  uint64_t n;
  int k;
  if (q > s) {
    n = p + (r << (q - s));
    k = q;
  } else if (q < s) {
    n = (p << (s - q)) + r;
    k = s;
  } else {
    n = p + r;
    const int z = tv_ctz64(n | (uint64_t{1} << q));
    n >>= z;
    k = q - z;
  }
  a.num = tv_wrap32(static_cast<uint32_t>(n));
  a.den = static_cast<int32_t>(uint32_t{1} << k);
  return a.num >= 0 ? static_cast<int8_t>(k) : -1;
}

// The same on fraction values.
inline void tv_fracAdd(tav_frac& a, tav_frac b) { tv_fracAdd(a.num, a.den, b.num, b.den); }
inline int16_t tv_fracCmp(tav_frac a, tav_frac b) { return tv_fracCmp(a.num, a.den, b.num, b.den); }

}  // namespace tav

#endif  // TAV_TAVRO_FRAC_H
