// natavro_trace.cpp - the trace driver's callbacks: one line on standard output per callback.
#include <cstdio>

#include "tav/natavro.h"
#include "trace.h"

extern "C" {

// The callbacks in this file write to stdout, the stream that also takes the stray argument-list
// bytes of compat/natavro.cpp, so both stay in the order the parse met them.
void na_segmInit(void) { trace::segmInit(stdout); }
void na_segmExit(void) { trace::segmExit(stdout); }
void na_seqInit(void) { trace::seqInit(stdout); }
void na_seqExit(void) { trace::seqExit(stdout); }

void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  trace::seqAppendNote(stdout, pc, oct, acc, durN, durD, dots, durPosN, durPosD);
}

void na_chordInit(int32_t durPosN, int32_t durPosD) { trace::chordInit(stdout, durPosN, durPosD); }

void na_chordInitVoice(void) { trace::chordInitVoice(stdout); }

// Called once the chord's voices are done, so the duration and dots here are those of the whole
// chord.
void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                       int32_t durPosN, int32_t durPosD) {
  trace::seqAppendChord(stdout, voices, durN, durD, dots, durPosN, durPosD);
}

void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  trace::tagStart(stdout, s, no, tagno, durPosN, durPosD);
}

// Only the count is passed. The three-argument overload fetches each argument through the
// na_getTagArg getters, which read the records the reader holds at that moment, so the listing
// must be made inside this callback.
void na_tagAdd(int32_t tagno, int16_t nargs) { trace::tagAdd(stdout, tagno, nargs); }

void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  trace::tagEnd(stdout, tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD);
}

int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  trace::parseError(stdout, lnr, cnr, msg);
  // The value steers nothing: the error handler in compat/natavro.cpp drops it and lets the parse
  // go on.
  return 0;
}

void na_tagIntArg(int32_t n) { trace::tagIntArg(stdout, n); }
void na_tagFloatArg(double r) { trace::tagFloatArg(stdout, r); }
void na_tagStrArg(const char* s) { trace::tagStrArg(stdout, s); }

}  // extern "C"
