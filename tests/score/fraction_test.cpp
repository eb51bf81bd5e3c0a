// fraction_test.cpp - the score tools' fractions: lowest terms, exact results at the 64-bit
// edges, the rounding of results that do not fit, comparison, floor and round.
#include <gtest/gtest.h>

#include <climits>

#include "score/fraction.h"

using tav::score::Fraction;

namespace {

struct Pair {
  int64_t n, d;
};

::testing::AssertionResult is(Fraction f, int64_t n, int64_t d) {
  if (f.num() == n && f.den() == d) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << f.num() << "/" << f.den() << ", expected " << n << "/" << d;
}

constexpr int64_t kMax = INT64_MAX;

}  // namespace

TEST(ScoreFraction, LowestTerms) {
  struct Case {
    Pair in, out;
  } cases[] = {
      {{6, 8}, {3, 4}},
      {{-6, 8}, {-3, 4}},
      {{6, -8}, {-3, 4}},
      {{-6, -8}, {3, 4}},
      {{0, -5}, {0, 1}},
      {{7, 0}, {0, 1}},  // a zero denominator: no time
      {{kMax, kMax}, {1, 1}},
      {{INT64_MIN, INT64_MIN}, {1, 1}},
      {{INT64_MIN, 2}, {INT64_MIN / 2, 1}},
      {{2, INT64_MIN}, {-1, -(INT64_MIN / 2)}},
      // Denominators that are powers of two: only the common factors of two go.
      {{-12, 16}, {-3, 4}},
      {{40, 1}, {40, 1}},
      {{-7, 1024}, {-7, 1024}},
      {{96, 32}, {3, 1}},
      {{int64_t{1} << 62, int64_t{1} << 62}, {1, 1}},
      {{-(int64_t{3} << 60), int64_t{1} << 61}, {-3, 2}},
      {{kMax, int64_t{1} << 62}, {kMax, int64_t{1} << 62}},
      {{INT64_MIN, 4}, {INT64_MIN / 4, 1}},
      {{INT64_MIN, int64_t{1} << 62}, {-2, 1}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(is(Fraction::of(c.in.n, c.in.d), c.out.n, c.out.d)) << c.in.n << "/" << c.in.d;
}

TEST(ScoreFraction, TermsBeyond63BitsAreRoundedAndSaySo) {
  // 2^63 has no signed 64-bit form: INT64_MIN/1 and 1/INT64_MIN are rounded.
  bool exact = true;
  Fraction f = Fraction::of(INT64_MIN, 1, &exact);
  EXPECT_FALSE(exact);
  EXPECT_TRUE(is(f, -kMax, 1));
  exact = true;
  f = Fraction::of(-1, INT64_MIN, &exact);
  EXPECT_FALSE(exact);
  EXPECT_TRUE(is(f, 1, int64_t{1} << 62));  // 2^-63 to the nearest multiple of 2^-62, upwards
  EXPECT_TRUE(is(Fraction(INT64_MIN), -kMax, 1));  // negation always defined
}

TEST(ScoreFraction, SumsAndProducts) {
  EXPECT_TRUE(is(Fraction::of(1, 4) + Fraction::of(1, 4), 1, 2));
  EXPECT_TRUE(is(Fraction::of(1, 3) - Fraction::of(1, 2), -1, 6));
  EXPECT_TRUE(is(Fraction::of(3, 8) * Fraction(3840), 1440, 1));
  EXPECT_TRUE(is(Fraction::of(3, 8) / Fraction::of(3, 4), 1, 2));
  EXPECT_TRUE(is(Fraction::of(3, 8) / Fraction(), 0, 1));

  // Products of terms below 2^31 are made in 64 bits; at 2^31 and beyond in 128: the same
  // lowest terms and signs either way.
  const int64_t k31 = int64_t{1} << 31;
  EXPECT_TRUE(is(Fraction::of(-6, 35) * Fraction::of(14, 9), -4, 15));
  EXPECT_TRUE(is(Fraction::of(-6, 35) * Fraction::of(-14, 9), 4, 15));
  EXPECT_TRUE(is(Fraction::of(k31 - 1, 3) * Fraction::of(3, k31 - 1), 1, 1));
  // 2^62 - 2^33 + 3 over 14: both factors odd, neither a multiple of 7 (2^31 is 2 mod 7).
  EXPECT_TRUE(is(Fraction::of(k31 - 1, 2) * Fraction::of(k31 - 3, 7), (k31 - 1) * (k31 - 3), 14));
  EXPECT_TRUE(is(Fraction::of(k31, 3) * Fraction::of(3, k31 + 1), k31, k31 + 1));
  EXPECT_TRUE(is(Fraction::of(1, k31 - 1) * Fraction::of(1, k31 - 1), 1, (k31 - 1) * (k31 - 1)));

  // Beyond the 64-bit fast path, still exact when the result fits.
  bool exact = true;
  Fraction big = Fraction::of(kMax, 3);
  EXPECT_TRUE(is(Fraction::add(big, Fraction::of(-kMax, 3), &exact), 0, 1));
  EXPECT_TRUE(is(Fraction::add(Fraction::of(1, kMax), Fraction::of(1, kMax), &exact), 2, kMax));
  EXPECT_TRUE(is(Fraction::mul(Fraction::of(kMax, 2), Fraction::of(2, kMax), &exact), 1, 1));
  EXPECT_TRUE(exact);
  // 1/(2^31 - 1) + 1/2^31 has the denominator 2^62 - 2^31: exact in 64 bits.
  EXPECT_TRUE(is(Fraction::of(1, 2147483647) + Fraction::of(1, 2147483648LL), 4294967295LL,
                 4611686016279904256LL));
  EXPECT_TRUE(exact);

  // A sum that does not fit: the nearest ratio of 63-bit terms, flagged.
  exact = true;
  Fraction s = Fraction::add(Fraction(kMax), Fraction(kMax), &exact);
  EXPECT_FALSE(exact);
  EXPECT_TRUE(is(s, kMax, 1));  // saturates at the largest value there is
  exact = true;
  Fraction a = Fraction::of(1, kMax - 1), b = Fraction::of(1, kMax - 2);
  Fraction t = Fraction::add(a, b, &exact);
  EXPECT_FALSE(exact);
  EXPECT_NEAR(t.to_double(), 2.0 / 9.223372036854775e18, 1e-30);
  EXPECT_LT(a, t);
  EXPECT_LT(t, Fraction::of(1, kMax / 2 - 2));
}

TEST(ScoreFraction, Comparison) {
  EXPECT_LT(Fraction::of(1, 3), Fraction::of(1, 2));
  EXPECT_LT(Fraction::of(-1, 2), Fraction::of(-1, 3));
  EXPECT_LT(Fraction(-kMax), Fraction(kMax));
  // Cross products beyond 64 bits.
  EXPECT_LT(Fraction::of(1, kMax), Fraction::of(1, kMax - 1));
  EXPECT_GT(Fraction::of(kMax - 1, kMax), Fraction::of(kMax - 2, kMax - 1));
  EXPECT_EQ(Fraction::compare(Fraction::of(2, 4), Fraction::of(1, 2)), 0);
}

TEST(ScoreFraction, FloorRoundText) {
  struct Case {
    Pair in;
    int64_t floor, round;
    const char* text;
  } cases[] = {
      {{7, 2}, 3, 4, "7/2"},
      {{-7, 2}, -4, -3, "-7/2"},
      {{5, 3}, 1, 2, "5/3"},
      {{-5, 3}, -2, -2, "-5/3"},
      {{4, 3}, 1, 1, "4/3"},
      {{6, 3}, 2, 2, "2"},
      {{0, 1}, 0, 0, "0"},
      {{kMax, 2}, kMax / 2, kMax / 2 + 1, "9223372036854775807/2"},
      {{-kMax, 2}, -kMax / 2 - 1, -kMax / 2, "-9223372036854775807/2"},
      {{kMax, 1}, kMax, kMax, "9223372036854775807"},
      {{-kMax, 1}, -kMax, -kMax, "-9223372036854775807"},
      {{-1, 2}, -1, 0, "-1/2"},
  };
  for (const Case& c : cases) {
    Fraction f = Fraction::of(c.in.n, c.in.d);
    EXPECT_EQ(f.floor(), c.floor) << c.text;
    EXPECT_EQ(f.round(), c.round) << c.text;
    EXPECT_EQ(f.str(), c.text);
  }
}
