// score/document.h - one parse of a notation file held in memory for the score tools (its
// sequences with their notes, chords, tags and bar lines, its errors and its result), the
// handler that records it from a tav::reader, and readers of the tags the tools act on.
#ifndef TAV_SCORE_DOCUMENT_H
#define TAV_SCORE_DOCUMENT_H

#include <tav/reader.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fraction.h"

namespace tav::score {

// --- The model ------------------------------------------------------------------------------
//
// Every recorded event takes the next number of the document's event order (`order`): a
// sequence's start and end, each note, a chord's start and end, a tag's start and end. The
// numbers tell what came before what where positions alone cannot (a point tag and the note
// after it share a position), and which events lie inside a range.

// One tag argument, copied out of the reader.
struct Arg {
  char type = TAV_ARG_INT;   // TAV_ARG_INT, TAV_ARG_FLOAT or TAV_ARG_STRING
  std::string name;          // from "name=value", empty when none
  std::string unit;          // after a number: m cm mm in pt pc hs rl; empty when none
  int32_t int_value = 0;     // for TAV_ARG_INT
  double float_value = 0.0;  // for TAV_ARG_FLOAT
  std::string string_value;  // for TAV_ARG_STRING: any bytes

  bool is_number() const noexcept { return type == TAV_ARG_INT || type == TAV_ARG_FLOAT; }
  // The value of an integer or real argument; 0 for a string.
  double number() const noexcept;
};

// A copy of an argument the reader handed over, its strings owned.
Arg copy_arg(const tav_arg& a);

// A note, rest (pitch class TAV_PC_REST) or empty event (TAV_PC_EMPTY).
struct Note {
  int16_t pitch_class = 0;  // 0 (c) to 11 (h)
  int16_t octave = 1;       // 1 is the octave from middle C
  int16_t accidentals = 0;
  int16_t dots = 0;
  tav_frac written{1, 4};  // the written duration as the reader gave it, not reduced
  Fraction start;
  Fraction length;        // the effective duration: written times 1, 3/2, 7/4; 0 for a
                          // zero denominator; negative for a negative written numerator
  Fraction end;           // start + length
  int32_t chord = -1;     // index in Sequence::chords, -1 outside chords
  int32_t voice = -1;     // voice of that chord, from 0
  int32_t tag = -1;       // innermost tag open around it (Sequence::tags), -1 none
  bool absolute = false;  // written in milliseconds: written.num of them, dots applied
  bool end_exact = true;  // false when end had to be rounded (64-bit terms exceeded)
  uint64_t order = 0;
  // The byte offset in the source of its first byte (its name), as the reader's span has it;
  // -1 when the collector was not told the reader.
  int64_t offset = -1;

  bool sounding() const noexcept { return pitch_class >= 0; }
  // The key number: 12 * (octave + 4) + pitch class + accidentals, so c1 (middle C) is 60.
  int64_t key() const noexcept { return 12 * (int64_t{octave} + 4) + pitch_class + accidentals; }
  // Milliseconds of an absolute note, dots applied.
  Fraction milliseconds() const noexcept;
};

struct Chord {
  Fraction start;
  Fraction end;            // start plus its longest note (never before start)
  int16_t voices = 0;      // as the reader counted them at the chord's end
  int16_t dots = 0;        // of its last note
  tav_frac written{0, 1};  // the written duration of its last note
  int32_t first_note = 0;  // its notes are Sequence::notes[first_note, first_note + count)
  int32_t note_count = 0;
  int32_t tag = -1;     // innermost tag open around it, -1 none
  bool closed = false;  // its end was seen
  uint64_t order = 0, end_order = 0;
};

struct Tag {
  std::string name;    // with its backslash; "\bar" for "|"
  int32_t number = 0;  // written after a colon, 0 when none
  int32_t tagno = 0;
  std::vector<Arg> args;
  Fraction start, end, before;
  bool closed = false;  // its end was seen (end and before are valid)
  int32_t parent = -1;  // the tag whose range holds it, -1 none
  int32_t depth = 0;    // how many ranges hold it
  int32_t chord = -1;   // the chord it stands in, -1 none
  uint64_t order = 0, end_order = 0;

