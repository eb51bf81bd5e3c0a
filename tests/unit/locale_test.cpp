// locale_test.cpp - reals are read the same whatever locale the program has chosen, also one
// whose decimal separator is a comma: the notation's "1.5" is one and a half everywhere.
#include <gtest/gtest.h>

#include <tav/reader.hpp>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Builds a German locale in the test directory (none may be installed) and switches the whole
// program to it; false when that cannot be done here.
bool commaLocale() {
  std::string dir = std::string(TAV_TEST_TMP) + "/locales";
  std::string cmd = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                    "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return false;
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr &&
         std::string(std::localeconv()->decimal_point) == ",";
}

// The arguments of the first tag: each real as it is, each integer as a real.
std::vector<double> arguments(const std::string& text) {
  std::vector<double> values;
  tav::reader reader;
  reader.parse_buffer(text, [&](const tav::tag_add& t) {
    for (const tav_arg& a : t)
      values.push_back(a.type == TAV_ARG_FLOAT ? a.float_value : a.int_value);
  });
  return values;
}

}  // namespace

TEST(Locale, RealsReadTheSameWithACommaAsDecimalSeparator) {
  const std::string text = "[\\t<1.5, w=0.1mm, 123456789.987654321, 1,5>]";
  const std::vector<double> want = {1.5, 0.1, 123456789.987654321, 1, 5};  // "1,5" is two
  EXPECT_EQ(arguments(text), want);
  if (!commaLocale()) GTEST_SKIP() << "no locale with a decimal comma can be made here (localedef)";
  std::vector<double> got = arguments(text);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(got, want);
}
