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

  // One object per event.
  void segmInit();
  void segmExit();
  void seqInit();
  void seqExit();
  void seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                     int16_t dots, int32_t durPosN, int32_t durPosD);
  void chordInit(int32_t durPosN, int32_t durPosD);
  void chordInitVoice();
  void seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                      int32_t durPosN, int32_t durPosD);
  void tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD);
  void tagAdd(int32_t tagno, const tav_arg* args, int16_t nargs);
  void tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
              int32_t beforeDurPosD);
  void parseError(const tav_error& e);

  // Bytes that the scanner passes through unread from inside an argument list. They are held
  // and written as a {"event":"stray","text":...} object before the next object; a run longer
  // than kStrayPiece bytes becomes several such objects, so that memory stays bounded.
  static constexpr std::size_t kStrayPiece = 1 << 16;
  void stray(const char* bytes, std::size_t n);

  // Writes the stray bytes held, before the output is flushed without an end object.
  void finish() { strays(); }

 private:
  // Stray bytes go out before the object that follows them.
  void strays() {
    if (pendingLen_) writePending();
  }
  void writePending();
  template <std::size_t N>
  void fixed(const char (&object)[N]);

  trace::Sink& out_;
  char* pending_ = nullptr;  // kStrayPiece bytes, allocated at the first stray byte
  std::size_t pendingLen_ = 0;
};

// The pieces, for tests and for other writers: a JSON string of the bytes s[0..n) and a
// JSON value of a real, appended at p; each returns the end of what it wrote. The room
// needed is at most 6 * n + 2 bytes for a string and kMaxReal for a real.
constexpr std::size_t kMaxReal = 32;
char* putString(char* p, const char* s, std::size_t n);
char* putReal(char* p, double d);

}  // namespace jsonl

#endif  // TAV_FORMATS_JSONL_H