  // True for a range with events in it; a point tag and an empty range hold none.
  bool holds_events() const noexcept { return closed && end_order > order + 1; }
  const Arg* arg(std::size_t i) const noexcept { return i < args.size() ? &args[i] : nullptr; }
};

// A bar line: a "\bar" tag, also written "|".
struct Bar {
  Fraction position;
  int32_t tag = 0;  // index in Sequence::tags
};

struct Sequence {
  std::vector<Note> notes;    // in document order, the notes of chords included
  std::vector<Chord> chords;  // in document order
  std::vector<Tag> tags;      // in the order they start
  std::vector<Bar> bars;
  bool closed = false;  // its end was seen
  uint64_t order = 0, end_order = 0;
};

// A place that bears on an error (the bracket still open), as the reader names it.
struct Related {
  int64_t line = 0, column = 0;
  uint64_t offset = 0;
  int64_t length = 0;
  std::string message;
};

struct Error {
  tav::error_code code = tav::error_code::syntax;
  std::string message;              // the reader's fixed text
  int64_t line = 0, character = 0;  // the reader's counters
  uint64_t offset = 0;              // of the offending token
  int64_t token_line = 0, token_column = 0;
  int os_error = 0;
  // The reader's full account: the message people read, the token's length, the tokens
  // expected at a syntax error, the places that bear on it and a hint ("" when none).
  std::string text;
  int64_t length = 0;
  std::vector<std::string> expected;
  std::vector<Related> related;
  std::string hint;
  int32_t sequence = -1;  // the sequence open when it occurred, -1 outside sequences
  Fraction position;      // that sequence's time position then (a chord's start inside one)
  uint64_t order = 0;     // how many events came before it
};

struct Document {
  std::vector<Sequence> sequences;
  std::vector<Error> errors;
  std::string stray;  // bytes of argument lists that belong to no token, in order
  bool segment_begun = false, segment_ended = false;
  bool has_result = false;  // set by Collector::finish
  tav::result result = tav::result::ok;
  uint64_t unmatched_tag_ends = 0;  // tag ends whose tag number was not open
  uint64_t events = 0;              // the next event order number
};

// The effective duration of a written one, as the reader moves the position by it
// (tav_effective_duration); a zero denominator takes no time: 0.
Fraction effective_length(tav_frac written, int16_t dots) noexcept;

// --- Recording a parse -------------------------------------------------------------------------

// A handler for tav::reader that records every event into a Document. It never stops the
// parse; it throws only std::bad_alloc. What a stopped parse leaves open stays open (the
// `closed` flags tell).
class Collector {
 public:
  Collector() = default;
  // A collector that also records where each note stands in the source (Note::offset),
  // asking `spans` at each note; the reader must outlive the parse.
  explicit Collector(const tav::reader* spans) noexcept : spans_(spans) {}

  void operator()(const tav::segment_begin&);
  void operator()(const tav::segment_end&);
  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_voice&);
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_add& a);
  void operator()(const tav::tag_end& e);
  void operator()(const tav::error& e);
  void operator()(const tav::stray& s);

  // Records the result that the parse returned.
  void finish(tav::result r);

  const Document& document() const noexcept { return doc_; }
  Document take() { return std::move(doc_); }

 private:
  Sequence& current();
  Tag* openTag(int32_t tagno);

  Document doc_;
  const tav::reader* spans_ = nullptr;
  // The effective length of the last written duration: most notes repeat the one before.
  tav_frac lastWritten_{0, 0};
  int16_t lastDots_ = -1;
  Fraction lastLength_;
  int32_t chord_ = -1;         // open chord of the current sequence
  int32_t voice_ = -1;         // its current voice
  std::vector<int32_t> open_;  // tags of the current sequence that have not ended, inner last
  Fraction position_;          // the running time position of the current sequence
  bool inSequence_ = false;
};

// Parses a file or bytes in memory into a document.
inline Document read_file(tav::reader& r, const char* path, int16_t mode = TAV_MODE_ALL) {
  Collector c(&r);
  c.finish(r.parse_file(path, c, mode));
  return c.take();
}
inline Document read_buffer(tav::reader& r, std::string_view data, int16_t mode = TAV_MODE_ALL) {
  Collector c(&r);
  c.finish(r.parse_buffer(data, c, mode));
  return c.take();
}

// --- The tags the tools act on ---------------------------------------------------------------

bool is_bar(const Tag& t) noexcept;  // "\bar" (also written "|")

// A time signature: \meter<n,d>, \meter<"n/d">, and \meter<"C"> (4/4) or \meter<"C/"> (2/2).
// Both terms are positive.
struct Meter {
  int32_t num = 4, den = 4;
};
std::optional<Meter> meter_of(const Tag& t);
// The text form of a meter argument: "n/d" of positive decimal numbers that fit in 32 bits,
// "C" or "C/".
std::optional<Meter> meter_text(std::string_view s);

// The name of a key number in this notation's octaves: c1 is 60 (middle C), cis1 61, h0 59,
// c2 72, c-1 36; sharps for the black keys.
std::string key_name(int64_t key);

// The name of a pitch class (0 to 11): "c", "cis", ..., "h".
const char* pitch_class_name(int pc) noexcept;

}  // namespace tav::score

#endif  // TAV_SCORE_DOCUMENT_H
