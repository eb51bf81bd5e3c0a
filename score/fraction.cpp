// score/fraction.cpp - the fraction operations: a 64-bit fast path, and 128-bit products and
// reductions (by hand, so that the code stays standard C++) when the terms are large.
#include "fraction.h"

#include <utility>

namespace tav::score {

namespace {

// Terms below this bound have products below 2^62 and sums of two products below 2^63.
constexpr uint64_t kSmall = uint64_t{1} << 31;
constexpr uint64_t kMax = static_cast<uint64_t>(INT64_MAX);

uint64_t gcd64(uint64_t a, uint64_t b) noexcept {
  while (b != 0) {
    uint64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// The trailing zero bits of v != 0: one instruction where the compiler has it.
int trailingZeros64(uint64_t v) noexcept {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(v);
#else
  int n = 0;
  while ((v & 1) == 0) {
    ++n;
    v >>= 1;
  }
  return n;
#endif
}

uint64_t magnitude(int64_t v) noexcept {
  return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// --- Unsigned 128-bit integers, just the operations the reductions need.
struct U128 {
  uint64_t hi = 0, lo = 0;
};

U128 wide(uint64_t a, uint64_t b) noexcept {
  uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
  uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (p00 & 0xffffffffu) | (mid << 32)};
}
U128 plus(U128 a, U128 b) noexcept {
  U128 r{a.hi + b.hi, a.lo + b.lo};
  if (r.lo < a.lo) ++r.hi;
  return r;
}
U128 minus(U128 a, U128 b) noexcept {  // a >= b
  U128 r{a.hi - b.hi, a.lo - b.lo};
  if (a.lo < b.lo) --r.hi;
  return r;
}
bool less(U128 a, U128 b) noexcept { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
bool isZero(U128 a) noexcept { return (a.hi | a.lo) == 0; }
int bitLength(U128 a) noexcept {
  int n = 0;
  uint64_t w = a.hi ? a.hi : a.lo;
  while (w) {
    ++n;
    w >>= 1;
  }
  return a.hi ? n + 64 : n;
}
int trailingZeros(U128 a) noexcept {  // a != 0
  int n = 0;
  uint64_t w = a.lo ? a.lo : a.hi;
  while ((w & 1) == 0) {
    ++n;
    w >>= 1;
  }
  return a.lo ? n : n + 64;
}
U128 shiftRight(U128 a, int s) noexcept {  // 0 <= s < 128
  if (s == 0) return a;
  if (s >= 64) return {0, a.hi >> (s - 64)};
  return {a.hi >> s, (a.lo >> s) | (a.hi << (64 - s))};
}
U128 shiftLeft(U128 a, int s) noexcept {  // 0 <= s < 128, no bits lost
  if (s == 0) return a;
  if (s >= 64) return {a.lo << (s - 64), 0};
  return {(a.hi << s) | (a.lo >> (64 - s)), a.lo << s};
}

// Binary gcd: shifts and subtractions only.
U128 gcd(U128 a, U128 b) noexcept {
  if (isZero(a)) return b;
  if (isZero(b)) return a;
  int za = trailingZeros(a), zb = trailingZeros(b), k = za < zb ? za : zb;
  a = shiftRight(a, za);
  b = shiftRight(b, zb);
  for (;;) {  // both odd
    if (less(b, a)) std::swap(a, b);
    b = minus(b, a);
    if (isZero(b)) return shiftLeft(a, k);
    b = shiftRight(b, trailingZeros(b));
  }
}

// n / d for d != 0, by shifting and subtracting; *rest gets the remainder.
U128 divide(U128 n, U128 d, U128* rest = nullptr) noexcept {
  if (n.hi == 0 && d.hi == 0) {
    if (rest) *rest = {0, n.lo % d.lo};
    return {0, n.lo / d.lo};
  }
  U128 q, r;
  for (int i = bitLength(n) - 1; i >= 0; --i) {
    r = shiftLeft(r, 1);
    if (shiftRight(n, i).lo & 1) r.lo |= 1;
    if (!less(r, d)) {
      r = minus(r, d);
      if (i >= 64) q.hi |= uint64_t{1} << (i - 64);
      else q.lo |= uint64_t{1} << i;
    }
  }
  if (rest) *rest = r;
  return q;
}

}  // namespace

// The one reduction behind every operation: n/d (d != 0, both below 2^127) in lowest terms.
// When the terms still do not fit, the value is rounded to the nearest multiple of 2^-k
// (halves upwards) with k as large as the numerator allows, at most 62; this rounding is
// monotone, and the largest value there is stands for every value beyond it.
static Fraction fromWide(bool negative, U128 n, U128 d, bool* exact) noexcept {
  if (isZero(n)) return Fraction();
  if (n.hi == 0 && d.hi == 0) {
    uint64_t g = gcd64(n.lo, d.lo);
    n.lo /= g;
    d.lo /= g;
  } else {
    U128 g = gcd(n, d);
    if (!(g.hi == 0 && g.lo == 1)) {
      n = divide(n, g);
      d = divide(d, g);
    }
  }
  uint64_t num, den = 1;
  if (n.hi == 0 && n.lo <= kMax && d.hi == 0 && d.lo <= kMax) {
    num = n.lo;
    den = d.lo;
  } else {
    if (exact) *exact = false;
    U128 r;
    U128 q = divide(n, d, &r);
    if (q.hi != 0 || q.lo > kMax) {
      num = kMax;
    } else {
      int bits = bitLength(q);
      int k = bits >= 62 ? 0 : 62 - bits;
      uint64_t f = 0;
      for (int i = 0; i < k; ++i) {  // the next k binary digits of the fraction part
        r = shiftLeft(r, 1);
        f <<= 1;
        if (!less(r, d)) {
          r = minus(r, d);
          f |= 1;
        }
      }
      num = (q.lo << k) | f;
      if (!less(shiftLeft(r, 1), d) && num < kMax) ++num;  // the half that is left, upwards
      while (k > 0 && (num & 1) == 0) {
        num >>= 1;
        --k;
      }
      den = uint64_t{1} << k;
      if (num == 0) return Fraction();
    }
  }
  int64_t v = static_cast<int64_t>(num);
  return Fraction::of(negative ? -v : v, static_cast<int64_t>(den));
}

Fraction Fraction::of(int64_t n, int64_t d, bool* exact) noexcept {
  if (d > 0 && (d & (d - 1)) == 0 && n != 0 && n != INT64_MIN) {
    // A positive power of two, as most durations and positions have: the common factors of
    // two, found at once, divide both exactly.
    int z = trailingZeros64(static_cast<uint64_t>(n) | static_cast<uint64_t>(d));
    int64_t a = static_cast<int64_t>(magnitude(n) >> z);  // below 2^63: n is not INT64_MIN
    return raw(n < 0 ? -a : a, d >> z);
  }
  if (d == 0 || n == 0) return Fraction();
  uint64_t a = magnitude(n), b = magnitude(d);
  bool negative = (n < 0) != (d < 0);
  if ((b & (b - 1)) == 0) {          // a power of two, as most durations and positions are
    int z = trailingZeros64(a | b);  // the common factors of two: b's, or fewer
    a >>= z;
    b >>= z;
  } else {
    uint64_t g = gcd64(a, b);
    a /= g;
    b /= g;
  }
  if (a > kMax || b > kMax) return fromWide(negative, {0, a}, {0, b}, exact);
  int64_t v = static_cast<int64_t>(a);
  return raw(negative ? -v : v, static_cast<int64_t>(b));
}

Fraction Fraction::add(Fraction a, Fraction b, bool* exact) noexcept {
  if (a.num_ == 0) return b;
  if (b.num_ == 0) return a;
  uint64_t an = magnitude(a.num_), bn = magnitude(b.num_);
  uint64_t ad = static_cast<uint64_t>(a.den_), bd = static_cast<uint64_t>(b.den_);
  if (an < kSmall && bn < kSmall && ad < kSmall && bd < kSmall) {
    if (ad == bd) return of(a.num_ + b.num_, a.den_);
    return of(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
  }
  U128 x = wide(an, bd), y = wide(bn, ad), d = wide(ad, bd);
  bool xNeg = a.num_ < 0, yNeg = b.num_ < 0;
  if (xNeg == yNeg) return fromWide(xNeg, plus(x, y), d, exact);
  if (less(x, y)) return fromWide(yNeg, minus(y, x), d, exact);
  return fromWide(xNeg, minus(x, y), d, exact);
}

Fraction Fraction::mul(Fraction a, Fraction b, bool* exact) noexcept {
  if (a.num_ == 0 || b.num_ == 0) return Fraction();
  bool negative = (a.num_ < 0) != (b.num_ < 0);
  uint64_t an = magnitude(a.num_), bn = magnitude(b.num_);
  uint64_t ad = static_cast<uint64_t>(a.den_), bd = static_cast<uint64_t>(b.den_);
  if (an < kSmall && bn < kSmall && ad < kSmall && bd < kSmall) {  // products below 2^62
    int64_t n = static_cast<int64_t>(an * bn);
    return of(negative ? -n : n, static_cast<int64_t>(ad * bd));
  }
  return fromWide(negative, wide(magnitude(a.num_), magnitude(b.num_)),
                  wide(static_cast<uint64_t>(a.den_), static_cast<uint64_t>(b.den_)), exact);
}

Fraction Fraction::div(Fraction a, Fraction b, bool* exact) noexcept {
  if (b.num_ == 0) {
    if (exact) *exact = false;
    return Fraction();
  }
  if (a.num_ == 0) return Fraction();
  bool negative = (a.num_ < 0) != (b.num_ < 0);
  uint64_t an = magnitude(a.num_), bn = magnitude(b.num_);
  uint64_t ad = static_cast<uint64_t>(a.den_), bd = static_cast<uint64_t>(b.den_);
  if (an < kSmall && bn < kSmall && ad < kSmall && bd < kSmall) {  // products below 2^62
    int64_t n = static_cast<int64_t>(an * bd);
    return of(negative ? -n : n, static_cast<int64_t>(ad * bn));
  }
  return fromWide(negative, wide(magnitude(a.num_), static_cast<uint64_t>(b.den_)),
                  wide(static_cast<uint64_t>(a.den_), magnitude(b.num_)), exact);
}

int Fraction::compareCross(Fraction a, Fraction b) noexcept {
  uint64_t an = magnitude(a.num_), bn = magnitude(b.num_);
  if (an < kSmall && bn < kSmall && static_cast<uint64_t>(a.den_) < kSmall &&
      static_cast<uint64_t>(b.den_) < kSmall) {  // products below 2^62
    int64_t x = a.num_ * b.den_, y = b.num_ * a.den_;
    return x < y ? -1 : x > y ? 1 : 0;
  }
  U128 x = wide(magnitude(a.num_), static_cast<uint64_t>(b.den_));
  U128 y = wide(magnitude(b.num_), static_cast<uint64_t>(a.den_));
  int c = less(x, y) ? -1 : less(y, x) ? 1 : 0;
  return a.num_ < 0 ? -c : c;
}

int64_t Fraction::floor() const noexcept {
  int64_t q = num_ / den_;
  if (num_ % den_ != 0 && num_ < 0) --q;
  return q;
}

int64_t Fraction::roundFraction() const noexcept {
  int64_t f = floor();
  int64_t r = num_ % den_;
  if (r < 0) r += den_;
  return r >= den_ - r ? f + 1 : f;  // den_ >= 2 whenever r != 0, so f + 1 fits
}

std::string Fraction::str() const {
  if (den_ == 1) return std::to_string(num_);
  return std::to_string(num_) + "/" + std::to_string(den_);
}

}  // namespace tav::score
