// event_writers.h - handlers for the C++ interface (tav/reader.hpp) that write a parse's events as
// tv-na's trace lines or as JSON lines, for the bindings that parse through tav::reader.
//
// Each is a callable with one call operator per event; join them with whatever else a binding
// does per event. The JSON lines' begin and end objects are the caller's, around the parse.
#ifndef TAV_FORMATS_EVENT_WRITERS_H
#define TAV_FORMATS_EVENT_WRITERS_H

#include <tav/reader.hpp>

#include "jsonl.h"
#include "sink.h"
#include "trace.h"

namespace formats {

// The error record of the C interface that e stands for: the reader's own when it gave one,
// else one of the fixed fields (its views end at zero bytes).
inline tav_error rawError(const tav::error& e) {
  if (e.record) return *e.record;
  tav_error r{};
  r.size = sizeof r;
  r.code = static_cast<tav_error_code>(e.code);
  r.message = r.text = e.message.data();
  r.line = e.line;
  r.character = e.character;
  r.offset = e.offset;
  r.token_line = e.token_line;
  r.token_column = e.token_column;
  r.os_error = e.os_error;
  return r;
}

// Errors that tv-na does not print among its lines: a token too long and a failed allocation
// end its process with the message on the error stream, and a read error is the end of its
// input.
inline bool traceHasLine(const tav::error& e) {
  return e.code != tav::error_code::token_too_long && e.code != tav::error_code::out_of_memory &&
         e.code != tav::error_code::read;
}

// tv-na's lines, byte for byte, into a Sink.
class TraceEvents {
 public:
  explicit TraceEvents(trace::Sink& out) noexcept : out_(out) {}

  void operator()(const tav::segment_begin&) { line(trace::segmInit(at(trace::kSegmInitMax))); }
  void operator()(const tav::segment_end&) { line(trace::segmExit(at(trace::kSegmExitMax))); }
  void operator()(const tav::sequence_begin&) { line(trace::seqInit(at(trace::kSeqInitMax))); }
  void operator()(const tav::sequence_end&) { line(trace::seqExit(at(trace::kSeqExitMax))); }
  void operator()(const tav::note& n) {
    line(trace::seqAppendNote(at(trace::kSeqAppendNoteMax), n.pitch_class, n.octave, n.accidentals,
                              n.duration.num, n.duration.den, n.dots, n.position.num,
                              n.position.den));
  }
  void operator()(const tav::chord_begin& c) {
    line(trace::chordInit(at(trace::kChordInitMax), c.position.num, c.position.den));
  }
  void operator()(const tav::chord_voice&) {
    line(trace::chordInitVoice(at(trace::kChordInitVoiceMax)));
  }
  void operator()(const tav::chord_end& c) {
    line(trace::seqAppendChord(at(trace::kSeqAppendChordMax), c.voices, c.duration.num,
                               c.duration.den, c.dots, c.position.num, c.position.den));
  }
  void operator()(const tav::tag_start& t) {
    line(trace::tagStart(at(trace::tagStartMax(t.name.size())), t.name, t.number, t.tagno,
                         t.position.num, t.position.den));
  }
  void operator()(const tav::tag_add& a) {
    trace::tagAdd(out_, a.tagno, a.count, trace::RecordArgs{a.args});
  }
  void operator()(const tav::tag_end& e) {
    line(trace::tagEnd(at(trace::kTagEndMax), e.tagno, e.position.num, e.position.den, e.before.num,
                       e.before.den));
  }
  void operator()(const tav::error& e) {
    if (!traceHasLine(e)) return;
    line(trace::parseError(at(trace::parseErrorMax(e.message.size())), e.line, e.character,
                           e.message));
  }
  // Stray bytes stand where the scanner met them, as tv-na prints them.
  void operator()(const tav::stray& s) { out_.write(s.bytes.data(), s.bytes.size()); }

 private:
  char* at(std::size_t bound) { return out_.reserve(bound); }
  void line(char* end) { out_.commit(end); }

  trace::Sink& out_;
};

// One JSON object per event, through a writer.
class JsonEvents {
 public:
  explicit JsonEvents(jsonl::Writer& json) noexcept : json_(json) {}

  void operator()(const tav::segment_begin&) { json_.segmInit(); }
  void operator()(const tav::segment_end&) { json_.segmExit(); }
  void operator()(const tav::sequence_begin&) { json_.seqInit(); }
  void operator()(const tav::sequence_end&) { json_.seqExit(); }
  void operator()(const tav::note& n) {
    json_.seqAppendNote(n.pitch_class, n.octave, n.accidentals, n.duration.num, n.duration.den,
                        n.dots, n.position.num, n.position.den);
  }
  void operator()(const tav::chord_begin& c) { json_.chordInit(c.position.num, c.position.den); }
  void operator()(const tav::chord_voice&) { json_.chordInitVoice(); }
  void operator()(const tav::chord_end& c) {
    json_.seqAppendChord(c.voices, c.duration.num, c.duration.den, c.dots, c.position.num,
                         c.position.den);
  }
  // The view of the name is the C string the reader gave: it ends at its zero byte.
  void operator()(const tav::tag_start& t) {
    json_.tagStart(t.name.data(), t.number, t.tagno, t.position.num, t.position.den);
  }
  void operator()(const tav::tag_add& a) { json_.tagAdd(a.tagno, a.args, a.count); }
  void operator()(const tav::tag_end& e) {
    json_.tagEnd(e.tagno, e.position.num, e.position.den, e.before.num, e.before.den);
  }
  void operator()(const tav::error& e) { json_.parseError(rawError(e)); }
  void operator()(const tav::stray& s) { json_.stray(s.bytes.data(), s.bytes.size()); }

 private:
  jsonl::Writer& json_;
};

}  // namespace formats

#endif  // TAV_FORMATS_EVENT_WRITERS_H
