// frac_test.cpp - exact fractions: lowest terms, sums, comparison, and the 32-bit edges.
#include <gtest/gtest.h>

#include <climits>

#include "tavro_frac.h"

using namespace tav;

namespace {

struct Pair {
  int32_t n, d;
};
bool operator==(Pair a, Pair b) { return a.n == b.n && a.d == b.d; }
std::ostream& operator<<(std::ostream& o, Pair p) { return o << p.n << "/" << p.d; }

Pair norm(int32_t n, int32_t d) {
  tv_fracNorm(n, d);
  return {n, d};
}
Pair add(int32_t p, int32_t q, int32_t r, int32_t s) {
  tv_fracAdd(p, q, r, s);
  return {p, q};
}

}  // namespace

TEST(Frac, NormalForms) {
  struct Case {
    Pair in, out;
  } cases[] = {
      {{0, 7}, {0, 1}},
      {{0, 8}, {0, 1}},  // a zero over a power of two
      {{0, 1}, {0, 1}},
      {{0, -7}, {0, 1}},
      {{6, 8}, {3, 4}},
      {{-6, 8}, {-3, 4}},
      {{6, -8}, {-3, 4}},
      {{-6, -8}, {3, 4}},
      {{9, 12}, {3, 4}},
      {{12, 18}, {2, 3}},
      {{4, 2}, {2, 1}},
      {{1, 1}, {1, 1}},
      {{7, 0}, {7, 0}},
      {{-3, 0}, {-3, 0}},
      {{3, 8}, {3, 8}},
      {{1000, 1000}, {1, 1}},
      // At the 32-bit edges: exact where the value fits, never undefined.
      {{INT_MIN, 2}, {-1073741824, 1}},
      {{INT_MIN, -1}, {INT_MIN, 1}},  // 2^31 does not fit and wraps
      {{INT_MAX, INT_MAX}, {1, 1}},
      {{INT_MIN, INT_MIN}, {1, 1}},
      {{2147483646, 2147483647}, {2147483646, 2147483647}},
  };
  for (const Case& c : cases) EXPECT_EQ(norm(c.in.n, c.in.d), c.out) << c.in;
}

TEST(Frac, Sums) {
  EXPECT_EQ(add(1, 4, 1, 4), (Pair{1, 2}));  // equal denominators
  EXPECT_EQ(add(1, 2, 1, 3), (Pair{5, 6}));
  EXPECT_EQ(add(1, 4, -1, 4), (Pair{0, 1}));
  EXPECT_EQ(add(3, 8, 0, 1), (Pair{3, 8}));
  EXPECT_EQ(add(2, 4, 1, 0), (Pair{2, 4}));  // zero denominator: untouched, not normalised
  EXPECT_EQ(add(1, 0, 1, 4), (Pair{1, 0}));
  EXPECT_EQ(add(2, 8, 2, 8), (Pair{1, 2}));
  // Products beyond 32 bits whose sum is representable stay exact.
  EXPECT_EQ(add(1, 65536, 1, 65536 * 3), (Pair{1, 49152}));
  EXPECT_EQ(add(INT_MAX, 1, INT_MAX, 1), (Pair{-2, 1}));  // 2^32 - 2 wraps
  EXPECT_EQ(add(-1, 3, 1, 3), (Pair{0, 1}));
  EXPECT_EQ(add(1, 3, 2, 3), (Pair{1, 1}));
}

TEST(Frac, Comparison) {
  EXPECT_EQ(tv_fracCmp(1, 2, 2, 4), 0);
  EXPECT_EQ(tv_fracCmp(1, 3, 1, 2), -1);
  EXPECT_EQ(tv_fracCmp(3, 4, 1, 2), 1);
  EXPECT_EQ(tv_fracCmp(-1, 2, 1, 2), -1);
  EXPECT_EQ(tv_fracCmp(1, 0, 1, 2), 0);
  EXPECT_EQ(tv_fracCmp(1, 2, 5, 0), 0);
  // Cross products beyond 32 bits compare correctly.
  EXPECT_EQ(tv_fracCmp(INT_MAX, 1, INT_MAX - 1, 1), 1);
  EXPECT_EQ(tv_fracCmp(1, INT_MAX, 1, INT_MAX - 1), -1);
  EXPECT_EQ(tv_fracCmp(INT_MIN, 1, INT_MAX, 1), -1);
}

TEST(Frac, ReductionOfWideHalves) {
  int32_t n, d;
  tv_fracReduce(int64_t(3) << 40, int64_t(6) << 40, n, d);
  EXPECT_EQ((Pair{n, d}), (Pair{1, 2}));
  tv_fracReduce(-(int64_t(1) << 62), int64_t(1) << 61, n, d);
  EXPECT_EQ((Pair{n, d}), (Pair{-2, 1}));
  tv_fracReduce(5, -(int64_t(1) << 33), n, d);  // denominator wraps to 0 only when it must
  EXPECT_EQ(n, -5);
  EXPECT_EQ(d, 0);
}

