// natavro_trace.h - the output of the trace driver's callbacks.
#ifndef TAV_NATAVRO_TRACE_H
#define TAV_NATAVRO_TRACE_H

#include <cstdint>

#include "tav/natavro.h"

// Sets up standard output for the trace lines; called once, before anything is printed.
void startTraceOutput();
// Writes out the lines held. False, with errno set, when the output could not be written.
bool finishTraceOutput();

namespace trace {

// Through the reader's getters, each read one call of na_getTagArg*, as tv-na makes them.
struct GetterArgs {
  char type(int16_t n) const { return na_getTagArgType(n); }
  const char* name(int16_t n) const { return na_getTagArgName(n); }
  int32_t intValue(int16_t n) const { return na_getTagArgInt(n); }
  double floatValue(int16_t n) const { return na_getTagArgFloat(n); }
  const char* unit(int16_t n) const { return na_getTagArgUnit(n); }
  const char* string(int16_t n) const { return na_getTagArgStr(n); }
};

}  // namespace trace

#endif  // TAV_NATAVRO_TRACE_H
