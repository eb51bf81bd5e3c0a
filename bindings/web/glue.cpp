// glue.cpp - the reader for JavaScript: one parse of bytes in memory giving, as asked, the trace
// lines of tv-na, the JSON lines of tav-dump, the errors as JSON and the SVG timeline, each
// left in memory for the caller to read out (bindings/web/tavreader.js does).
//
// Built for WebAssembly by bindings/web/CMakeLists.txt; it uses nothing of the platform but
// memory, so it builds natively as well. One parse runs at a time: the outputs of a parse stay
// valid until the next one starts. An output that cannot grow stops the parse, and the parse
// says which outputs did not fit instead of handing on a part of them.
#include <tav/reader.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "jsonl.h"
#include "score/document.h"
#include "score/svg.h"
#include "sink.h"
#include "trace.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#define TAVWEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define TAVWEB_EXPORT extern "C"
#endif

namespace {

// What a parse makes; the caller sets the bits of what it wants.
enum Output : unsigned {
  kTrace = 1u << 0,   // the lines of tv-na
  kJsonl = 1u << 1,   // the lines of tav-dump --format jsonl, with begin and end
  kSvg = 1u << 2,     // the timeline
  kErrors = 1u << 3,  // a JSON array of the error objects of the JSON lines
};

// tavweb_parse: an output did not fit in memory.
constexpr int kDidNotFit = -3;

// The outputs, indexed as tavweb_data(which) reads them.
enum Slot { kSlotTrace, kSlotJsonl, kSlotSvg, kSlotErrors };

// Bytes grown by doubling, with the two members the trace formatters write through.
class Bytes {
 public:
  static constexpr std::size_t kFirst = std::size_t{1} << 16;  // a small file's whole output

  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { std::free(buf_); }

  char* reserve(std::size_t n) {
    if (static_cast<std::size_t>(cap_ - len_) < n) grow(n);
    return buf_ + len_;
  }
  void commit(char* end) { len_ = static_cast<std::size_t>(end - buf_); }
  void append(const char* s, std::size_t n) {
    if (n) commit(static_cast<char*>(std::memcpy(reserve(n), s, n)) + n);
  }
  void clear() { len_ = 0; }
  // Gives the memory back, for the large outputs of a large file.
  void release() {
    std::free(buf_);
    buf_ = nullptr;
    len_ = cap_ = 0;
  }
  const char* data() const { return buf_; }
  std::size_t size() const { return len_; }

 private:
  void grow(std::size_t n) {
    std::size_t cap = cap_ ? cap_ : kFirst;
    while (cap - len_ < n) cap *= 2;
    char* p = static_cast<char*>(std::realloc(buf_, cap));
    if (!p) throw std::bad_alloc();
    buf_ = p;
    cap_ = cap;
  }

  char* buf_ = nullptr;
  std::size_t len_ = 0, cap_ = 0;
};

// Counts of one parse, read by the caller as seven 32-bit words (they wrap).
struct Counts {
  uint32_t notes, chords, tags, errors, callbacks;
  uint32_t pictured;  // the events in the picture: all, or the first ones up to its limit
  uint32_t sounding;  // the notes that are not rests or empty events
};

struct State {
  Bytes input;
  Bytes errors, svg;
  trace::Memory trace, jsonl;  // what the Sinks of a parse handed on
  Counts counts{};
  unsigned failed = 0;  // the Output bits of the outputs that did not fit
} state;

// The errors that tv-na does not print among its lines: a token too long and a failed
// allocation end its process with the message on the error stream, and a read error is
// the end of its input.
bool traceLine(const tav::error& e) {
  return e.code != tav::error_code::token_too_long && e.code != tav::error_code::out_of_memory &&
         e.code != tav::error_code::read;
}

// The handler of a parse: every event goes to each output that was asked for.
class Fanout {
 public:
  // The outputs asked for are given (null: not asked for). The collector records the events
  // of the picture, up to pictureLimit of them (0: all).
  Fanout(trace::Sink* lines, jsonl::Writer* json, trace::Sink* jsonLines, bool errors,
         tav::score::Collector* collector, uint32_t pictureLimit)
      : lines_(lines), json_(json), jsonLines_(jsonLines), errors_(errors),
        collector_(collector), pictureLimit_(pictureLimit) {}

