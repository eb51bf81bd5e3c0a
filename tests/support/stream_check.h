// stream_check.h - a handler that checks an event stream as it arrives against the order rules
// of the reader, and in mode 0 every position against the durations reported before it; the
// hostile-input tests and the fuzz target both use it.
//
// Checked for every mode:
//  - segment_begin comes first (only errors before it), once; segment_end at most once, with
//    nothing open, and after it only errors;
//  - sequences, chords and tags nest like brackets; a chord's first voice begins at once; each
//    tag_start is followed by its tag_add (errors may come between) and the tag_end that
//    closes a tag carries its number; tag numbers grow, and in mode 0 they count 1, 2, 3, ...;
//  - arguments have a type i/f/s, readable strings and the value of their type only; notes
//    and chords carry values the notation can produce: a written duration is reported as
//    written, so a denominator is 4, 1, 1000 or a number that stands in the text;
//  - in mode 0, every position (of notes, chords, tag starts and ends, and the before
//    position of a tag's end) is the one worked out afresh from the durations reported;
//  - errors carry a known code with its message, and counters, offsets, lines and columns
//    within the input;
//  - nothing at all follows "parse error" or "parser stack overflow", and the result matches
//    the stream: 0 after segment_end, 1 or 2 when the last event is the matching report.
#ifndef TAV_TEST_STREAM_CHECK_H
#define TAV_TEST_STREAM_CHECK_H

#include <tav/reader.hpp>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace check {

// One compact record per event, for comparing streams.
struct Event {
  char kind;         // I segment_begin, X segment_end, q sequence_begin, Q sequence_end, n note,
                     // c chord_begin, v chord_voice, C chord_end, t tag_start, a tag_add,
                     // e tag_end, E error, s stray bytes; R closes the stream with the result
  int32_t v[8];      // the numeric values, in the order the handler gets them
  std::string text;  // tag name, error message, the listing of a tag's arguments, the bytes

  bool operator==(const Event& o) const {
    return kind == o.kind && std::memcmp(v, o.v, sizeof v) == 0 && text == o.text;
  }
};

bool isTagEvent(char kind);
bool isNoteEvent(char kind);

// The bytes the scanner sees of raw input: carriage returns dropped, cut at 0x1A.
std::string textMode(const std::string& raw);

// What the input allows the stream to carry.
struct InputFacts {
  std::unordered_set<int32_t> denominators;  // 4, 1, 1000 and every number in the text
  std::unordered_set<int32_t> numerators;    // 1, every number, and every number times 1000
  int64_t lines = 1;                         // line ends plus one
  int64_t bytes = 0;                         // bytes the scanner sees
};
// The facts of text as the scanner sees it (see textMode).
InputFacts factsOf(const std::string& text);

// The checking handler of one parse in one mode. Each fault is passed to onFault once, the
// first of them kept in fault(); after a fault the stream is not checked any further.
class Stream {
 public:
  Stream(int16_t mode, const InputFacts& facts,
         std::function<void(const std::string&)> onFault = nullptr);
  ~Stream();
  Stream(Stream&&) noexcept;

  void operator()(const tav::segment_begin&);
  void operator()(const tav::segment_end&);
  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_voice&);
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_add& t);
  void operator()(const tav::tag_end& t);
  void operator()(const tav::error& e);
  void operator()(const tav::stray& s);

  // The parse returned result: checks it against the stream, and closes the stream.
  void finish(tav::result result);

  const std::vector<Event>& events() const;
  std::vector<Event> takeEvents();
  const std::string& fault() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Appends the listing of one argument as the events carry it to text; returns what is wrong
// with its record, or null when nothing is.
const char* listArgument(const tav_arg& a, std::string& text);

}  // namespace check

#endif  // TAV_TEST_STREAM_CHECK_H
