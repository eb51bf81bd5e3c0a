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

Output& output(void* user) { return *static_cast<Output*>(user); }

// Errors that tv-na does not print as trace lines: a read error is the end of the input, and
// the two fatal conditions end its process with their message on the error stream.
bool notedApart(void* user, const tav_error* e) {
  Outcome& o = output(user).outcome_;
  switch (e->code) {
    case TAV_ERR_NOT_OPENED: o.openError = e->os_error; return false;
    case TAV_ERR_READ: o.readError = e->os_error; return true;
    case TAV_ERR_TOKEN_TOO_LONG:
    case TAV_ERR_OUT_OF_MEMORY:
      o.fatal = e->message;
      // What came before it is out first, as tv-na has it.
      if (output(user).format == Format::trace) output(user).lines.flush();
      std::fprintf(stderr, "%s\n", e->message);
      return true;
    default: return false;
  }
}

// --- trace: tv-na's lines.

namespace trace_format {
// One line: room for its bound, then the formatter.
#define TAV_LINE(bound, format, ...) \
  output(user).lines.commit(trace::format(output(user).lines.reserve(bound), __VA_ARGS__))
// One line without fields.
#define TAV_FIXED(bound, format) \
  output(user).lines.commit(trace::format(output(user).lines.reserve(bound)))
int segmentBegin(void* user) { return TAV_FIXED(trace::kSegmInitMax, segmInit), TAV_CONTINUE; }
int segmentEnd(void* user) { return TAV_FIXED(trace::kSegmExitMax, segmExit), TAV_CONTINUE; }
int sequenceBegin(void* user) { return TAV_FIXED(trace::kSeqInitMax, seqInit), TAV_CONTINUE; }
int sequenceEnd(void* user) { return TAV_FIXED(trace::kSeqExitMax, seqExit), TAV_CONTINUE; }
int note(void* user, const tav_note* n) {
  TAV_LINE(trace::kSeqAppendNoteMax, seqAppendNote, output(user).recent, n->pitch_class, n->octave,
           n->accidentals, n->duration.num, n->duration.den, n->dots, n->position.num,
           n->position.den);
  return TAV_CONTINUE;
}
int chordBegin(void* user, tav_frac p) {
  TAV_LINE(trace::kChordInitMax, chordInit, p.num, p.den);
  return TAV_CONTINUE;
}
int chordVoice(void* user) {
  return TAV_FIXED(trace::kChordInitVoiceMax, chordInitVoice), TAV_CONTINUE;
}
int chordEnd(void* user, const tav_chord* c) {
  TAV_LINE(trace::kSeqAppendChordMax, seqAppendChord, c->voices, c->duration.num, c->duration.den,
           c->dots, c->position.num, c->position.den);
  return TAV_CONTINUE;
}
int tagStart(void* user, const tav_tag* t) {
  std::string_view name = trace::text(t->name);
  TAV_LINE(trace::tagStartMax(name.size()), tagStart, output(user).recent, name, t->number,
           t->tagno, t->position.num, t->position.den);
  return TAV_CONTINUE;
}
int tagAdd(void* user, int32_t tagno, const tav_arg* args, int16_t nargs) {
  trace::tagAdd(output(user).lines, output(user).recent, tagno, nargs, trace::RecordArgs{args});
  return TAV_CONTINUE;
}
int tagEnd(void* user, const tav_tag_end* e) {
  TAV_LINE(trace::kTagEndMax, tagEnd, output(user).recent, e->tagno, e->position.num,
           e->position.den, e->before.num, e->before.den);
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
int stray(void* user, const char* bytes, size_t n) {
  output(user).lines.write(bytes, n);
  return TAV_CONTINUE;
}
#undef TAV_LINE
#undef TAV_FIXED

constexpr tav_handlers kTable = {
    sizeof(tav_handlers), segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,  chordBegin,
    chordVoice,           chordEnd,     tagStart,   tagAdd,        tagEnd,      error, stray};
}  // namespace trace_format

// --- jsonl: one object per event.

namespace jsonl_format {
jsonl::Writer& json(void* user) { return output(user).json; }
int segmentBegin(void* user) { return json(user).segmInit(), TAV_CONTINUE; }
int segmentEnd(void* user) { return json(user).segmExit(), TAV_CONTINUE; }
int sequenceBegin(void* user) { return json(user).seqInit(), TAV_CONTINUE; }
int sequenceEnd(void* user) { return json(user).seqExit(), TAV_CONTINUE; }
int note(void* user, const tav_note* n) {
  json(user).seqAppendNote(n->pitch_class, n->octave, n->accidentals, n->duration.num,
                           n->duration.den, n->dots, n->position.num, n->position.den);
  return TAV_CONTINUE;
}
int chordBegin(void* user, tav_frac p) { return json(user).chordInit(p.num, p.den), TAV_CONTINUE; }
int chordVoice(void* user) { return json(user).chordInitVoice(), TAV_CONTINUE; }
int chordEnd(void* user, const tav_chord* c) {
  json(user).seqAppendChord(c->voices, c->duration.num, c->duration.den, c->dots, c->position.num,
                            c->position.den);
  return TAV_CONTINUE;
}
int tagStart(void* user, const tav_tag* t) {
  json(user).tagStart(t->name, t->number, t->tagno, t->position.num, t->position.den);
  return TAV_CONTINUE;
}
int tagAdd(void* user, int32_t tagno, const tav_arg* args, int16_t nargs) {
  json(user).tagAdd(tagno, args, nargs);
  return TAV_CONTINUE;
}
int tagEnd(void* user, const tav_tag_end* e) {
  json(user).tagEnd(e->tagno, e->position.num, e->position.den, e->before.num, e->before.den);
  return TAV_CONTINUE;
}
// Every error is an object of the stream, those tv-na prints apart too.
int error(void* user, const tav_error* e) {
  notedApart(user, e);
  json(user).parseError(*e);
  return TAV_CONTINUE;
}
int stray(void* user, const char* bytes, size_t n) {
  json(user).stray(bytes, n);
  return TAV_CONTINUE;
}

constexpr tav_handlers kTable = {
    sizeof(tav_handlers), segmentBegin, segmentEnd, sequenceBegin, sequenceEnd, note,  chordBegin,
    chordVoice,           chordEnd,     tagStart,   tagAdd,        tagEnd,      error, stray};
}  // namespace jsonl_format

}  // namespace

Output::Output(Format f) : lines(STDOUT_FILENO), format(f) {
  if (isatty(STDOUT_FILENO)) lines.setLineMode(true);
}

const tav_handlers& Output::handlers() const {
  return format == Format::jsonl ? jsonl_format::kTable : trace_format::kTable;
}

void Output::begin(const char* name) {
  outcome_ = Outcome();
  if (format == Format::jsonl) json.begin(name);
}

// The JSON lines of a file go out when its end object is written.
void Output::end(const char* name, int result) {
  if (format != Format::jsonl) return;
  json.end(name, result);
  lines.flush();
}

bool Output::finish() {
  json.finish();
  if (lines.flush()) return true;
  errno = lines.error();
  return false;
}

}  // namespace dump
