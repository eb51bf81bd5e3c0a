// probe.h - force-included into both parsers of the driver comparison: every token the parser
// reads and every token string it releases passes through the comparison's probe first.
#ifndef TAV_DRIVER_PROBE_H
#define TAV_DRIVER_PROBE_H

#include "scanner.h"  // the real declarations come first; the macros below apply after them

namespace tav {
int tav_probe_yylex(YYSTYPE* yylval);
void tav_probe_free(char* s);
}  // namespace tav

#define yylex tav_probe_yylex
#define tv_tokFree(s) tav_probe_free(s)

#endif  // TAV_DRIVER_PROBE_H
