// decimal_test.cpp - tv_decimalValue against strtod in the C locale, bit for bit: short and
// long numbers, points halfway between doubles, subnormal results, overflow and locales.
#include "decimal.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

using tav::tv_decimalValue;

// What strtod reads from the text in the C locale.
double reference(const std::string& text) {
  static locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, c);
}

uint64_t bitsOf(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// The same double, bit for bit, as strtod; the text in the message is cut when long.
void expectSame(const std::string& text) {
  double got = tv_decimalValue(text.data(), text.size());
  double want = reference(text);
  ASSERT_EQ(bitsOf(got), bitsOf(want))
      << text.substr(0, 120) << (text.size() > 120 ? "..." : "") << " (" << text.size()
      << " bytes): got " << got << ", want " << want;
}

// The text of d in plain digits: significant digits and exponent of "%.*e", moved into place.
std::string plain(double d, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision, d);
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);  // the leading digit's power of ten
  int point = exponent + 1;         // digits before the point
  if (point <= 0) return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  if (static_cast<std::size_t>(point) >= digits.size())
    return digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0') + ".0";
  return digits.substr(0, static_cast<std::size_t>(point)) + "." +
         digits.substr(static_cast<std::size_t>(point));
}

// The exact decimal text of a long double (glibc prints every digit).
std::string exact(long double x) {
  char buf[6000];
  std::snprintf(buf, sizeof buf, "%.1100Lf", x);
  std::string s(buf);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s += '0';
  return s;
}

}  // namespace

TEST(Decimal, EdgeCases) {
  const char* cases[] = {
      "0.0",
      "0.5",
      "1.0",
      "1.5",
      "00012.50000",
      "12",
      "12.",
      ".5",
      ".",
      "0",
      "000.000",
      "0.1",
      "0.2",
      "0.3",
      "2.54",
      "3.14159265358979",
      "9007199254740992.0",  // 2^53
      "9007199254740993.0",  // 2^53 + 1: halfway, to even
      "9007199254740995.0",
      "1234567890123456789.0",
      "12345678901234567890.0",
      "0.1234567890123456789",
      "1000000000000000000000.0",  // 10^21: exact power
      "10000000000000000000000.0",
      "100000000000000000000000.0",  // 10^22, 10^23
      "0.000000000000000000000001",
      "123456789012345.678",
      // Halfway between two doubles with few digits: to the even one.
      "4503599627370496.5",
      "4503599627370497.5",
      "2251799813685248.25",
      "2251799813685248.75",
      "1125899906842624.125",
      "1125899906842625.375",
      "18014398509481985.0",
      "18014398509481987.0",
      "36028797018963970.0",
      "36028797018963971.0",
      "36028797018963974.0",
  };
  for (const char* c : cases) expectSame(c);
  // Only n bytes are read: the digit after them is not.
  const char text[] = {'1', '.', '5', '9'};
  EXPECT_EQ(tv_decimalValue(text, 3), 1.5);
  EXPECT_EQ(tv_decimalValue(text, 0), 0.0);
}

TEST(Decimal, ExtremesOfTheRange) {
  expectSame("1" + std::string(308, '0') + ".0");  // 10^308
  expectSame("1" + std::string(309, '0') + ".0");  // 10^309: infinity
  expectSame("9" + std::string(320, '9') + ".9");
  expectSame(exact(DBL_MAX));
  const long double above = (static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 1024)) / 2;
  expectSame(exact(above));  // halfway to 2^1024: infinity
  expectSame(exact(std::nextafter(above, 0.0L)));
  // Subnormals, the smallest and half of it, and below.
  expectSame(exact(DBL_TRUE_MIN));
  expectSame(exact(static_cast<long double>(DBL_TRUE_MIN) / 2));
  expectSame(exact(std::nextafter(static_cast<long double>(DBL_TRUE_MIN) / 2, 1.0L)));
  expectSame(exact(std::nextafter(static_cast<long double>(DBL_TRUE_MIN) / 2, 0.0L)));
  expectSame(exact(DBL_MIN));
  expectSame(exact(std::nextafter(DBL_MIN, 0.0)));
  expectSame("0." + std::string(323, '0') + "1");
  expectSame("0." + std::string(323, '0') + "3");
  expectSame("0." + std::string(322, '0') + "1");
  expectSame("0." + std::string(330, '0') + "9999");
}

