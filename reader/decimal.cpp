// decimal.cpp - decimal text to the nearest double: a fast exact path for short numbers,
// and big-integer arithmetic for every other case.
//
// Most numbers in notation text are short ("1.5", "0.25"): their digits form an integer w of
// at most 2^53 and their decimal exponent is small, so w and the power of ten are exact
// doubles and one multiplication or division rounds the exact value once, correctly
// (Clinger's fast path). Every other number is rounded exactly in integers: the value is a
// ratio N / M, whose quotient by a power of two gives the 53 bits of the result, a guard bit
// and, with the remainder, whether anything lies below them. With up to 19 digits and up to
// 27 decimals or trailing zeros N and M fit in 128 and 64 bits; beyond, they are big integers.
#include "decimal.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "bits.h"

namespace tav {

namespace {

// Significant digits taken into the big integers. A number halfway between two doubles has
// at most 767 of them, so digits beyond these can only tell whether the value lies above
// such a point, never whether it lies on it: they count as one nonzero bit below the rest.
constexpr std::ptrdiff_t kMaxDigits = 800;

// Decimal exponents (the power of ten of the leading digit, plus one) outside these limits
// round to infinity (at least 10^309) or to zero (below 10^-324, under half of the smallest
// subnormal, 2^-1074).
constexpr std::ptrdiff_t kMaxExponent = 309;
constexpr std::ptrdiff_t kMinExponent = -323;

// Limbs of 32 bits in one big integer. The largest is the divisor of 800 digits just above
// 10^-324, 10^1123, shifted left by 54 bits for the quotient: under 3790 bits (119 limbs).
constexpr int kLimbs = 128;

// Powers of ten that are exact doubles.
constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::ptrdiff_t kMaxExact = 22;
constexpr uint64_t kMaxExactInteger = uint64_t{1} << 53;

// A non-negative integer, least significant limb first; limb[size - 1] is never zero.
struct Big {
  uint32_t limb[kLimbs];
  int size = 0;

  bool zero() const { return size == 0; }

  int bits() const { return size == 0 ? 0 : 32 * (size - 1) + (32 - tv_clz32(limb[size - 1])); }

  // this = this * m + a
  void mulAdd(uint32_t m, uint32_t a) {
    uint64_t carry = a;
    for (int i = 0; i < size; ++i) {
      uint64_t x = static_cast<uint64_t>(limb[i]) * m + carry;
      limb[i] = static_cast<uint32_t>(x);
      carry = x >> 32;
    }
    if (carry) limb[size++] = static_cast<uint32_t>(carry);
  }

  // this = this * 10^k
  void mulPow10(std::ptrdiff_t k) {
    for (; k >= 9; k -= 9) mulAdd(1000000000u, 0);
    static constexpr uint32_t kSmall[] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};
    if (k > 0) mulAdd(kSmall[k], 0);
  }

  // this = this * 2^n
  void shiftLeft(int n) {
    if (size == 0) return;
    const int words = n / 32, rest = n % 32;
    if (rest == 0) {
      for (int i = size - 1; i >= 0; --i) limb[i + words] = limb[i];
    } else {
      const uint32_t top = limb[size - 1] >> (32 - rest);
      for (int i = size - 1; i > 0; --i)
        limb[i + words] = (limb[i] << rest) | (limb[i - 1] >> (32 - rest));
      limb[words] = limb[0] << rest;
      if (top) limb[size + words] = top;
      size += top ? 1 : 0;
    }
    for (int i = 0; i < words; ++i) limb[i] = 0;
    size += words;
  }

  // this = this / 2
  void halve() {
    for (int i = 0; i + 1 < size; ++i) limb[i] = (limb[i] >> 1) | (limb[i + 1] << 31);
    if (size > 0 && (limb[size - 1] >>= 1) == 0) --size;
  }