TEST(Frac, PowerOfTwoDenominatorsReduceAsAnyOther) {
  // Positive power-of-two denominators take a way of their own; it gives what reducing by
  // the greatest common divisor and narrowing each half gives, for either sign, at widths
  // beyond 32 bits and where a half wraps.
  auto reference = [](int64_t n, int64_t d) {
    uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    uint64_t b = static_cast<uint64_t>(d);
    if (a == 0) return Pair{0, 1};
    uint64_t x = a, y = b;
    while (y) {
      uint64_t t = x % y;
      x = y;
      y = t;
    }
    a /= x;
    b /= x;
    uint32_t lo = static_cast<uint32_t>(n < 0 ? 0 - a : a);
    return Pair{tv_wrap32(lo), tv_wrap32(static_cast<uint32_t>(b))};
  };
  const int64_t numerators[] = {0,
                                1,
                                -1,
                                3,
                                -3,
                                6,
                                -6,
                                12,
                                1024,
                                -1024,
                                96,
                                -96,
                                INT_MAX,
                                INT_MIN,
                                int64_t(1) << 40,
                                -(int64_t(1) << 40),
                                (int64_t(3) << 45) + 8,
                                -(int64_t(5) << 50),
                                (int64_t(1) << 62) - 1,
                                -(int64_t(1) << 62),
                                int64_t(0x7FFFFFFF) << 31};
  for (int k = 0; k <= 62; ++k) {
    for (int64_t n : numerators) {
      int32_t rn, rd;
      tv_fracReduce(n, int64_t(1) << k, rn, rd);
      EXPECT_EQ((Pair{rn, rd}), reference(n, int64_t(1) << k)) << n << "/2^" << k;
    }
  }
}

TEST(Frac, ExponentsOfPowerOfTwoFractions) {
  struct Case {
    tav_frac f;
    int8_t shift;
  } cases[] = {
      {{0, 1}, 0},
      {{3, 8}, 3},
      {{6, 8}, 3},  // lowest terms are not needed
      {{INT_MAX, 1 << 30}, 30},
      {{-1, 4}, -1},  // a negative numerator
      {{1, -4}, -1},
      {{1, 0}, -1},
      {{1, 12}, -1},
      {{1, 3}, -1},
      {{1, INT_MIN}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(tv_fracShift(c.f), c.shift) << c.f.num << "/" << c.f.den;
}

// The sum by shifts is the general sum, wrapping included, with the exponent of its result.
TEST(Frac, SumsByShiftsAreTheGeneralSums) {
  const int32_t numerators[] = {0,       1,           2,      3, 5, 6, 8, 1000, (1 << 20) + 1,
                                1 << 30, INT_MAX - 1, INT_MAX};
  const int shifts[] = {0, 1, 2, 3, 4, 7, 12, 20, 29, 30};
  for (int32_t p : numerators)
    for (int q : shifts)
      for (int32_t r : numerators)
        for (int s : shifts) {
          tav_frac a{p, 1 << q}, b{r, 1 << s};
          tav_frac want = a;
          tv_fracAdd(want, b);
          int8_t k = tv_fracAddShifted(a, q, b, s);
          ASSERT_EQ((Pair{a.num, a.den}), (Pair{want.num, want.den}))
              << p << "/2^" << q << " + " << r << "/2^" << s;
          ASSERT_EQ(k, tv_fracShift(want)) << p << "/2^" << q << " + " << r << "/2^" << s;
        }
}

// So is the sum of fractions in lowest terms, over the same power or over different ones.
TEST(Frac, SumsInLowestTermsAreTheGeneralSums) {
  const int32_t numerators[] = {0,       1,           2,      3, 5, 6, 8, 1000, (1 << 20) + 1,
                                1 << 30, INT_MAX - 1, INT_MAX};
  const int shifts[] = {0, 1, 2, 3, 4, 7, 12, 20, 29, 30};
  auto lowest = [](int32_t n, int q) { return q == 0 || n % 2 != 0; };
  for (int32_t p : numerators)
    for (int q : shifts)
      for (int32_t r : numerators)
        for (int s : shifts) {
          if (!lowest(p, q) || !lowest(r, s)) continue;
          tav_frac a{p, 1 << q}, b{r, 1 << s};
          tav_frac want = a;
          tv_fracAdd(want, b);
          int8_t k = tv_fracAddLowest(a, q, b, s);
          ASSERT_EQ((Pair{a.num, a.den}), (Pair{want.num, want.den}))
              << p << "/2^" << q << " + " << r << "/2^" << s;
          ASSERT_EQ(k, tv_fracShift(want)) << p << "/2^" << q << " + " << r << "/2^" << s;
        }
}
