// trace.h - the trace lines of the callbacks, formatted into a caller's buffer.
//
// Every formatter takes the position p where its line starts and returns the end of what it
// wrote. The caller provides the room first: at most the bound named beside the formatter,
// a constant per kind of line, plus the lengths of the strings the line holds. Formatters
// may store scratch bytes past the end they return, never past the bound. The bytes are
// those of the formatted-output conversions %i and %li (decimal, a minus sign when
// negative), %f and %lf (fixed point with six decimals), %s and %c.
//
// The formatters of the frequent lines are defined inline below, so that a callback builds
// its line in place with its arguments still in registers.
//
// An output Out for tagAdd needs two members: char* reserve(size_t n), room for n bytes, and
// void commit(char* end), the line ends before end. sink.h has two such outputs.
#ifndef TAV_TRACE_H
#define TAV_TRACE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "sink.h"
#include "tav/natavro.h"
#include "tav/reader.h"

namespace trace {

constexpr std::size_t kIntMax = 11;    // "-2147483648"
constexpr std::size_t kRealMax = 317;  // %f of -DBL_MAX: sign, 309 digits, point, six decimals
constexpr std::size_t kSlack = 8;      // a number is stored as one 8-byte word

// A string for a line: a null pointer prints as nothing.
inline std::string_view text(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// --- One line per callback.

constexpr std::size_t kSegmInitMax = 14;
inline char* segmInit(char* p);
constexpr std::size_t kSegmExitMax = 14;
inline char* segmExit(char* p);
constexpr std::size_t kSeqInitMax = 13;
inline char* seqInit(char* p);
constexpr std::size_t kSeqExitMax = 13;
inline char* seqExit(char* p);
constexpr std::size_t kChordInitVoiceMax = 20;
inline char* chordInitVoice(char* p);

constexpr std::size_t kSeqAppendNoteMax = 70 + 8 * kIntMax + kSlack;
inline char* seqAppendNote(char* p, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                           int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD);

constexpr std::size_t kChordInitMax = 32 + 2 * kIntMax + kSlack;
inline char* chordInit(char* p, int32_t durPosN, int32_t durPosD);

constexpr std::size_t kSeqAppendChordMax = 66 + 6 * kIntMax + kSlack;
inline char* seqAppendChord(char* p, int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                            int32_t durPosN, int32_t durPosD);

constexpr std::size_t tagStartMax(std::size_t nameLength) {
  return 48 + 4 * kIntMax + kSlack + nameLength;
}
inline char* tagStart(char* p, std::string_view s, int32_t no, int32_t tagno, int32_t durPosN,
                      int32_t durPosD);

// The line "na_tagEnd(...)" is formatted as one piece, though printed by two calls.
constexpr std::size_t kTagEndMax = 68 + 5 * kIntMax + kSlack;
inline char* tagEnd(char* p, int32_t tagno, int32_t durPosN, int32_t durPosD,
                    int32_t beforeDurPosN, int32_t beforeDurPosD);

constexpr std::size_t parseErrorMax(std::size_t messageLength) {
  return 24 + 2 * kIntMax + kSlack + messageLength;
}
inline char* parseError(char* p, int32_t lnr, int32_t cnr, std::string_view msg);

constexpr std::size_t kTagIntArgMax = 17 + kIntMax + kSlack;
inline char* tagIntArg(char* p, int32_t n);
constexpr std::size_t kTagFloatArgMax = 17 + kRealMax;
char* tagFloatArg(char* p, double r);
constexpr std::size_t tagStrArgMax(std::size_t length) { return 19 + length; }
inline char* tagStrArg(char* p, std::string_view s);

// --- The listing of na_tagAdd: a head, then one line per argument.

// "na_tagAdd(tagno=T, nargs=N)\n", and "  tag parameters:\n" when N > 0.
constexpr std::size_t kTagAddHeadMax = 44 + 2 * kIntMax + kSlack;
inline char* tagAddHead(char* p, int32_t tagno, int16_t nargs);

// The line of argument n: argHead, "  #n: na_getTagArgName(n)=\"name\"  ", and then by the
// type letter the value and unit, the string, or the report of an unknown letter.
constexpr std::size_t argLineMax(std::size_t nameLength, std::size_t valueLength) {
  return 72 + 4 * kIntMax + kRealMax + kSlack + nameLength + valueLength;
}
char* argHead(char* p, int16_t n, std::string_view name);
char* argInt(char* p, int16_t n, int32_t value, std::string_view unit);
char* argFloat(char* p, int16_t n, double value, std::string_view unit);
char* argString(char* p, int16_t n, std::string_view s);
char* argInvalid(char* p, int16_t n, char type);

// Argument sources: argument n of the tag, counted from 1, one field at a time.

// Through the reader's getters, each read one call of na_getTagArg*, as tv-na makes them.
struct GetterArgs {
  char type(int16_t n) const { return na_getTagArgType(n); }
  const char* name(int16_t n) const { return na_getTagArgName(n); }
  int32_t intValue(int16_t n) const { return na_getTagArgInt(n); }
  double floatValue(int16_t n) const { return na_getTagArgFloat(n); }
  const char* unit(int16_t n) const { return na_getTagArgUnit(n); }
  const char* string(int16_t n) const { return na_getTagArgStr(n); }
};

// From the records that the reader object hands to its tag_add handler, args[0] first.
struct RecordArgs {
  const tav_arg* args;
  const tav_arg& at(int16_t n) const { return args[n - 1]; }
  char type(int16_t n) const { return at(n).type; }
  const char* name(int16_t n) const { return at(n).name; }
  int32_t intValue(int16_t n) const { return at(n).int_value; }
  double floatValue(int16_t n) const { return at(n).float_value; }
  const char* unit(int16_t n) const { return at(n).unit; }
  const char* string(int16_t n) const { return at(n).string_value; }
};

// The lines of arguments 1 to nargs (nargs > 0), one reserve and commit per line. The name,
// the type letter and the unit or string are read first, for the line's bound; the number
// is read only for its own type, and for an unknown letter the letter is read again for
// the report. Kept out of line: most tags have no arguments.
template <class Out, class Args>
[[gnu::noinline]] void argLines(Out& out, int16_t nargs, const Args& args) {
  for (int i = 1; i <= nargs; ++i) {
    const int16_t n = static_cast<int16_t>(i);
    const std::string_view name = text(args.name(n));
    const char type = args.type(n);
    const std::string_view value = type == 'i' || type == 'f' ? text(args.unit(n))
                                   : type == 's'              ? text(args.string(n))
                                                              : std::string_view();
    char* p = argHead(out.reserve(argLineMax(name.size(), value.size())), n, name);
    switch (type) {
      case 'i': p = argInt(p, n, args.intValue(n), value); break;
      case 'f': p = argFloat(p, n, args.floatValue(n), value); break;
      case 's': p = argString(p, n, value); break;
      default: p = argInvalid(p, n, args.type(n)); break;
    }
    out.commit(p);
  }
}

// The whole listing of na_tagAdd.
template <class Out, class Args>
void tagAdd(Out& out, int32_t tagno, int16_t nargs, const Args& args) {
  out.commit(tagAddHead(out.reserve(kTagAddHeadMax), tagno, nargs));
  if (nargs > 0) argLines(out, nargs, args);
}

// --- Definitions of the inline formatters.

namespace detail {

// Numbers. The values of a trace are mostly below 1000 in magnitude: those are one entry
// of a table, stored as one word; longer ones are built from groups of three digits.
constexpr int32_t kSmallLimit = 1000;  // the table holds -999 to 999

struct Small {
  char text[7];    // up to four characters: "-999"
  uint8_t length;
};
static_assert(sizeof(Small) == kSlack, "a small number is stored as one word");

struct SmallTable {
  Small entry[2 * kSmallLimit - 1];  // entry[v + 999] for v
};

constexpr SmallTable smallTable() {
  SmallTable t{};
  for (int32_t v = 1 - kSmallLimit; v < kSmallLimit; ++v) {
    Small& e = t.entry[v + kSmallLimit - 1];
    int32_t u = v < 0 ? -v : v;
    const int digits = u < 10 ? 1 : u < 100 ? 2 : 3;
    const int sign = v < 0 ? 1 : 0;
    e.text[0] = '-';  // the first digit's place when v >= 0
    for (int d = sign + digits - 1; d >= sign; --d) {
      e.text[d] = static_cast<char>('0' + u % 10);
      u /= 10;
    }
    e.length = static_cast<uint8_t>(sign + digits);
  }
  return t;
}
inline constexpr SmallTable kSmall = smallTable();

// Three digits with leading zeros, 000 to 999, in four bytes each.
struct GroupTable {
  char digits[1000][4];
};

constexpr GroupTable groupTable() {
  GroupTable t{};
  for (int v = 0; v < 1000; ++v) {
    t.digits[v][0] = static_cast<char>('0' + v / 100);
    t.digits[v][1] = static_cast<char>('0' + v / 10 % 10);
    t.digits[v][2] = static_cast<char>('0' + v % 10);
  }
  return t;
}
inline constexpr GroupTable kGroups = groupTable();

// The entry of v, -999 <= v + 999 < 1999 given as index i = v + 999.
inline char* small(char* p, uint32_t i) {
  const Small& e = kSmall.entry[i];
  std::memcpy(p, &e, sizeof e);
  return p + e.length;
}

inline char* group(char* p, uint32_t v) {
  std::memcpy(p, kGroups.digits[v], 4);
  return p + 3;
}

constexpr uint32_t kBias = static_cast<uint32_t>(kSmallLimit - 1);

// Values of 1000 and more in magnitude.
inline char* large(char* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  if (v < 0) {
    *p++ = '-';
    u = 0u - u;
  }
  if (u < 1000000u) {
    const uint32_t hi = u / 1000u;
    return group(small(p, hi + kBias), u - hi * 1000u);
  }
  const uint32_t lo = u % 1000u;
  u /= 1000u;
  const uint32_t mid = u % 1000u;
  u /= 1000u;
  if (u < 1000u) return group(group(small(p, u + kBias), mid), lo);
  const uint32_t top = u / 1000u;  // at most 4
  return group(group(group(small(p, top + kBias), u - top * 1000u), mid), lo);
}

// As %i and %li print a value.
inline char* num(char* p, int32_t v) {
  const uint32_t i = static_cast<uint32_t>(v) + kBias;  // one comparison for -999..999
  return i < 2 * kBias + 1 ? small(p, i) : large(p, v);
}

template <std::size_t N>
inline char* lit(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// A literal and a number after it. A small number's end is computed from p in one step.
template <std::size_t N>
inline char* field(char* p, const char (&s)[N], int32_t v) {
  std::memcpy(p, s, N - 1);
  const uint32_t i = static_cast<uint32_t>(v) + kBias;
  if (i >= 2 * kBias + 1) return large(p + (N - 1), v);
  const Small& e = kSmall.entry[i];
  std::memcpy(p + (N - 1), &e, sizeof e);
  return p + ((N - 1) + e.length);
}

// The bytes of s. Short strings, such as tag names, are copied as two overlapping words
// without a call; no byte outside s is read.
inline char* str(char* p, std::string_view s) {
  const char* b = s.data();
  const std::size_t n = s.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(p, b, 8);
    std::memcpy(p + n - 8, b + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(p, b, 4);
    std::memcpy(p + n - 4, b + n - 4, 4);
  } else if (n > 0 && n < 4) {
    p[0] = b[0];
    p[n / 2] = b[n / 2];
    p[n - 1] = b[n - 1];
  } else if (n > 16) {
    std::memcpy(p, b, n);
  }
  return p + n;
}

// Fixed point with six decimals, exactly as %f prints it.
char* real(char* p, double d);

}  // namespace detail

inline char* segmInit(char* p) { return detail::lit(p, "na_segmInit()\n"); }
inline char* segmExit(char* p) { return detail::lit(p, "na_segmExit()\n"); }
inline char* seqInit(char* p) { return detail::lit(p, "na_seqInit()\n"); }
inline char* seqExit(char* p) { return detail::lit(p, "na_seqExit()\n"); }
inline char* chordInitVoice(char* p) { return detail::lit(p, "na_chordInitVoice()\n"); }

inline char* seqAppendNote(char* p, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                           int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD) {
  using detail::field;
  p = field(p, "na_seqAppendNote(pc=", pc);
  p = field(p, ",oct=", oct);
  p = field(p, ",acc=", acc);
  p = field(p, ", durN=", durN);
  p = field(p, ",durD=", durD);
  p = field(p, ",dots=", dots);
  p = field(p, ", durPosN=", durPosN);
  p = field(p, ",durPosD=", durPosD);
  return detail::lit(p, ")\n");
}

inline char* chordInit(char* p, int32_t durPosN, int32_t durPosD) {
  using detail::field;
  p = field(p, "na_chordInit(durPosN=", durPosN);
  p = field(p, ",durPosD=", durPosD);
  return detail::lit(p, ")\n");
}

inline char* seqAppendChord(char* p, int16_t voices, int32_t durN, int32_t durD, int16_t dots,
                            int32_t durPosN, int32_t durPosD) {
  using detail::field;
  p = field(p, "na_seqAppendChord(voices=", voices);
  p = field(p, ", durN=", durN);
  p = field(p, ",durD=", durD);
  p = field(p, ", dots=", dots);
  p = field(p, ", durPosN=", durPosN);
  p = field(p, ",durPosD=", durPosD);
  return detail::lit(p, ")\n");
}

inline char* tagStart(char* p, std::string_view s, int32_t no, int32_t tagno, int32_t durPosN,
                      int32_t durPosD) {
  using detail::field;
  p = detail::str(detail::lit(p, "na_tagStart(s=\""), s);
  p = field(p, "\",no=", no);
  p = field(p, ",tagno=", tagno);
  p = field(p, ", durPosN=", durPosN);
  p = field(p, ",durPosD=", durPosD);
  return detail::lit(p, ")\n");
}

inline char* tagEnd(char* p, int32_t tagno, int32_t durPosN, int32_t durPosD,
                    int32_t beforeDurPosN, int32_t beforeDurPosD) {
  using detail::field;
  p = field(p, "na_tagEnd(tagno=", tagno);
  p = field(p, ", durPosN=", durPosN);
  p = field(p, ",durPosD=", durPosD);
  p = field(p, ", beforeDurPosN=", beforeDurPosN);
  p = field(p, ",beforeDurPosD=", beforeDurPosD);
  return detail::lit(p, ")\n");
}

inline char* parseError(char* p, int32_t lnr, int32_t cnr, std::string_view msg) {
  using detail::field;
  p = detail::str(detail::lit(p, "\nERROR: "), msg);
  p = field(p, " (line ", lnr);
  p = field(p, ", char ", cnr);
  return detail::lit(p, ")\n");
}

inline char* tagIntArg(char* p, int32_t n) {
  return detail::lit(detail::field(p, "na_tagIntArg(n=", n), ")\n");
}

inline char* tagStrArg(char* p, std::string_view s) {
  return detail::lit(detail::str(detail::lit(p, "na_tagStrArg(s=\""), s), "\")\n");
}

inline char* tagAddHead(char* p, int32_t tagno, int16_t nargs) {
  p = detail::field(p, "na_tagAdd(tagno=", tagno);
  p = detail::lit(detail::field(p, ", nargs=", nargs), ")\n");
  return nargs > 0 ? detail::lit(p, "  tag parameters:\n") : p;
}

}  // namespace trace

#endif  // TAV_TRACE_H