  // True when the picture holds only the first events.
  bool pictureCut() const { return pictureCut_; }

  bool operator()(const tav::segment_begin& e) {
    count();
    if (lines_) lines_->commit(trace::segmInit(lines_->reserve(trace::kSegmInitMax)));
    if (json_) json_->segmInit();
    return record(e);
  }
  bool operator()(const tav::segment_end& e) {
    count();
    if (lines_) lines_->commit(trace::segmExit(lines_->reserve(trace::kSegmExitMax)));
    if (json_) json_->segmExit();
    return record(e);
  }
  bool operator()(const tav::sequence_begin& e) {
    count();
    if (lines_) lines_->commit(trace::seqInit(lines_->reserve(trace::kSeqInitMax)));
    if (json_) json_->seqInit();
    return record(e);
  }
  bool operator()(const tav::sequence_end& e) {
    count();
    if (lines_) lines_->commit(trace::seqExit(lines_->reserve(trace::kSeqExitMax)));
    if (json_) json_->seqExit();
    return record(e);
  }
  bool operator()(const tav::note& n) {
    count();
    ++state.counts.notes;
    if (n.pitch_class >= 0) ++state.counts.sounding;
    if (lines_)
      lines_->commit(trace::seqAppendNote(lines_->reserve(trace::kSeqAppendNoteMax), n.pitch_class,
                                n.octave, n.accidentals, n.duration.num, n.duration.den,
                                n.dots, n.position.num, n.position.den));
    if (json_)
      json_->seqAppendNote(n.pitch_class, n.octave, n.accidentals, n.duration.num,
                           n.duration.den, n.dots, n.position.num, n.position.den);
    return record(n);
  }
  bool operator()(const tav::chord_begin& c) {
    count();
    if (lines_)
      lines_->commit(trace::chordInit(lines_->reserve(trace::kChordInitMax), c.position.num,
                            c.position.den));
    if (json_) json_->chordInit(c.position.num, c.position.den);
    return record(c);
  }
  bool operator()(const tav::chord_voice& v) {
    count();
    if (lines_) lines_->commit(trace::chordInitVoice(lines_->reserve(trace::kChordInitVoiceMax)));
    if (json_) json_->chordInitVoice();
    return record(v);
  }
  bool operator()(const tav::chord_end& c) {
    count();
    ++state.counts.chords;
    if (lines_)
      lines_->commit(trace::seqAppendChord(lines_->reserve(trace::kSeqAppendChordMax), c.voices,
                                 c.duration.num, c.duration.den, c.dots, c.position.num,
                                 c.position.den));
    if (json_)
      json_->seqAppendChord(c.voices, c.duration.num, c.duration.den, c.dots, c.position.num,
                            c.position.den);
    return record(c);
  }
  bool operator()(const tav::tag_start& t) {
    count();
    ++state.counts.tags;
    if (lines_)
      lines_->commit(trace::tagStart(lines_->reserve(trace::tagStartMax(t.name.size())), t.name,
                           t.number, t.tagno, t.position.num, t.position.den));
    // The C string the reader gave: the view ends at its zero byte.
    if (json_) json_->tagStart(t.name.data(), t.number, t.tagno, t.position.num,
                                t.position.den);
    return record(t);
  }
  bool operator()(const tav::tag_add& a) {
    count();
    if (lines_) trace::tagAdd(*lines_, a.tagno, a.count, trace::RecordArgs{a.args});
    if (json_) json_->tagAdd(a.tagno, a.args, a.count);
    return record(a);
  }
  bool operator()(const tav::tag_end& e) {
    count();
    if (lines_)
      lines_->commit(trace::tagEnd(lines_->reserve(trace::kTagEndMax), e.tagno, e.position.num,
                         e.position.den, e.before.num, e.before.den));
    if (json_) json_->tagEnd(e.tagno, e.position.num, e.position.den, e.before.num,
                              e.before.den);
    return record(e);
  }
  bool operator()(const tav::error& e) {
    count();
    ++state.counts.errors;
    const tav_error raw = {static_cast<tav_error_code>(e.code), e.message.data(), e.line,
                           e.character, e.offset, e.token_line, e.token_column, e.os_error};
    if (lines_ && traceLine(e))
      lines_->commit(trace::parseError(lines_->reserve(trace::parseErrorMax(e.message.size())),
                             e.line, e.character, e.message));
    if (json_) json_->parseError(raw);
    if (errors_) errorObject(raw);
    return record(e);
  }
  bool operator()(const tav::stray& s) {
    count();
    if (lines_) lines_->write(s.bytes.data(), s.bytes.size());  // in place, as tv-na
    if (json_) json_->stray(s.bytes.data(), s.bytes.size());
    return record(s);
  }

