// jsonl.h - the JSON lines format: one object per event, one object per line.
//
// Strings of the notation are bytes, not text. They are written so that every byte sequence
// comes back exactly: valid UTF-8 passes through, '"' and '\' are escaped, control bytes
// (0x00-0x1F, 0x7F) become \b \t \n \f \r or \u00XX, and every byte that does not belong to a
// valid UTF-8 sequence becomes the lone surrogate escape \uDCXX (XX its value, 80-FF). Reals
// are JSON numbers with a fraction or an exponent, in the shortest form that reads back to
// the same double; the infinities are the strings "inf" and "-inf", NaN the string "nan".
#ifndef TAV_FORMATS_JSONL_H
#define TAV_FORMATS_JSONL_H

#include <tav/reader.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "pieces.h"
#include "sink.h"

namespace jsonl {

// The objects of one output, written to a Sink as they come; a parse's handlers call it once
// per event. Holds nothing but the stray bytes that wait for the next object.
class Writer {
 public:
  explicit Writer(trace::Sink& out) noexcept : out_(out) {}
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Around the stream of one file: {"event":"begin",...} and {"event":"end",...,"result":R}.
  void begin(const char* file);
  void end(const char* file, int result);

  // One object per event. The frequent ones without strings are defined inline below, so
  // that a handler builds its object in place with its arguments still in registers.
  void segmInit() { fixed("{\"event\":\"segment\"}\n"); }
  void segmExit() { fixed("{\"event\":\"segmentEnd\"}\n"); }
  void seqInit() { fixed("{\"event\":\"sequence\"}\n"); }
  void seqExit() { fixed("{\"event\":\"sequenceEnd\"}\n"); }
  inline void seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                            int16_t dots, int32_t durPosN, int32_t durPosD);
  inline void chordInit(int32_t durPosN, int32_t durPosD);
  void chordInitVoice() { fixed("{\"event\":\"voice\"}\n"); }
  inline void seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                             int32_t durPosN, int32_t durPosD);
  void tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD);
  void tagAdd(int32_t tagno, const tav_arg* args, int16_t nargs);
  inline void tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
                     int32_t beforeDurPosD);
  void parseError(const tav_error& e);

  // Bytes that the scanner passes through unread from inside an argument list. They are held
  // and written as a {"event":"stray","text":...} object before the next object; a run longer
  // than kStrayPiece bytes becomes several such objects, so that memory stays bounded.
  static constexpr std::size_t kStrayPiece = 1 << 16;
  void stray(const char* bytes, std::size_t n);

  // Writes the stray bytes held, before the output is flushed without an end object.
  void finish() { strays(); }

  // The output the objects go to.
  trace::Sink& output() const noexcept { return out_; }

 private:
  // Stray bytes go out before the object that follows them.
  void strays() {
    if (pendingLen_) writePending();
  }
  void writePending();
  // An object without fields: it fits in the room kept after every commit.
  template <std::size_t N>
  void fixed(const char (&object)[N]) {
    static_assert(N <= trace::Sink::kRoom, "the object fits the room kept free");
    strays();
    out_.commit(pieces::lit(out_.reserve(N), object));
  }

  trace::Sink& out_;
  pieces::TagNumber tagno_;        // the number of the last tag started, for its other objects
  pieces::DurationPart duration_;  // the duration part of the last note
  char* pending_ = nullptr;        // kStrayPiece bytes, allocated at the first stray byte
  std::size_t pendingLen_ = 0;
};

// The pieces, for tests and for other writers: a JSON string of the bytes s[0..n) and a
// JSON value of a real, appended at p; each returns the end of what it wrote. The room
// needed is at most 6 * n + 2 bytes for a string and kMaxReal for a real.
constexpr std::size_t kMaxReal = 32;
char* putString(char* p, const char* s, std::size_t n);
char* putReal(char* p, double d);

// --- Definitions of the inline objects.

namespace detail {

// The room of one number: its digits and the word the table stores it as.
constexpr std::size_t kNum = pieces::kIntMax + pieces::kSlack;

// The fields a note and a chord end with: duration and dots, then position and the
// object's end.
inline char* duration(char* p, int32_t durN, int32_t durD, int16_t dots) {
  using pieces::field;
  return field(field(field(p, ",\"dur\":[", durN), ",", durD), "],\"dots\":", dots);
}
inline char* position(char* p, int32_t durPosN, int32_t durPosD) {
  using pieces::field;
  return pieces::lit(field(field(p, ",\"pos\":[", durPosN), ",", durPosD), "]}\n");
}
inline char* timing(char* p, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                    int32_t durPosD) {
  return position(duration(p, durN, durD, dots), durPosN, durPosD);
}

}  // namespace detail

inline void Writer::seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                                  int16_t dots, int32_t durPosN, int32_t durPosD) {
  constexpr std::size_t kMax = 80 + 8 * detail::kNum;
  static_assert(kMax <= trace::Sink::kRoom, "a note fits the room kept free");
  using pieces::field;
  strays();
  char* p = field(out_.reserve(kMax), "{\"event\":\"note\",\"pc\":", pc);
  p = field(p, ",\"oct\":", oct);
  p = field(p, ",\"acc\":", acc);
  if (__builtin_expect(duration_.holds(durN, durD, dots), 1)) {
    p = duration_.copy(p);
  } else {
    char* const start = p;  // within the bound, the room a part is kept from may be read
    p = detail::duration(p, durN, durD, dots);
    duration_.keep(start, p, durN, durD, dots);
  }
  out_.commit(detail::position(p, durPosN, durPosD));
}

inline void Writer::chordInit(int32_t durPosN, int32_t durPosD) {
  using pieces::field;
  strays();
  char* p = field(out_.reserve(32 + 2 * detail::kNum), "{\"event\":\"chord\",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  out_.commit(pieces::lit(p, "]}\n"));
}

inline void Writer::seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                                   int32_t durPosN, int32_t durPosD) {
  strays();
  char* p = pieces::field(out_.reserve(80 + 6 * detail::kNum),
                          "{\"event\":\"chordEnd\",\"voices\":", voices);
  out_.commit(detail::timing(p, durN, durD, dots, durPosN, durPosD));
}

inline void Writer::tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
                           int32_t beforeDurPosD) {
  using pieces::field;
  strays();
  char* p = tagno_.again(
      pieces::lit(out_.reserve(64 + 5 * detail::kNum), "{\"event\":\"tagEnd\",\"tagno\":"), tagno);
  p = field(p, ",\"pos\":[", durPosN);
  p = field(p, ",", durPosD);
  p = field(p, "],\"before\":[", beforeDurPosN);
  p = field(p, ",", beforeDurPosD);
  out_.commit(pieces::lit(p, "]}\n"));
}

}  // namespace jsonl

#endif  // TAV_FORMATS_JSONL_H
