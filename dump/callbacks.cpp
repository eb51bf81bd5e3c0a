// callbacks.cpp - tav-dump's fifteen callbacks: each writes its callback in the chosen format.
#include <cstdio>

#include "jsonl.h"
#include "output.h"
#include "tav/natavro.h"
#include "trace.h"

namespace dump {
// Read anew at every callback, so it has to be set before the parse starts, or one output would
// mix two formats.
Format format = Format::trace;
}  // namespace dump

namespace {
// The trace lines go to stdout one fwrite each, among the stray bytes the reader writes there.
trace::StdioLines lines(stdout);
// Each callback asks this first and json() second. With a format that is neither, the callback
// writes nothing.
inline bool tracing() { return dump::format == dump::Format::trace; }
inline bool json() { return dump::format == dump::Format::jsonl; }
}  // namespace

extern "C" {

void na_segmInit(void) {
  // The pattern of nearly every trace branch below: reserve() gives room for the longest form of
  // the line, the formatter writes there and returns the end of what it wrote, and commit() takes
  // that end. The size constant must belong to the formatter called, since the formatter has no
  // bound of its own to check.
  if (tracing()) lines.commit(trace::segmInit(lines.reserve(trace::kSegmInitMax)));
  else if (json()) jsonl::segmInit();
}

void na_segmExit(void) {
  if (tracing()) lines.commit(trace::segmExit(lines.reserve(trace::kSegmExitMax)));
  else if (json()) jsonl::segmExit();
}

void na_seqInit(void) {
  if (tracing()) lines.commit(trace::seqInit(lines.reserve(trace::kSeqInitMax)));
  else if (json()) jsonl::seqInit();
}

void na_seqExit(void) {
  if (tracing()) lines.commit(trace::seqExit(lines.reserve(trace::kSeqExitMax)));
  else if (json()) jsonl::seqExit();
}

void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  // The limit can be a constant because the line holds nothing but numbers, and their widths are
  // bounded by their types.
  if (tracing())
    lines.commit(trace::seqAppendNote(lines.reserve(trace::kSeqAppendNoteMax), pc, oct, acc, durN,
                                      durD, dots, durPosN, durPosD));
  else if (json()) jsonl::seqAppendNote(pc, oct, acc, durN, durD, dots, durPosN, durPosD);
}

void na_chordInit(int32_t durPosN, int32_t durPosD) {
  if (tracing())
    lines.commit(trace::chordInit(lines.reserve(trace::kChordInitMax), durPosN, durPosD));
  else if (json()) jsonl::chordInit(durPosN, durPosD);
}

void na_chordInitVoice(void) {
  if (tracing()) lines.commit(trace::chordInitVoice(lines.reserve(trace::kChordInitVoiceMax)));
  else if (json()) jsonl::chordInitVoice();
}

void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                       int32_t durPosN, int32_t durPosD) {
  // Runs at the end of a chord, after na_chordInit and the voices, and carries the values that
  // hold for the chord as a whole.
  if (tracing())
    lines.commit(trace::seqAppendChord(lines.reserve(trace::kSeqAppendChordMax), voices, durN,
                                       durD, dots, durPosN, durPosD));
  else if (json()) jsonl::seqAppendChord(voices, durN, durD, dots, durPosN, durPosD);
}

void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  // A tag name has no fixed longest length, so the room is worked out from its size. The size and
  // the formatted text must come from the same s, or the line could outgrow its reservation.
  if (tracing())
    lines.commit(trace::tagStart(lines.reserve(trace::tagStartMax(trace::text(s).size())),
                                 trace::text(s), no, tagno, durPosN, durPosD));
  else if (json()) jsonl::tagStart(s, no, tagno, durPosN, durPosD);
}

void na_tagAdd(int32_t tagno, int16_t nargs) {
  // Takes the line writer itself rather than one reservation, because a listing grows with the
  // number of arguments. GetterArgs stands for the source of the arguments, where the handler
  // tables in dump/handlers.cpp are handed the records directly.
  if (tracing()) trace::tagAdd(lines, tagno, nargs, trace::GetterArgs());
  else if (json()) jsonl::tagAdd(tagno, nargs);
}

void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  // Two positions are passed on, the tag's end and the one before it, each as numerator and
  // denominator. All four are 32-bit integers, so swapped arguments would still compile.
  if (tracing())
    lines.commit(trace::tagEnd(lines.reserve(trace::kTagEndMax), tagno, durPosN, durPosD,
                               beforeDurPosN, beforeDurPosD));
  else if (json()) jsonl::tagEnd(tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD);
}

int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  // The message is of variable length like a tag name, so its size enters the reservation.
  if (tracing())
    lines.commit(trace::parseError(lines.reserve(trace::parseErrorMax(trace::text(msg).size())),
                                   lnr, cnr, trace::text(msg)));
  else if (json()) jsonl::parseError(lnr, cnr, msg);
  // The same answer in both formats; reporting an error does not stop the parse.
  return 0;
}

void na_tagIntArg(int32_t n) {
  if (tracing()) lines.commit(trace::tagIntArg(lines.reserve(trace::kTagIntArgMax), n));
  else if (json()) jsonl::tagIntArg(n);
}

void na_tagFloatArg(double r) {
  if (tracing()) lines.commit(trace::tagFloatArg(lines.reserve(trace::kTagFloatArgMax), r));
  else if (json()) jsonl::tagFloatArg(r);
}

void na_tagStrArg(const char* s) {
  // The string argument can be of any length, so this too reserves by its size.
  if (tracing())
    lines.commit(trace::tagStrArg(lines.reserve(trace::tagStrArgMax(trace::text(s).size())),
                                  trace::text(s)));
  else if (json()) jsonl::tagStrArg(s);
}

}  // extern "C"
