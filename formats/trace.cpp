// trace.cpp - the trace lines that hold reals, and the lines of the argument listing.
#include "trace.h"

namespace trace {

using detail::field;
using detail::lit;
using detail::str;

char* tagFloatArg(char* p, double r) {
  return lit(detail::real(lit(p, "na_tagIntArg(r="), r), ")\n");
}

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
  p = lit(field(p, "    invalid tag arg type!! na_getTagArgType(", n), ")=");
  *p++ = type;
  return lit(p, "\n");
}

}  // namespace trace