 private:
  static void count() { ++state.counts.callbacks; }

  // The picture is made of the first events, as though the parse had stopped after them.
  // Returns whether the parse goes on: not after an output that could not grow.
  template <class Event>
  bool record(const Event& e) {
    if (collector_) {
      if (pictureLimit_ && state.counts.pictured == pictureLimit_) {
        collector_ = nullptr;
        pictureCut_ = true;
      } else {
        ++state.counts.pictured;
        (*collector_)(e);
      }
    }
    return going();
  }

  // False once an output has lost bytes; the parse stops then.
  bool going() {
    if (lines_ && lines_->error()) state.failed |= kTrace;
    if (jsonLines_ && jsonLines_->error()) state.failed |= kJsonl;
    return state.failed == 0;
  }
  
  // The object's fixed text (71 bytes), five numbers and the quotes of two strings.
  static constexpr std::size_t kErrorObjectMax = 80 + 5 * 24 + 4;

  // The object the JSON lines have for the error, as one element of an array.
  static void errorObject(const tav_error& e) {
    if (state.failed & kErrors) return;
    try {
      appendErrorObject(e);
    } catch (const std::bad_alloc&) {
      state.failed |= kErrors;
    }
  }

  static void appendErrorObject(const tav_error& e) {
    Bytes& b = state.errors;
    b.append(b.size() ? "," : "[", 1);
    const char* code = tav_error_code_name(e.code);
    const std::size_t messageLength = std::strlen(e.message), codeLength = std::strlen(code);
    char* p = b.reserve(kErrorObjectMax + 6 * (messageLength + codeLength));
    auto lit = [&p](std::string_view s) {
      std::memcpy(p, s.data(), s.size());
      p += s.size();
    };
    auto num = [&p](auto v) { p = std::to_chars(p, p + 24, v).ptr; };
    lit("{\"event\":\"error\",\"line\":");
    num(e.line);
    lit(",\"char\":");
    num(e.character);
    lit(",\"message\":");
    p = jsonl::putString(p, e.message, messageLength);
    lit(",\"code\":");
    p = jsonl::putString(p, code, codeLength);
    lit(",\"offset\":");
    num(e.offset);
    lit(",\"at\":[");
    num(e.token_line);
    lit(",");
    num(e.token_column);
    lit("]}");
    b.commit(p);
  }

  trace::Sink* lines_;
  jsonl::Writer* json_;
  trace::Sink* jsonLines_;
  bool errors_;
  tav::score::Collector* collector_;
  uint32_t pictureLimit_;
  bool pictureCut_ = false;
};

tav::reader* theReader() {
  static tav::reader r;
  return &r;
}

void dropOutputs() {
  state.trace.clear();
  state.jsonl.clear();
  state.errors.clear();
  state.svg.clear();
  state.counts = Counts{};
  state.failed = 0;
}

// The picture of the events collected, into state.svg.
void drawPicture(tav::score::Collector& collector, const Fanout& fanout, tav::result r,
                 const char* title) {
  if (!fanout.pictureCut()) collector.finish(r);  // a cut picture tells no result
  tav::score::SvgOptions options;
  options.title = title;
  const std::string svg = tav::score::svg_timeline(collector.document(), options);
  state.svg.append(svg.data(), svg.size());
}

}  // namespace

