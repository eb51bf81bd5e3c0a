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
#include <optional>
#include <string>
#include <type_traits>

#include "event_writers.h"
#include "jsonl.h"
#include "score/document.h"
#include "score/svg.h"
#include "score/text.h"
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

// The handler of a parse: every event goes to each output that was asked for.
class Fanout {
 public:
  // The outputs asked for are given (null: not asked for). The collector records the events
  // of the picture, up to pictureLimit of them (0: all).
  Fanout(trace::Sink* lines, jsonl::Writer* json, bool errors, tav::score::Collector* collector,
         uint32_t pictureLimit)
      : lines_(lines),
        json_(json),
        errors_(errors),
        collector_(collector),
        pictureLimit_(pictureLimit) {
    if (lines_) trace_.emplace(*lines_);
    if (json_) jsonEvents_.emplace(*json_);
  }

  // True when the picture holds only the first events.
  bool pictureCut() const { return pictureCut_; }

  // Every event; false stops the parse, once an output has lost bytes.
  template <class Event>
  bool operator()(const Event& e) {
    ++state.counts.callbacks;
    tally(e);
    if (trace_) (*trace_)(e);
    if (jsonEvents_) (*jsonEvents_)(e);
    if constexpr (std::is_same_v<Event, tav::error>) {
      if (errors_) errorObject(formats::rawError(e));
    }
    record(e);
    return going();
  }

 private:
  static void tally(const tav::note& n) {
    ++state.counts.notes;
    if (n.pitch_class >= 0) ++state.counts.sounding;
  }
  static void tally(const tav::chord_end&) { ++state.counts.chords; }
  static void tally(const tav::tag_start&) { ++state.counts.tags; }
  static void tally(const tav::error&) { ++state.counts.errors; }
  template <class Event>
  static void tally(const Event&) {}

  // The picture is made of the first events, as though the parse had stopped after them.
  template <class Event>
  void record(const Event& e) {
    if (!collector_) return;
    if (pictureLimit_ && state.counts.pictured == pictureLimit_) {
      collector_ = nullptr;
      pictureCut_ = true;
      return;
    }
    ++state.counts.pictured;
    (*collector_)(e);
  }

  bool going() {
    if (lines_ && lines_->error()) state.failed |= kTrace;
    if (json_ && json_->output().error()) state.failed |= kJsonl;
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
    lit("]");
    b.commit(p);
    appendDetails(e);
  }

  // The rest of the record, for the page: the token's length, the full message, the tokens
  // expected, the places that bear on the error and the hint.
  static void appendDetails(const tav_error& e) {
    std::string d = ",\"length\":";
    d += std::to_string(e.span.length);
    d += ",\"text\":";
    tav::score::text::append_json_string(d, e.text ? e.text : e.message);
    d += ",\"expected\":[";
    for (std::size_t i = 0; i < e.expected_count; ++i) {
      if (i) d += ',';
      tav::score::text::append_json_string(d, e.expected[i]);
    }
    d += "],\"related\":[";
    for (std::size_t i = 0; i < e.related_count; ++i) {
      const tav_related& r = e.related[i];
      if (i) d += ',';
      d += "{\"line\":" + std::to_string(r.span.line) +
           ",\"column\":" + std::to_string(r.span.column) +
           ",\"offset\":" + std::to_string(r.span.offset) +
           ",\"length\":" + std::to_string(r.span.length) + ",\"message\":";
      tav::score::text::append_json_string(d, r.message ? r.message : "");
      d += '}';
    }
    d += "],\"hint\":";
    tav::score::text::append_json_string(d, e.hint ? e.hint : "");
    d += '}';
    state.errors.append(d.data(), d.size());
  }

  trace::Sink* lines_;
  jsonl::Writer* json_;
  std::optional<formats::TraceEvents> trace_;
  std::optional<formats::JsonEvents> jsonEvents_;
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
                (want & kErrors) != 0, (want & kSvg) ? &collector : nullptr, pictureLimit);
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
