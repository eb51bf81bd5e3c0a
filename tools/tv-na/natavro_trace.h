// natavro_trace.h - the output of the trace driver's callbacks.
#ifndef TAV_NATAVRO_TRACE_H
#define TAV_NATAVRO_TRACE_H

// Sets up standard output for the trace lines; called once, before anything is printed.
void startTraceOutput();

#endif  // TAV_NATAVRO_TRACE_H