// Room for n bytes of input, to be filled before tavweb_parse(n, ...); NULL without memory.
TAVWEB_EXPORT char* tavweb_input(std::size_t n) {
  state.input.clear();
  try {
    return state.input.reserve(n + 1);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Parses the first n bytes of the input in the mode, making the outputs in want (Output bits).
// name is the file name of the JSON lines' begin and end objects, title the picture's title;
// the picture shows the first pictureLimit events (0: all of them). Returns the reader's
// result (tav_result), or kDidNotFit when an output could not grow: tavweb_failed() tells
// which, and the parse stopped there.
TAVWEB_EXPORT int tavweb_parse(std::size_t n, int mode, unsigned want, const char* name,
                               const char* title, uint32_t pictureLimit) {
  dropOutputs();
  trace::Sink lines(trace::Memory::append, &state.trace);
  trace::Sink jsonLines(trace::Memory::append, &state.jsonl);
  jsonl::Writer json(jsonLines);
  if (want & kJsonl) json.begin(name);
  tav::score::Collector collector;
  Fanout fanout((want & kTrace) ? &lines : nullptr, (want & kJsonl) ? &json : nullptr,
                (want & kJsonl) ? &jsonLines : nullptr, (want & kErrors) != 0,
                (want & kSvg) ? &collector : nullptr, pictureLimit);
  tav::result r = tav::result::out_of_memory;
  try {
    r = theReader()->parse_buffer(std::string_view(state.input.data(), n), fanout,
                                  static_cast<int16_t>(mode));
  } catch (const std::bad_alloc&) {
    state.failed |= kSvg;  // the other outputs catch their own
  }
  if ((want & kJsonl) && !(state.failed & kJsonl)) json.end(name, static_cast<int>(r));
  if (!lines.flush()) state.failed |= kTrace & want;
  if (!jsonLines.flush()) state.failed |= kJsonl & want;
  if ((want & kErrors) && !(state.failed & kErrors)) {
    try {
      if (state.errors.size()) state.errors.append("]", 1);
      else state.errors.append("[]", 2);
    } catch (const std::bad_alloc&) {
      state.failed |= kErrors;
    }
  }
  if ((want & kSvg) && !(state.failed & kSvg)) {
    try {
      drawPicture(collector, fanout, r, title);
    } catch (const std::bad_alloc&) {
      state.failed |= kSvg;
    }
  }
  if (state.failed) {
    // Nothing half made is handed on: the outputs are dropped, and their memory given back.
    state.trace.release();
    state.jsonl.release();
    state.errors.release();
    state.svg.release();
    return kDidNotFit;
  }
  return static_cast<int>(r);
}

// The Output bits of the outputs that did not fit in the last parse.
TAVWEB_EXPORT unsigned tavweb_failed() { return state.failed; }

// The bytes of output which (Slot) of the last parse, and their number.
TAVWEB_EXPORT const char* tavweb_data(int which) {
  switch (which) {
    case kSlotTrace: return state.trace.data();
    case kSlotJsonl: return state.jsonl.data();
    case kSlotSvg: return state.svg.data();
    case kSlotErrors: return state.errors.data();
    default: return nullptr;
  }
}
TAVWEB_EXPORT std::size_t tavweb_size(int which) {
  switch (which) {
    case kSlotTrace: return state.trace.size();
    case kSlotJsonl: return state.jsonl.size();
    case kSlotSvg: return state.svg.size();
    case kSlotErrors: return state.errors.size();
    default: return 0;
  }
}

// The counts of the last parse (struct Counts).
TAVWEB_EXPORT const uint32_t* tavweb_counts() {
  return reinterpret_cast<const uint32_t*>(&state.counts);
}

// Gives back the memory of the outputs and the input, after a large file.
TAVWEB_EXPORT void tavweb_release() {
  dropOutputs();
  state.trace.release();
  state.jsonl.release();
  state.errors.release();
  state.svg.release();
  state.input.release();
}

TAVWEB_EXPORT const char* tavweb_version() { return tav_version(); }
