// trace.cpp - the trace lines, formatted by hand: the same bytes as the formatted-output
// conversions %i, %li, %f, %s and %c would give, at a fraction of their cost.
#include "trace.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "tav/reader.h"

namespace trace {

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::size_t kNumber = 11;  // the longest integer: "-2147483648"
constexpr std::size_t kReal = 330;   // the longest %f: the largest double has 309 digits

// Two decimal digits of v, below 100.
inline char* putPair(char* p, uint32_t v) {
  std::memcpy(p, kPairs + 2 * v, 2);
  return p + 2;
}

// Decimal digits of v, below 10000, without leading zeros.
inline char* putSmall(char* p, uint32_t v) {
  if (v < 10) {
    *p = static_cast<char>('0' + v);
    return p + 1;
  }
  if (v < 100) return putPair(p, v);
  uint32_t hi = v / 100;
  if (hi < 10)
    *p++ = static_cast<char>('0' + hi);
  else
    p = putPair(p, hi);
  return putPair(p, v - hi * 100);
}

// Exactly four decimal digits of v, below 10000.
inline char* putFour(char* p, uint32_t v) {
  uint32_t hi = v / 100;
  return putPair(putPair(p, hi), v - hi * 100);
}

// Decimal digits of u: the values of a trace are mostly small, so small values take the
// shortest way.
inline char* putUnsigned(char* p, uint32_t u) {
  if (u < 10000) return putSmall(p, u);
  if (u < 100000000) {
    uint32_t hi = u / 10000;
    return putFour(putSmall(p, hi), u - hi * 10000);
  }
  uint32_t top = u / 100000000;  // at most 42
  uint32_t rest = u - top * 100000000;
  uint32_t mid = rest / 10000;
  return putFour(putFour(putSmall(p, top), mid), rest - mid * 10000);
}

// The pieces of a line. Each takes the write position and returns the next one; the position
// is a plain local of the caller, so the stores into the line cannot make it reload it.
template <std::size_t N>
inline char* lit(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// As %i and %li print a value: decimal, with a minus sign when negative.
inline char* num(char* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  if (v < 0) {
    *p++ = '-';
    u = 0u - u;
  }
  return putUnsigned(p, u);
}

inline char* str(char* p, const char* s, std::size_t n) {
  std::memcpy(p, s, n);
  return p + n;
}

// Fixed-point with six decimals, exactly as %f; reals are rare.
inline char* real(char* p, double d) { return p + std::snprintf(p, kReal, "%f", d); }

// One trace line, built in place and handed to the stream in one piece. The constructor is
// told an upper bound of the line's length; the line is then written straight into the
// stream's own buffer when that has room (the way putc_unlocked writes), otherwise into a
// local buffer, or a heap block for very long strings, and passed on with one write.
class Line {
 public:
  Line(std::FILE* out, std::size_t bound) : out_(out) {
#if defined(__GLIBC__)
    if (static_cast<std::size_t>(out->_IO_write_end - out->_IO_write_ptr) >= bound) {
      start_ = out->_IO_write_ptr;
      direct_ = true;
      return;
    }
#endif
    start_ = bound <= sizeof local_ ? local_ : static_cast<char*>(std::malloc(bound));
    if (!start_) yy_fatalOutput();
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Where the line's bytes go.
  char* begin() const { return start_; }

  // The line ends before end.
  void commit(char* end) {
#if defined(__GLIBC__)
    if (direct_) {
      out_->_IO_write_ptr = end;
      return;
    }
    fwrite_unlocked(start_, 1, static_cast<std::size_t>(end - start_), out_);
#else
    std::fwrite(start_, 1, static_cast<std::size_t>(end - start_), out_);
#endif
    if (start_ != local_) std::free(start_);
  }

 private:
  // No memory for a line of a very long string: the trace cannot go on.
  [[noreturn]] static void yy_fatalOutput() {
    std::fflush(stdout);
    std::fputs("out of dynamic memory for a trace line\n", stderr);
    std::exit(1);
  }

  std::FILE* out_;
  char* start_;
  bool direct_ = false;
  char local_[512];
};

// Lengths of strings as they go into a line's bound.
inline std::size_t len(const char* s) { return s ? std::strlen(s) : 0; }

// A line without values.
template <std::size_t N>
void emit(std::FILE* out, const char (&s)[N]) {
  Line line(out, N);
  line.commit(lit(line.begin(), s));
}

}  // namespace

void segmInit(std::FILE* out) { emit(out, "na_segmInit()\n"); }
void segmExit(std::FILE* out) { emit(out, "na_segmExit()\n"); }
void seqInit(std::FILE* out) { emit(out, "na_seqInit()\n"); }
void seqExit(std::FILE* out) { emit(out, "na_seqExit()\n"); }

void seqAppendNote(std::FILE* out, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                   int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD) {
  Line line(out, 72 + 8 * kNumber);
  char* p = lit(line.begin(), "na_seqAppendNote(pc=");
  p = num(lit(num(lit(num(p, pc), ",oct="), oct), ",acc="), acc);
  p = num(lit(num(lit(num(lit(p, ", durN="), durN), ",durD="), durD), ",dots="), dots);
  p = num(lit(num(lit(p, ", durPosN="), durPosN), ",durPosD="), durPosD);
  line.commit(lit(p, ")\n"));
}

void chordInit(std::FILE* out, int32_t durPosN, int32_t durPosD) {
  Line line(out, 32 + 2 * kNumber);
  char* p = num(lit(line.begin(), "na_chordInit(durPosN="), durPosN);
  line.commit(lit(num(lit(p, ",durPosD="), durPosD), ")\n"));
}

void chordInitVoice(std::FILE* out) { emit(out, "na_chordInitVoice()\n"); }

void seqAppendChord(std::FILE* out, int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                    int32_t durPosN, int32_t durPosD) {
  Line line(out, 72 + 6 * kNumber);
  char* p = num(lit(line.begin(), "na_seqAppendChord(voices="), voices);
  p = num(lit(num(lit(num(lit(p, ", durN="), durN), ",durD="), durD), ", dots="), dots);
  p = num(lit(num(lit(p, ", durPosN="), durPosN), ",durPosD="), durPosD);
  line.commit(lit(p, ")\n"));
}

void tagStart(std::FILE* out, const char* s, int32_t no, int32_t tagno, int32_t durPosN,
              int32_t durPosD) {
  std::size_t n = len(s);
  Line line(out, 64 + 4 * kNumber + n);
  char* p = str(lit(line.begin(), "na_tagStart(s=\""), s, n);
  p = num(lit(num(lit(p, "\",no="), no), ",tagno="), tagno);
  p = num(lit(num(lit(p, ", durPosN="), durPosN), ",durPosD="), durPosD);
  line.commit(lit(p, ")\n"));
}

namespace {

// The arguments of a tag from an array of argument records, answering as the existing
// interface's getters do.
struct Records {
  const tav_arg* args;
  int16_t count;
  const tav_arg* at(int16_t n) const { return n >= 1 && n <= count ? &args[n - 1] : nullptr; }
  char type(int16_t n) const { return at(n) ? at(n)->type : '-'; }
  const char* name(int16_t n) const { return at(n) ? at(n)->name : nullptr; }
  int32_t integer(int16_t n) const { return at(n) ? at(n)->int_value : 0; }
  double real(int16_t n) const { return at(n) ? at(n)->float_value : 0.0; }
  const char* unit(int16_t n) const { return at(n) ? at(n)->unit : nullptr; }
  const char* text(int16_t n) const {
    return at(n) ? (at(n)->string_value ? at(n)->string_value : "") : nullptr;
  }
};

template <class Args>
void listing(std::FILE* out, int32_t tagno, int16_t nargs, const Args& args) {
  {
    Line line(out, 48 + 2 * kNumber);
    char* p = num(lit(num(lit(line.begin(), "na_tagAdd(tagno="), tagno), ", nargs="), nargs);
    p = lit(p, ")\n");
    if (nargs > 0) p = lit(p, "  tag parameters:\n");
    line.commit(p);
  }
  for (int16_t n = 1; n > 0 && n <= nargs; ++n) {
    const char* name = args.name(n);
    std::size_t nameLen = len(name);
    char type = args.type(n);
    const char* value = type == 'i' || type == 'f' ? args.unit(n)
                        : type == 's'              ? args.text(n)
                                                   : nullptr;
    std::size_t valueLen = len(value);
    Line line(out, 96 + 4 * kNumber + kReal + nameLen + valueLen);
    char* p = num(lit(line.begin(), "  #"), n);
    p = lit(str(lit(num(lit(p, ": na_getTagArgName("), n), ")=\""), name, nameLen), "\"  ");
    switch (type) {
      case 'i':
        p = num(lit(num(lit(p, "na_getTagArgInt("), n), ")="), args.integer(n));
        p = str(lit(num(lit(p, ", na_getTagArgUnit("), n), ")=\""), value, valueLen);
        break;
      case 'f':
        p = real(lit(num(lit(p, "na_getTagArgFloat("), n), ")="), args.real(n));
        p = str(lit(num(lit(p, ", na_getTagArgUnit("), n), ")=\""), value, valueLen);
        break;
      case 's':
        p = str(lit(num(lit(p, "na_getTagArgString("), n), ")=\""), value, valueLen);
        break;
      default:  // the type letter is read again for the report
        p = num(lit(p, "    invalid tag arg type!! na_getTagArgType("), n);
        *p++ = ')';
        *p++ = '=';
        *p++ = args.type(n);
        line.commit(lit(p, "\n"));
        continue;
    }
    line.commit(lit(p, "\"\n"));
  }
}

}  // namespace

void tagAdd(std::FILE* out, int32_t tagno, const tav_arg* args, int16_t nargs) {
  listing(out, tagno, nargs, Records{args, nargs});
}

void tagEnd(std::FILE* out, int32_t tagno, int32_t durPosN, int32_t durPosD,
            int32_t beforeDurPosN, int32_t beforeDurPosD) {
  Line line(out, 80 + 5 * kNumber);
  char* p = num(lit(line.begin(), "na_tagEnd(tagno="), tagno);
  p = num(lit(num(lit(p, ", durPosN="), durPosN), ",durPosD="), durPosD);
  p = num(lit(num(lit(p, ", beforeDurPosN="), beforeDurPosN), ",beforeDurPosD="), beforeDurPosD);
  line.commit(lit(p, ")\n"));
}

void parseError(std::FILE* out, int32_t lnr, int32_t cnr, const char* msg) {
  std::size_t n = len(msg);
  Line line(out, 32 + 2 * kNumber + n);
  char* p = num(lit(str(lit(line.begin(), "\nERROR: "), msg, n), " (line "), lnr);
  line.commit(lit(num(lit(p, ", char "), cnr), ")\n"));
}

void tagIntArg(std::FILE* out, int32_t n) {
  Line line(out, 24 + kNumber);
  line.commit(lit(num(lit(line.begin(), "na_tagIntArg(n="), n), ")\n"));
}

void tagFloatArg(std::FILE* out, double r) {
  Line line(out, 24 + kReal);
  line.commit(lit(real(lit(line.begin(), "na_tagIntArg(r="), r), ")\n"));
}

void tagStrArg(std::FILE* out, const char* s) {
  std::size_t n = len(s);
  Line line(out, 24 + n);
  line.commit(lit(str(lit(line.begin(), "na_tagStrArg(s=\""), s, n), "\")\n"));
}

void bufferOutput(std::FILE* out) {
  if (!isatty(fileno(out))) std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
}

}  // namespace trace
