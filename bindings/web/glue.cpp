// glue.cpp - the reader for JavaScript: one parse of bytes in memory giving, as asked, the trace
// lines of tv-na, the JSON lines of tav-dump, the errors as JSON and the SVG timeline, each
// left in memory for the caller to read out (bindings/web/tavreader.js does).
//
// Built for WebAssembly by bindings/web/CMakeLists.txt; it uses nothing of the platform but memory, so
// it builds natively as well. One parse runs at a time: the outputs of a parse stay valid
// until the next one starts.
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
#include "score/musicxml.h"
#include "score/svg.h"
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
  Bytes trace, errors, svg;
  char* jsonl = nullptr;  // open_memstream's buffer
  std::size_t jsonlSize = 0;
  Counts counts{};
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
  // The collector records the events of the picture, up to pictureLimit of them (0: all).
  Fanout(unsigned want, tav::score::Collector* collector, uint32_t pictureLimit)
      : trace_(want & kTrace), jsonl_(want & kJsonl), errors_(want & kErrors),
        collector_(collector), pictureLimit_(pictureLimit) {}

  // True when the picture holds only the first events.
  bool pictureCut() const { return pictureCut_; }

  void operator()(const tav::segment_begin& e) {
    count();
    if (trace_) line(trace::segmInit(state.trace.reserve(trace::kSegmInitMax)));
    if (jsonl_) jsonl::segmInit();
    record(e);
  }
  void operator()(const tav::segment_end& e) {
    count();
    if (trace_) line(trace::segmExit(state.trace.reserve(trace::kSegmExitMax)));
    if (jsonl_) jsonl::segmExit();
    record(e);
  }
  void operator()(const tav::sequence_begin& e) {
    count();
    if (trace_) line(trace::seqInit(state.trace.reserve(trace::kSeqInitMax)));
    if (jsonl_) jsonl::seqInit();
    record(e);
  }
  void operator()(const tav::sequence_end& e) {
    count();
    if (trace_) line(trace::seqExit(state.trace.reserve(trace::kSeqExitMax)));
    if (jsonl_) jsonl::seqExit();
    record(e);
  }
  void operator()(const tav::note& n) {
    count();
    ++state.counts.notes;
    if (n.pitch_class >= 0) ++state.counts.sounding;
    if (trace_)
      line(trace::seqAppendNote(state.trace.reserve(trace::kSeqAppendNoteMax), n.pitch_class,
                                n.octave, n.accidentals, n.duration.num, n.duration.den,
                                n.dots, n.position.num, n.position.den));
    if (jsonl_)
      jsonl::seqAppendNote(n.pitch_class, n.octave, n.accidentals, n.duration.num,
                           n.duration.den, n.dots, n.position.num, n.position.den);
    record(n);
  }
  void operator()(const tav::chord_begin& c) {
    count();
    if (trace_)
      line(trace::chordInit(state.trace.reserve(trace::kChordInitMax), c.position.num,
                            c.position.den));
    if (jsonl_) jsonl::chordInit(c.position.num, c.position.den);
    record(c);
  }
  void operator()(const tav::chord_voice& v) {
    count();
    if (trace_) line(trace::chordInitVoice(state.trace.reserve(trace::kChordInitVoiceMax)));
    if (jsonl_) jsonl::chordInitVoice();
    record(v);
  }
  void operator()(const tav::chord_end& c) {
    count();
    ++state.counts.chords;
    if (trace_)
      line(trace::seqAppendChord(state.trace.reserve(trace::kSeqAppendChordMax), c.voices,
                                 c.duration.num, c.duration.den, c.dots, c.position.num,
                                 c.position.den));
    if (jsonl_)
      jsonl::seqAppendChord(c.voices, c.duration.num, c.duration.den, c.dots, c.position.num,
                            c.position.den);
    record(c);
  }
  void operator()(const tav::tag_start& t) {
    count();
    ++state.counts.tags;
    if (trace_)
      line(trace::tagStart(state.trace.reserve(trace::tagStartMax(t.name.size())), t.name,
                           t.number, t.tagno, t.position.num, t.position.den));
    // The C string the reader gave: the view ends at its zero byte.
    if (jsonl_) jsonl::tagStart(t.name.data(), t.number, t.tagno, t.position.num,
                                t.position.den);
    record(t);
  }
  void operator()(const tav::tag_add& a) {
    count();
    if (trace_) trace::tagAdd(state.trace, a.tagno, a.count, trace::RecordArgs{a.args});
    if (jsonl_) jsonl::tagAdd(a.tagno, a.args, a.count);
    record(a);
  }
  void operator()(const tav::tag_end& e) {
    count();
    if (trace_)
      line(trace::tagEnd(state.trace.reserve(trace::kTagEndMax), e.tagno, e.position.num,
                         e.position.den, e.before.num, e.before.den));
    if (jsonl_) jsonl::tagEnd(e.tagno, e.position.num, e.position.den, e.before.num,
                              e.before.den);
    record(e);
  }
  void operator()(const tav::error& e) {
    count();
    ++state.counts.errors;
    const tav_error raw = {static_cast<tav_error_code>(e.code), e.message.data(), e.line,
                           e.character, e.offset, e.token_line, e.token_column, e.os_error};
    if (trace_ && traceLine(e))
      line(trace::parseError(state.trace.reserve(trace::parseErrorMax(e.message.size())),
                             e.line, e.character, e.message));
    if (jsonl_) jsonl::parseError(raw);
    if (errors_) errorObject(raw);
    record(e);
  }
  void operator()(const tav::stray& s) {
    count();
    if (trace_) state.trace.append(s.bytes.data(), s.bytes.size());  // in place, as tv-na
    if (jsonl_) jsonl::stray(s.bytes.data(), s.bytes.size());
    record(s);
  }

 private:
  static void count() { ++state.counts.callbacks; }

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
  static void line(char* end) { state.trace.commit(end); }

  // The object's fixed text (71 bytes), five numbers and the quotes of two strings.
  static constexpr std::size_t kErrorObjectMax = 80 + 5 * 24 + 4;

  // The object the JSON lines have for the error, as one element of an array.
  static void errorObject(const tav_error& e) {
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

  bool trace_, jsonl_, errors_;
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
  state.errors.clear();
  state.svg.clear();
  std::free(state.jsonl);
  state.jsonl = nullptr;
  state.jsonlSize = 0;
  state.counts = Counts{};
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
// result (tav_result), or -2 when no memory was left for an output.
TAVWEB_EXPORT int tavweb_parse(std::size_t n, int mode, unsigned want, const char* name,
                               const char* title, uint32_t pictureLimit) {
  dropOutputs();
  std::FILE* jsonOut = nullptr;
  if (want & kJsonl) {
    jsonOut = open_memstream(&state.jsonl, &state.jsonlSize);
    if (!jsonOut) return -2;
    jsonl::setOutput(jsonOut);
    jsonl::begin(name);
  }
  tav::score::Collector collector;
  Fanout fanout(want, (want & kSvg) ? &collector : nullptr, pictureLimit);
  tav::result r = theReader()->parse_buffer(std::string_view(state.input.data(), n), fanout,
                                            static_cast<int16_t>(mode));
  if (jsonOut) {
    jsonl::end(name, static_cast<int>(r));
    jsonl::flush();
    std::fclose(jsonOut);  // the buffer and its size are final now
  }
  if (want & kErrors) {
    if (state.errors.size()) state.errors.append("]", 1);
    else state.errors.append("[]", 2);
  }
  if (want & kSvg) {
    if (!fanout.pictureCut()) collector.finish(r);  // a cut picture tells no result
    tav::score::SvgOptions options;
    options.title = title;
    const std::string svg = tav::score::svg_timeline(collector.document(), options);
    state.svg.append(svg.data(), svg.size());
  }
  return static_cast<int>(r);
}

// The bytes of output which (Slot) of the last parse, and their number.
TAVWEB_EXPORT const char* tavweb_data(int which) {
  switch (which) {
    case kSlotTrace: return state.trace.data();
    case kSlotJsonl: return state.jsonl;
    case kSlotSvg: return state.svg.data();
    case kSlotErrors: return state.errors.data();
    default: return nullptr;
  }
}
TAVWEB_EXPORT std::size_t tavweb_size(int which) {
  switch (which) {
    case kSlotTrace: return state.trace.size();
    case kSlotJsonl: return state.jsonlSize;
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
  state.errors.release();
  state.svg.release();
  state.input.release();
}

TAVWEB_EXPORT const char* tavweb_version() { return tav_version(); }

// The MusicXML score (score/musicxml.h) of the first n bytes of the input in the mode, NUL
// ended and valid until the next call; NULL when memory ran out.
TAVWEB_EXPORT const char* tavweb_musicxml(std::size_t n, int mode) {
  static std::string score;
  try {
    score.clear();
    score.shrink_to_fit();
    tav::score::Document doc = tav::score::read_buffer(
        *theReader(), std::string_view(state.input.data(), n), static_cast<int16_t>(mode));
    score = tav::score::musicxml(doc);
    return score.c_str();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
