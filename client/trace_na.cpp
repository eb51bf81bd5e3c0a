// trace_na.cpp - the listing of a tag's arguments read through the existing interface's
// getters; an object file of its own, so that programs of the reader object's interface do
// not link that interface.
#include <vector>

#include "tav/natavro.h"
#include "trace.h"

namespace trace {

namespace {
constexpr int16_t kFewArgs = 16;  // most tags have no more arguments than this: kept on the stack
}  // namespace

void tagAdd(std::FILE* out, int32_t tagno, int16_t nargs) {
  tav_arg few[kFewArgs] = {};
  std::vector<tav_arg> many(nargs > kFewArgs ? static_cast<std::size_t>(nargs) : 0);
  tav_arg* args = nargs > kFewArgs ? many.data() : few;
  for (int16_t n = 1; n > 0 && n <= nargs; ++n) {
    tav_arg& a = args[n - 1];
    a.type = na_getTagArgType(n);
    a.name = na_getTagArgName(n);
    a.int_value = na_getTagArgInt(n);
    a.float_value = na_getTagArgFloat(n);
    a.unit = na_getTagArgUnit(n);
    a.string_value = na_getTagArgStr(n);
  }
  tagAdd(out, tagno, args, nargs);
}

}  // namespace trace
