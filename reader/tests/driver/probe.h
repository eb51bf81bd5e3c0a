// probe.h - force-included into both parsers of the driver comparison: every token the parser
// reads and every token string it releases passes through the comparison's probe first.
#ifndef TAV_DRIVER_PROBE_H
#define TAV_DRIVER_PROBE_H

#include "reader.h"  // the real declarations come first; the macros below apply after them

namespace tav {
int tav_probe_yylex(TokenValue* yylval, Reader* R);
void tav_probe_free(Reader* R, char* s);
}  // namespace tav

#define yylex tav_probe_yylex
#define tv_tokFree(R, s) tav_probe_free(R, s)

#endif  // TAV_DRIVER_PROBE_H
