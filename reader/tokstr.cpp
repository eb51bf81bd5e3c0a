// tokstr.cpp - the heap blocks of token strings, handed from the scanner to the parser.
#include <cstdlib>

#include "lexyy.h"

namespace tav {

char* tv_tokAlloc(std::size_t size) {
  auto* s = static_cast<char*>(std::malloc(size));
  if (!s) yy_fatal("out of dynamic memory in yylex()");
  return s;
}

void tv_tokFree(char* s) { std::free(s); }

}  // namespace tav
