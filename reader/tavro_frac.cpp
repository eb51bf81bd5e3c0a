// tavro_frac.cpp - exact fractions of whole notes: lowest terms, sums and comparison.
#include "tavro.h"

namespace tav {

namespace {

int32_t narrow(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Greatest common divisor of two non-zero magnitudes (binary method: no division).
uint64_t gcd(uint64_t a, uint64_t b) {
  int shift = __builtin_ctzll(a | b);
  a >>= __builtin_ctzll(a);
  do {
    b >>= __builtin_ctzll(b);
    if (a > b) {
      uint64_t t = a;
      a = b;
      b = t;
    }
    b -= a;
  } while (b);
  return a << shift;
}

}  // namespace

// Halves are formed in 64 bits by the callers, so nothing overflows before the reduction;
// a half that does not fit even in lowest terms wraps to 32 bits.
void tv_fracReduce(int64_t n, int64_t d, int32_t& rn, int32_t& rd) {
  if (d == 0) {  // a zero denominator is left as it is
    rn = narrow(static_cast<uint64_t>(n));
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
    int s = __builtin_ctzll(a);
    int t = __builtin_ctzll(b);
    if (t < s) s = t;
    a >>= s;
    b >>= s;
  } else if (a != 1) {
    uint64_t g = gcd(a, b);
    if (g != 1) {
      a /= g;
      b /= g;
    }
  }
  rn = narrow(negative ? 0 - a : a);
  rd = narrow(b);
}

void tv_fracNorm(int32_t& n, int32_t& d) { tv_fracReduce(n, d, n, d); }

void tv_fracAdd(int32_t& p, int32_t& q, int32_t r, int32_t s) {
  if (q == 0 || s == 0) return;
  if (q == s)
    tv_fracReduce(static_cast<int64_t>(p) + r, q, p, q);
  else
    tv_fracReduce(static_cast<int64_t>(p) * s + static_cast<int64_t>(r) * q,
                  static_cast<int64_t>(q) * s, p, q);
}

int16_t tv_fracCmp(int32_t p, int32_t q, int32_t r, int32_t s) {
  if (q == 0 || s == 0) return 0;
  int64_t a = static_cast<int64_t>(p) * s;
  int64_t b = static_cast<int64_t>(r) * q;
  return a > b ? 1 : (a < b ? -1 : 0);
}

}  // namespace tav