  // this = this - b, for b <= this
  void subtract(const Big& b) {
    uint64_t borrow = 0;
    for (int i = 0; i < size; ++i) {
      uint64_t x = static_cast<uint64_t>(limb[i]) - (i < b.size ? b.limb[i] : 0u) - borrow;
      limb[i] = static_cast<uint32_t>(x);
      borrow = (x >> 32) & 1u;
    }
    while (size > 0 && limb[size - 1] == 0) --size;
  }
};

bool lessThan(const Big& a, const Big& b) {
  if (a.size != b.size) return a.size < b.size;
  for (int i = a.size - 1; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
  return false;
}

// The decimal digits of a number, without its point and its leading and trailing zeros:
// digit(0) to digit(count - 1). The value is that integer times 10^exponent.
struct Digits {
  const char* s;
  std::ptrdiff_t point;  // digits before the point
  std::ptrdiff_t first;  // the first significant digit, counted without the point
  std::ptrdiff_t count;
  std::ptrdiff_t exponent;

  unsigned digit(std::ptrdiff_t i) const {
    std::ptrdiff_t k = first + i;
    return static_cast<unsigned>(s[k < point ? k : k + 1] - '0');
  }
};

// mantissa * 2^ulp, which a double holds exactly: mantissa < 2^53 and ulp at least -1074,
// at most the largest finite exponent. The bits are put together by hand, so the reader
// needs no maths library (std::ldexp alone would load one into every program).
double scaled(uint64_t mantissa, int ulp) {
  constexpr int kFraction = DBL_MANT_DIG - 1;          // stored fraction bits: 52
  constexpr int kBias = DBL_MAX_EXP - 1 + kFraction;   // 1075: ulp + kBias is the field
  constexpr int kMinUlp = DBL_MIN_EXP - DBL_MANT_DIG;  // -1074: a subnormal's last bit
  if (mantissa == 0) return 0.0;
  int shift = tv_clz64(mantissa) - (64 - DBL_MANT_DIG);  // to bring the top bit to 2^52
  if (shift > ulp - kMinUlp) shift = ulp - kMinUlp;      // subnormal: no further
  mantissa <<= shift;
  ulp -= shift;
  uint64_t bits = mantissa;  // subnormal: exponent field 0
  if (mantissa >> kFraction)
    bits = (static_cast<uint64_t>(ulp + kBias) << kFraction) |
           (mantissa & ((uint64_t{1} << kFraction) - 1));
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// The double nearest to (q + f) * 2^(ulp - 1), where q < 2^55 holds the 53 bits of the
// result and a guard bit (or one bit more), and f < 1 is a fraction known only by whether it
// is zero (sticky). 2^ulp is the weight of the result's last bit: at least 2^-1074.
double rounded(uint64_t q, bool sticky, int ulp) {
  if (q >> (DBL_MANT_DIG + 1)) {  // one bit more: it joins the fraction
    sticky = sticky || (q & 1u);
    q >>= 1;
    ++ulp;
  }
  uint64_t mantissa = q >> 1;
  if ((q & 1u) && (sticky || (mantissa & 1u))) ++mantissa;
  if (mantissa >> DBL_MANT_DIG) {  // rounded up to the next power of two
    mantissa >>= 1;
    ++ulp;
  }
  if (ulp > DBL_MAX_EXP - DBL_MANT_DIG) return HUGE_VAL;
  return scaled(mantissa, ulp);
}

#if defined(__SIZEOF_INT128__)
using u128 = unsigned __int128;

// Powers of five below 2^64.
constexpr uint64_t kPow5[] = {1ull,
                              5ull,
                              25ull,
                              125ull,
                              625ull,
                              3125ull,
                              15625ull,
                              78125ull,
                              390625ull,
                              1953125ull,
                              9765625ull,
                              48828125ull,
                              244140625ull,
                              1220703125ull,
                              6103515625ull,
                              30517578125ull,
                              152587890625ull,
                              762939453125ull,
                              3814697265625ull,
                              19073486328125ull,
                              95367431640625ull,
                              476837158203125ull,
                              2384185791015625ull,
                              11920928955078125ull,
                              59604644775390625ull,
                              298023223876953125ull,
                              1490116119384765625ull,
                              7450580596923828125ull};
constexpr std::ptrdiff_t kMaxPow5 = 27;

int bitLength(u128 x) {
  const uint64_t hi = static_cast<uint64_t>(x >> 64);
  if (hi) return 128 - tv_clz64(hi);
  const uint64_t lo = static_cast<uint64_t>(x);
  return lo ? 64 - tv_clz64(lo) : 0;
}

// w * 10^exponent for w > 0, |exponent| <= kMaxPow5: 10^k = 5^k * 2^k, and the value is
// (w * 5^k) * 2^k or w / 5^k * 2^-k, in 128 bits. The result is a normal double, at least
// 10^-27 and below 2^64 * 10^27.
double smallValue(uint64_t w, std::ptrdiff_t exponent) {
  u128 q;  // holds 54 or more bits of the value, whose last has the weight 2^(ulp - 1)
  bool sticky = false;
  int ulp;
  if (exponent >= 0) {
    q = static_cast<u128>(w) * kPow5[exponent];  // under 2^127
    ulp = static_cast<int>(exponent) + 1;
  } else {
    const std::ptrdiff_t k = -exponent;
    const uint64_t m = kPow5[k];
    // Shifted so that the quotient has at least 54 bits: under 2^118 before the division.
    int shift = (DBL_MANT_DIG + 1) + (64 - tv_clz64(m)) - (64 - tv_clz64(w));
    if (shift < 0) shift = 0;
    const u128 n = static_cast<u128>(w) << shift;
    q = n / m;
    sticky = n % m != 0;
    ulp = 1 - shift - static_cast<int>(k);
  }
  const int b = bitLength(q);
  if (b < DBL_MANT_DIG + 1) {
    q <<= DBL_MANT_DIG + 1 - b;
    ulp -= DBL_MANT_DIG + 1 - b;
  } else if (b > DBL_MANT_DIG + 1) {
    const int drop = b - (DBL_MANT_DIG + 1);
    sticky = sticky || (q & ((static_cast<u128>(1) << drop) - 1)) != 0;
    q >>= drop;
    ulp += drop;
  }
  return rounded(static_cast<uint64_t>(q), sticky, ulp);
}
#endif

// The exact rounding of the value d, of at most kMaxDigits digits, truncated says whether
// nonzero digits followed them.
double exactValue(const Digits& d, bool truncated) {
  // The value is N / M.
  Big n, m;
  for (std::ptrdiff_t i = 0; i < d.count;) {
    uint32_t chunk = 0, scale = 1;
    for (int k = 0; k < 9 && i < d.count; ++k, ++i) {
      chunk = chunk * 10u + d.digit(i);
      scale *= 10u;
    }
    n.mulAdd(scale, chunk);
  }
  m.limb[0] = 1;
  m.size = 1;
  if (d.exponent >= 0) n.mulPow10(d.exponent);
  else m.mulPow10(-d.exponent);

  // The value lies in [2^e, 2^(e + 2)); its last bit has the weight 2^ulp, in the subnormal
  // range 2^-1074, and a guard bit one place lower. Q = floor(value / 2^(ulp - 1)).
  int e = n.bits() - m.bits() - 1;
  int ulp = e - (DBL_MANT_DIG - 1);
  if (ulp < DBL_MIN_EXP - DBL_MANT_DIG) ulp = DBL_MIN_EXP - DBL_MANT_DIG;
  int shift = ulp - 1;
  if (shift < 0) n.shiftLeft(-shift);
  else m.shiftLeft(shift);

  // Binary long division: Q < 2^55, so 55 steps.
  constexpr int kQuotientBits = DBL_MANT_DIG + 2;
  m.shiftLeft(kQuotientBits - 1);
  uint64_t q = 0;
  for (int bit = kQuotientBits - 1; bit >= 0; --bit) {
    if (!lessThan(n, m)) {
      n.subtract(m);
      q |= uint64_t{1} << bit;
    }
    m.halve();
  }
  // Q has 54 bits when e was the value's exponent, 55 when it was one less.
  return rounded(q, truncated || !n.zero(), ulp);
}

}  // namespace

double tv_decimalValue(const char* s, std::size_t n) {
  const char* dot = static_cast<const char*>(std::memchr(s, '.', n));
  const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(n);
  Digits d;
  d.s = s;
  d.point = dot ? dot - s : size;
  const std::ptrdiff_t all = dot ? size - 1 : size;  // digits, without the point
  const std::ptrdiff_t decimals = all - d.point;
  auto at = [&](std::ptrdiff_t k) { return s[k < d.point ? k : k + 1]; };

  std::ptrdiff_t first = 0, last = all - 1;
  while (first < all && at(first) == '0') ++first;
  if (first == all) return 0.0;
  while (at(last) == '0') --last;
  d.first = first;
  d.count = last - first + 1;
  d.exponent = (all - 1 - last) - decimals;

  if (d.count <= 19) {
    uint64_t w = 0;
    for (std::ptrdiff_t i = 0; i < d.count; ++i) w = w * 10u + d.digit(i);
#if FLT_EVAL_METHOD == 0
    if (w <= kMaxExactInteger && d.exponent >= -kMaxExact && d.exponent <= kMaxExact) {
      const double x = static_cast<double>(w);
      return d.exponent < 0 ? x / kExact[-d.exponent] : x * kExact[d.exponent];
    }
#endif
#if defined(__SIZEOF_INT128__)
    if (d.exponent >= -kMaxPow5 && d.exponent <= kMaxPow5) return smallValue(w, d.exponent);
#endif
  }

  const std::ptrdiff_t magnitude = d.count + d.exponent;  // 10^(magnitude-1) <= value
  if (magnitude > kMaxExponent) return HUGE_VAL;
  if (magnitude < kMinExponent) return 0.0;
  bool truncated = false;
  if (d.count > kMaxDigits) {
    // The last digit is not zero, so something nonzero is cut off.
    d.exponent += d.count - kMaxDigits;
    d.count = kMaxDigits;
    truncated = true;
  }
  return exactValue(d, truncated);
}

}  // namespace tav
