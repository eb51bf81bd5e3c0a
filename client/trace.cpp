// trace.cpp - the trace lines, formatted by hand: the same bytes as the formatted-output
// conversions %i, %li, %f, %s and %c would give, at a fraction of their cost.
#include "trace.h"

#include <unistd.h>

#include <charconv>
#include <cstring>

#include "tav/natavro.h"

namespace trace {

namespace {

#if defined(__GLIBC__)
// The trace is written from one thread; the stream's lock would only cost time.
inline void put(const char* s, std::size_t n, std::FILE* out) { fwrite_unlocked(s, 1, n, out); }
#else
inline void put(const char* s, std::size_t n, std::FILE* out) { std::fwrite(s, 1, n, out); }
#endif

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of v, with a minus sign when negative (as %i and %li print them).
inline char* putInt(char* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  if (v < 0) {
    *p++ = '-';
    u = 0u - u;
  }
  if (u < 10) {
    *p++ = static_cast<char>('0' + u);
    return p;
  }
  if (u < 100) {
    std::memcpy(p, kPairs + 2 * u, 2);
    return p + 2;
  }
  return std::to_chars(p, p + 10, u).ptr;
}

// One trace line under construction. Pieces are copied into a local buffer that is written
// to the stream in one call; a string longer than the room left goes out directly.
class Line {
 public:
  explicit Line(std::FILE* out) : out_(out), p_(buf_) {}
  ~Line() { flush(); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  template <std::size_t N>
  Line& lit(const char (&s)[N]) {
    reserve(N);
    std::memcpy(p_, s, N - 1);
    p_ += N - 1;
    return *this;
  }
  Line& num(int32_t v) {
    reserve(kMaxNumber);
    p_ = putInt(p_, v);
    return *this;
  }
  Line& str(const char* s) {
    std::size_t n = std::strlen(s);
    if (n > static_cast<std::size_t>(buf_ + sizeof buf_ - p_)) {
      flush();
      put(s, n, out_);
    } else {
      std::memcpy(p_, s, n);
      p_ += n;
    }
    return *this;
  }
  Line& chr(char c) {
    reserve(1);
    *p_++ = c;
    return *this;
  }
  // Fixed-point with six decimals, exactly as %f: rare enough to leave to the library.
  Line& real(double d) {
    char tmp[kMaxReal];
    int n = std::snprintf(tmp, sizeof tmp, "%f", d);
    reserve(static_cast<std::size_t>(n));
    std::memcpy(p_, tmp, static_cast<std::size_t>(n));
    p_ += n;
    return *this;
  }

 private:
  static constexpr std::size_t kMaxNumber = 11;  // "-2147483648"
  static constexpr std::size_t kMaxReal = 330;   // the largest double has 309 integer digits

  void reserve(std::size_t n) {
    if (static_cast<std::size_t>(buf_ + sizeof buf_ - p_) < n) flush();
  }
  void flush() {
    if (p_ != buf_) put(buf_, static_cast<std::size_t>(p_ - buf_), out_);
    p_ = buf_;
  }

  std::FILE* out_;
  char* p_;
  char buf_[512];
};

}  // namespace

void segmInit(std::FILE* out) { put("na_segmInit()\n", 14, out); }
void segmExit(std::FILE* out) { put("na_segmExit()\n", 14, out); }
void seqInit(std::FILE* out) { put("na_seqInit()\n", 13, out); }
void seqExit(std::FILE* out) { put("na_seqExit()\n", 13, out); }

void seqAppendNote(std::FILE* out, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                   int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD) {
  Line(out)
      .lit("na_seqAppendNote(pc=").num(pc).lit(",oct=").num(oct).lit(",acc=").num(acc)
      .lit(", durN=").num(durN).lit(",durD=").num(durD).lit(",dots=").num(dots)
      .lit(", durPosN=").num(durPosN).lit(",durPosD=").num(durPosD).lit(")\n");
}

void chordInit(std::FILE* out, int32_t durPosN, int32_t durPosD) {
  Line(out).lit("na_chordInit(durPosN=").num(durPosN).lit(",durPosD=").num(durPosD).lit(")\n");
}

void chordInitVoice(std::FILE* out) { put("na_chordInitVoice()\n", 20, out); }

void seqAppendChord(std::FILE* out, int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                    int32_t durPosN, int32_t durPosD) {
  Line(out)
      .lit("na_seqAppendChord(voices=").num(voices).lit(", durN=").num(durN)
      .lit(",durD=").num(durD).lit(", dots=").num(dots).lit(", durPosN=").num(durPosN)
      .lit(",durPosD=").num(durPosD).lit(")\n");
}

void tagStart(std::FILE* out, const char* s, int32_t no, int32_t tagno, int32_t durPosN,
              int32_t durPosD) {
  Line(out)
      .lit("na_tagStart(s=\"").str(s).lit("\",no=").num(no).lit(",tagno=").num(tagno)
      .lit(", durPosN=").num(durPosN).lit(",durPosD=").num(durPosD).lit(")\n");
}

void tagAdd(std::FILE* out, int32_t tagno, int16_t nargs) {
  Line line(out);
  line.lit("na_tagAdd(tagno=").num(tagno).lit(", nargs=").num(nargs).lit(")\n");
  if (nargs <= 0) return;
  line.lit("  tag parameters:\n");
  for (int16_t n = 1; n > 0 && n <= nargs; ++n) {
    line.lit("  #").num(n).lit(": na_getTagArgName(").num(n).lit(")=\"")
        .str(na_getTagArgName(n)).lit("\"  ");
    switch (na_getTagArgType(n)) {
      case 'i':
        line.lit("na_getTagArgInt(").num(n).lit(")=").num(na_getTagArgInt(n))
            .lit(", na_getTagArgUnit(").num(n).lit(")=\"").str(na_getTagArgUnit(n)).lit("\"\n");
        break;
      case 'f':
        line.lit("na_getTagArgFloat(").num(n).lit(")=").real(na_getTagArgFloat(n))
            .lit(", na_getTagArgUnit(").num(n).lit(")=\"").str(na_getTagArgUnit(n)).lit("\"\n");
        break;
      case 's':
        line.lit("na_getTagArgString(").num(n).lit(")=\"").str(na_getTagArgStr(n)).lit("\"\n");
        break;
      default:
        line.lit("    invalid tag arg type!! na_getTagArgType(").num(n).lit(")=")
            .chr(na_getTagArgType(n)).lit("\n");
        break;
    }
  }
}

void tagEnd(std::FILE* out, int32_t tagno, int32_t durPosN, int32_t durPosD,
            int32_t beforeDurPosN, int32_t beforeDurPosD) {
  Line(out)
      .lit("na_tagEnd(tagno=").num(tagno).lit(", durPosN=").num(durPosN).lit(",durPosD=")
      .num(durPosD).lit(", beforeDurPosN=").num(beforeDurPosN).lit(",beforeDurPosD=")
      .num(beforeDurPosD).lit(")\n");
}

void parseError(std::FILE* out, int32_t lnr, int32_t cnr, const char* msg) {
  Line(out).lit("\nERROR: ").str(msg).lit(" (line ").num(lnr).lit(", char ").num(cnr).lit(")\n");
}

void tagIntArg(std::FILE* out, int32_t n) { Line(out).lit("na_tagIntArg(n=").num(n).lit(")\n"); }

void tagFloatArg(std::FILE* out, double r) {
  Line(out).lit("na_tagIntArg(r=").real(r).lit(")\n");
}

void tagStrArg(std::FILE* out, const char* s) {
  Line(out).lit("na_tagStrArg(s=\"").str(s).lit("\")\n");
}

void bufferOutput(std::FILE* out) {
  if (!isatty(fileno(out))) std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
}

}  // namespace trace
