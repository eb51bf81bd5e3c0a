// handlers.cpp - tav-dump's handler tables, one per output format.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "jsonl.h"
#include "output.h"
#include "sink.h"
#include "trace.h"

namespace dump {

namespace {

Outcome& outcome(void* user) { return *static_cast<Outcome*>(user); }

// The trace lines, collected and written to standard output in large blocks; created when
// the trace format is chosen. Nothing else writes to standard output meanwhile.
trace::Sink* lines = nullptr;

// Errors that tv-na does not print as trace lines: a read error is the end of the input, and
// the two fatal conditions end its process with their message on the error stream.
bool notedApart(void* user, const tav_error* e) {
  Outcome& o = outcome(user);
  switch (e->code) {
    case TAV_ERR_NOT_OPENED: o.openError = e->os_error; return false;
    case TAV_ERR_READ: o.readError = e->os_error; return true;
    case TAV_ERR_TOKEN_TOO_LONG:
    case TAV_ERR_OUT_OF_MEMORY:
      o.fatal = e->message;
      if (lines) lines->flush();  // what came before it is out first, as tv-na has it
      std::fprintf(stderr, "%s\n", e->message);
      return true;
    default: return false;
  }
}

// --- trace: tv-na's lines.

namespace trace_format {
// One line: room for its bound, then the formatter.
#define TAV_LINE(bound, format, ...) lines->commit(trace::format(lines->reserve(bound), __VA_ARGS__))
int segmentBegin(void*) { return lines->commit(trace::segmInit(lines->reserve(trace::kSegmInitMax))), TAV_CONTINUE; }
int segmentEnd(void*) { return lines->commit(trace::segmExit(lines->reserve(trace::kSegmExitMax))), TAV_CONTINUE; }
int sequenceBegin(void*) { return lines->commit(trace::seqInit(lines->reserve(trace::kSeqInitMax))), TAV_CONTINUE; }
int sequenceEnd(void*) { return lines->commit(trace::seqExit(lines->reserve(trace::kSeqExitMax))), TAV_CONTINUE; }
int note(void*, const tav_note* n) {
  TAV_LINE(trace::kSeqAppendNoteMax, seqAppendNote, n->pitch_class, n->octave, n->accidentals,
           n->duration.num, n->duration.den, n->dots, n->position.num, n->position.den);
  return TAV_CONTINUE;
}
int chordBegin(void*, tav_frac p) {
  TAV_LINE(trace::kChordInitMax, chordInit, p.num, p.den);
  return TAV_CONTINUE;
}
int chordVoice(void*) {
  lines->commit(trace::chordInitVoice(lines->reserve(trace::kChordInitVoiceMax)));
  return TAV_CONTINUE;
}
int chordEnd(void*, const tav_chord* c) {
  TAV_LINE(trace::kSeqAppendChordMax, seqAppendChord, c->voices, c->duration.num,
           c->duration.den, c->dots, c->position.num, c->position.den);
  return TAV_CONTINUE;
}
int tagStart(void*, const tav_tag* t) {
  std::string_view name = trace::text(t->name);
  TAV_LINE(trace::tagStartMax(name.size()), tagStart, name, t->number, t->tagno,
           t->position.num, t->position.den);
  return TAV_CONTINUE;
}
int tagAdd(void*, int32_t tagno, const tav_arg* args, int16_t nargs) {
  trace::tagAdd(*lines, tagno, nargs, trace::RecordArgs{args});
  return TAV_CONTINUE;
}
int tagEnd(void*, const tav_tag_end* e) {
  TAV_LINE(trace::kTagEndMax, tagEnd, e->tagno, e->position.num, e->position.den,
           e->before.num, e->before.den);
  return TAV_CONTINUE;
}
int error(void* user, const tav_error* e) {
  if (!notedApart(user, e)) {
    std::string_view msg = trace::text(e->message);
    TAV_LINE(trace::parseErrorMax(msg.size()), parseError, e->line, e->character, msg);
  }
  return TAV_CONTINUE;
}
// Stray bytes stand where the scanner met them, as tv-na prints them.
int stray(void*, const char* bytes, size_t n) {
  lines->write(bytes, n);
  return TAV_CONTINUE;
}
#undef TAV_LINE

constexpr tav_handlers kTable = {sizeof(tav_handlers), segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,
                                 chordBegin,   chordVoice, chordEnd,      tagStart,    tagAdd,
                                 tagEnd,       error,      stray};
}  // namespace trace_format

// --- jsonl: one object per event.

namespace jsonl_format {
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
  jsonl::tagAdd(tagno, args, nargs);
  return TAV_CONTINUE;
}
int tagEnd(void*, const tav_tag_end* e) {
  jsonl::tagEnd(e->tagno, e->position.num, e->position.den, e->before.num, e->before.den);
  return TAV_CONTINUE;
}
// Every error is an object of the stream, those tv-na prints apart too.
int error(void* user, const tav_error* e) {
  notedApart(user, e);
  jsonl::parseError(*e);
  return TAV_CONTINUE;
}
int stray(void*, const char* bytes, size_t n) {
  jsonl::stray(bytes, n);
  return TAV_CONTINUE;
}

constexpr tav_handlers kTable = {sizeof(tav_handlers), segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,
                                 chordBegin,   chordVoice, chordEnd,      tagStart,    tagAdd,
                                 tagEnd,       error,      stray};
}  // namespace jsonl_format

}  // namespace

const tav_handlers& handlersFor(Format f) {
  return f == Format::jsonl ? jsonl_format::kTable : trace_format::kTable;
}

void startOutput(Format f) {
  if (f == Format::jsonl) {
    trace::bufferOutput(stdout);
    jsonl::setOutput(stdout);
    return;
  }
  static trace::Sink sink(STDOUT_FILENO);
  if (isatty(STDOUT_FILENO)) sink.setLineMode(true);
  lines = &sink;
}

bool finishOutput(Format f) {
  if (f == Format::jsonl) {
    jsonl::flush();
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
  }
  if (lines->flush()) return true;
  errno = lines->error();
  return false;
}

}  // namespace dump
