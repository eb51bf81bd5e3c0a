// handlers.cpp - tav-dump's handler tables, one per output format.
#include <cstdio>

#include "jsonl.h"
#include "output.h"
#include "trace.h"

namespace dump {

namespace {

// The user pointer set together with a table must point to an Outcome that outlives the parse.
// Just the error handlers use it; the others ignore their first argument.
Outcome& outcome(void* user) { return *static_cast<Outcome*>(user); }

// Errors that tv-na does not print as trace lines: a read error is the end of the input, and
// the two fatal conditions end its process with their message on the error stream.
bool notedApart(void* user, const tav_error* e) {
  // Records the error in the Outcome and returns true when the trace must not show it as a line.
  Outcome& o = outcome(user);
  switch (e->code) {
    // Recorded, yet false: a file that could not be opened still gets its trace line.
    case TAV_ERR_NOT_OPENED: o.openError = e->os_error; return false;
    case TAV_ERR_READ: o.readError = e->os_error; return true;
    case TAV_ERR_TOKEN_TOO_LONG:
    case TAV_ERR_OUT_OF_MEMORY:
      o.fatal = e->message;
      // Standard output is flushed first, so that the trace written so far comes before the
      // message on the error stream. Unlike fatal() in compat/natavro.cpp this does not end the
      // process; the caller learns of it from the Outcome.
      std::fflush(stdout);
      std::fprintf(stderr, "%s\n", e->message);
      return true;
    default: return false;
  }
}

// --- trace: tv-na's lines.

namespace trace_format {
// The comma operator runs the writer first and then yields TAV_CONTINUE, which keeps the parse
// going. No handler in either table returns anything else.
int segmentBegin(void*) { return trace::segmInit(stdout), TAV_CONTINUE; }
int segmentEnd(void*) { return trace::segmExit(stdout), TAV_CONTINUE; }
int sequenceBegin(void*) { return trace::seqInit(stdout), TAV_CONTINUE; }
int sequenceEnd(void*) { return trace::seqExit(stdout), TAV_CONTINUE; }
int note(void*, const tav_note* n) {
  trace::seqAppendNote(stdout, n->pitch_class, n->octave, n->accidentals, n->duration.num,
                       n->duration.den, n->dots, n->position.num, n->position.den);
  return TAV_CONTINUE;
}
int chordBegin(void*, tav_frac p) { return trace::chordInit(stdout, p.num, p.den), TAV_CONTINUE; }
int chordVoice(void*) { return trace::chordInitVoice(stdout), TAV_CONTINUE; }
int chordEnd(void*, const tav_chord* c) {
  trace::seqAppendChord(stdout, c->voices, c->duration.num, c->duration.den, c->dots,
                        c->position.num, c->position.den);
  return TAV_CONTINUE;
}
int tagStart(void*, const tav_tag* t) {
  trace::tagStart(stdout, t->name, t->number, t->tagno, t->position.num, t->position.den);
  return TAV_CONTINUE;
}
int tagAdd(void*, int32_t tagno, const tav_arg* args, int16_t nargs) {
  // The overload with the records: it needs neither the getters nor the default reader behind
  // them, so it works for any reader that calls this table.
  trace::tagAdd(stdout, tagno, args, nargs);
  return TAV_CONTINUE;
}
int tagEnd(void*, const tav_tag_end* e) {
  trace::tagEnd(stdout, e->tagno, e->position.num, e->position.den, e->before.num,
                e->before.den);
  return TAV_CONTINUE;
}
int error(void* user, const tav_error* e) {
  // A token too long, for example, makes notedApart() return true, and no trace line is written.
  // Any code it does not know falls to its default and is printed here.
  if (!notedApart(user, e)) trace::parseError(stdout, e->line, e->character, e->message);
  return TAV_CONTINUE;
}
// Stray bytes stand where the scanner met them, as tv-na prints them.
int stray(void*, const char* bytes, size_t n) {
  // Written by count, not as a string, so a zero byte among them does not cut the output short.
  std::fwrite(bytes, 1, n, stdout);
  return TAV_CONTINUE;
}

// The entries are matched to the members of tav_handlers by position alone. segmentBegin and
// segmentEnd have the same type, so swapping them would compile and exchange the two events
// without a warning.
constexpr tav_handlers kTable = {segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,
                                 chordBegin,   chordVoice, chordEnd,      tagStart,    tagAdd,
                                 tagEnd,       error,      stray};
}  // namespace trace_format

// --- jsonl: one object per event.

namespace jsonl_format {
// From here on the handlers mirror those of the trace table, with the same fields in the same
// order, but write through jsonl.
int segmentBegin(void*) { return jsonl::segmInit(), TAV_CONTINUE; }
int segmentEnd(void*) { return jsonl::segmExit(), TAV_CONTINUE; }
int sequenceBegin(void*) { return jsonl::seqInit(), TAV_CONTINUE; }
int sequenceEnd(void*) { return jsonl::seqExit(), TAV_CONTINUE; }
int note(void*, const tav_note* n) {
  jsonl::seqAppendNote(n->pitch_class, n->octave, n->accidentals, n->duration.num,
                       n->duration.den, n->dots, n->position.num, n->position.den);
  return TAV_CONTINUE;
}
int chordBegin(void*, tav_frac p) { return jsonl::chordInit(p.num, p.den), TAV_CONTINUE; }
int chordVoice(void*) { return jsonl::chordInitVoice(), TAV_CONTINUE; }
int chordEnd(void*, const tav_chord* c) {
  jsonl::seqAppendChord(c->voices, c->duration.num, c->duration.den, c->dots, c->position.num,
                        c->position.den);
  return TAV_CONTINUE;
}
int tagStart(void*, const tav_tag* t) {
  jsonl::tagStart(t->name, t->number, t->tagno, t->position.num, t->position.den);
  return TAV_CONTINUE;
}
int tagAdd(void*, int32_t tagno, const tav_arg* args, int16_t nargs) {
  // The records go straight to the writer, where na_tagAdd in dump/callbacks.cpp passes just the
  // count.
  jsonl::tagAdd(tagno, args, nargs);
  return TAV_CONTINUE;
}
int tagEnd(void*, const tav_tag_end* e) {
  jsonl::tagEnd(e->tagno, e->position.num, e->position.den, e->before.num, e->before.den);
  return TAV_CONTINUE;
}
// Every error is an object of the stream, those tv-na prints apart too.
int error(void* user, const tav_error* e) {
  // Called for its effects, the Outcome and the message of a fatal condition; its answer is
  // ignored, so a read error is both recorded and written as an object.
  notedApart(user, e);
  // Hands over the whole error, not just line, character and message as the trace does.
  jsonl::parseError(*e);
  return TAV_CONTINUE;
}
int stray(void*, const char* bytes, size_t n) {
  // Goes through the writer instead of a plain fwrite, since raw bytes between the objects would
  // break the one-object-per-line stream.
  jsonl::stray(bytes, n);
  return TAV_CONTINUE;
}

// The names resolve to the functions of this namespace. The order has to follow tav_handlers, as
// in the trace table.
constexpr tav_handlers kTable = {segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,
                                 chordBegin,   chordVoice, chordEnd,      tagStart,    tagAdd,
                                 tagEnd,       error,      stray};
}  // namespace jsonl_format

}  // namespace

// A format other than jsonl gets the trace table, while the callbacks in dump/callbacks.cpp write
// nothing for a format they do not know. The reference stays valid for the whole run, as both
// tables are constants of static storage.
const tav_handlers& handlersFor(Format f) {
  return f == Format::jsonl ? jsonl_format::kTable : trace_format::kTable;
}

}  // namespace dump