TEST(Decimal, HalfwayPointsBetweenDoubles) {
  // A point halfway between two neighbouring doubles is exact in a long double; its exact
  // text rounds to the even neighbour, and the smallest step above or below it, or one
  // nonzero digit far behind it, decides the way.
#if LDBL_MANT_DIG >= 64
  std::mt19937_64 rng(5);
  for (int k = 0; k < 1500; ++k) {
    uint64_t bits = rng() & ((uint64_t{1} << 63) - 1);  // positive
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (k % 3 == 1)
      x = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 200) - 100);
    if (k % 3 == 2) x = std::ldexp(static_cast<double>(rng() >> 40), -1074);  // subnormal
    if (!std::isfinite(x) || x == DBL_MAX) continue;
    long double mid = (static_cast<long double>(x) + std::nextafter(x, HUGE_VAL)) / 2;
    std::string m = exact(mid);
    ASSERT_NO_FATAL_FAILURE(expectSame(m));
    ASSERT_NO_FATAL_FAILURE(expectSame(exact(std::nextafter(mid, 0.0L))));
    ASSERT_NO_FATAL_FAILURE(expectSame(exact(std::nextafter(mid, HUGE_VALL))));
    if (k % 10 == 0) {
      // The halfway digits, then zeros up to the scanner's longest token, with and without
      // a last 1 that lifts the value above the halfway point.
      std::string tail(16381 - m.size() - 1, '0');
      ASSERT_NO_FATAL_FAILURE(expectSame(m + tail + "0"));
      ASSERT_NO_FATAL_FAILURE(expectSame(m + tail + "1"));
    }
  }
#else
  GTEST_SKIP() << "needs a long double that holds the point halfway between two doubles";
#endif
}

TEST(Decimal, RandomDoublesWrittenWithEveryPrecision) {
  // Any finite double, written with 1 to 20 significant digits: short texts take the fast
  // path, longer ones and large or small exponents the exact one.
  std::mt19937_64 rng(3);
  for (int k = 0; k < 6000; ++k) {
    uint64_t bits = rng() & ((uint64_t{1} << 63) - 1);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (k % 2) x = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 120) - 90);
    if (!std::isfinite(x)) continue;
    ASSERT_NO_FATAL_FAILURE(expectSame(plain(x, static_cast<int>(k % 20))));
  }
}

TEST(Decimal, RandomDigitStrings) {
  // Runs of random digits with the point anywhere, leading and trailing zeros included.
  std::mt19937_64 rng(9);
  for (int k = 0; k < 6000; ++k) {
    std::size_t length = 1 + rng() % (k % 4 == 0 ? 900 : 30);
    std::string s;
    for (std::size_t i = 0; i < length; ++i) s += static_cast<char>('0' + rng() % 10);
    if (k % 5 == 0) s = std::string(rng() % 330, '0') + s;
    if (k % 7 == 0) s += std::string(rng() % 330, '0');
    std::size_t point = rng() % (s.size() + 1);
    s.insert(point, ".");
    ASSERT_NO_FATAL_FAILURE(expectSame(s));
  }
}

TEST(Decimal, LongestTokens) {
  const std::size_t kLongest = 16381;  // the scanner's longest token
  expectSame("0." + std::string(kLongest - 3, '0') + "1");
  expectSame(std::string(kLongest - 2, '7') + ".5");
  expectSame("1." + std::string(kLongest - 2, '9'));
  expectSame("0." + std::string(kLongest - 2, '3'));
  std::string third = "0." + std::string(kLongest - 2, '3');
  third[2000] = '4';  // a digit far beyond the 800 kept
  expectSame(third);
}

TEST(Decimal, IndependentOfTheLocale) {
  // A locale whose decimal point is a comma does not change how "1.5" reads.
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"};
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  std::string saved = old ? old : "C";
  bool set = false;
  for (const char* name : names)
    if (std::setlocale(LC_NUMERIC, name)) {
      set = true;
      break;
    }
  EXPECT_EQ(tv_decimalValue("1.5", 3), 1.5);
  EXPECT_EQ(tv_decimalValue("0.1", 3), 0.1);
  std::string longer = "0.1000000000000000055511151231257827021181583404541015625";
  EXPECT_EQ(tv_decimalValue(longer.data(), longer.size()), 0.1);
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!set) GTEST_SKIP() << "no other locale installed";
}
