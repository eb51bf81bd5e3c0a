// trace.cpp - the trace lines that hold reals, and the lines of the argument listing.
#include "trace.h"

#include <charconv>
#include <cstdio>

// libstdc++ prints a double with a given precision exactly as printf does, and faster.
#if defined(__GLIBCXX__) && defined(__cpp_lib_to_chars)
#define TAV_TO_CHARS_FIXED 1
#else
#define TAV_TO_CHARS_FIXED 0
#endif

namespace trace {

namespace detail {

// Writes d with six decimals at p and returns the position just past the last character, without a
// terminating zero, so that calls can be chained. 0.5 becomes 0.500000. The caller must have
// kRealMax bytes free at p.
char* real(char* p, double d) {
#if TAV_TO_CHARS_FIXED
  return std::to_chars(p, p + kRealMax, d, std::chars_format::fixed, 6).ptr;
#else
  // One byte more than kRealMax holds the terminating zero of snprintf, which the copy below
  // leaves out.
  char text[kRealMax + 1];
  int n = std::snprintf(text, sizeof text, "%f", d);
  std::memcpy(p, text, static_cast<std::size_t>(n));
  return p + n;
#endif
}

}  // namespace detail

using detail::field;
using detail::lit;
using detail::str;

char* tagFloatArg(char* p, double r) {
  return lit(detail::real(lit(p, "na_tagIntArg(r="), r), ")\n");
}

// No line end here: the value of the same argument follows on this line. For n = 1 and the name x
// it gives #1: na_getTagArgName(1)="x" with two spaces on either side.
char* argHead(char* p, int16_t n, std::string_view name) {
  p = field(field(p, "  #", n), ": na_getTagArgName(", n);
  return lit(str(lit(p, ")=\""), name), "\"  ");
}

char* argInt(char* p, int16_t n, int32_t value, std::string_view unit) {
  p = field(field(p, "na_getTagArgInt(", n), ")=", value);
  p = field(p, ", na_getTagArgUnit(", n);
  return lit(str(lit(p, ")=\""), unit), "\"\n");
}

char* argFloat(char* p, int16_t n, double value, std::string_view unit) {
  p = detail::real(lit(field(p, "na_getTagArgFloat(", n), ")="), value);
  p = field(p, ", na_getTagArgUnit(", n);
  return lit(str(lit(p, ")=\""), unit), "\"\n");
}

char* argString(char* p, int16_t n, std::string_view s) {
  p = field(p, "na_getTagArgString(", n);
  return lit(str(lit(p, ")=\""), s), "\"\n");
}

char* argInvalid(char* p, int16_t n, char type) {
  // The type goes out as the raw character, whatever it is.
  p = lit(field(p, "    invalid tag arg type!! na_getTagArgType(", n), ")=");
  *p++ = type;
  return lit(p, "\n");
}

}  // namespace trace
