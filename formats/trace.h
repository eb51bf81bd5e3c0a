// trace.h - the trace lines of tv-na, one per callback, formatted into a caller's buffer.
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
// void commit(char* end), the line ends before end: a Sink (sink.h).
#ifndef TAV_FORMATS_TRACE_H
#define TAV_FORMATS_TRACE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pieces.h"
#include "sink.h"
#include "tav/reader.h"

namespace trace {

using pieces::kIntMax;
using pieces::kRealMax;
using pieces::kSlack;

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
inline char* tagEnd(char* p, int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
                    int32_t beforeDurPosD);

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

namespace detail = pieces;  // the numbers and strings of every line

// ", durN=N,durD=D": a written duration, as the note and chord lines have it.
inline char* duration(char* p, int32_t durN, int32_t durD) {
  return detail::field(detail::field(p, ", durN=", durN), ",durD=", durD);
}

// ", durPosN=N,durPosD=D": a position, as the note, chord and tag lines have it.
inline char* position(char* p, int32_t durPosN, int32_t durPosD) {
  return detail::field(detail::field(p, ", durPosN=", durPosN), ",durPosD=", durPosD);
}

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
  p = duration(p, durN, durD);
  p = field(p, ",dots=", dots);
  return detail::lit(position(p, durPosN, durPosD), ")\n");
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
  p = duration(p, durN, durD);
  p = field(p, ", dots=", dots);
  return detail::lit(position(p, durPosN, durPosD), ")\n");
}

inline char* tagStart(char* p, std::string_view s, int32_t no, int32_t tagno, int32_t durPosN,
                      int32_t durPosD) {
  using detail::field;
  p = detail::str(detail::lit(p, "na_tagStart(s=\""), s);
  p = field(p, "\",no=", no);
  p = field(p, ",tagno=", tagno);
  return detail::lit(position(p, durPosN, durPosD), ")\n");
}

inline char* tagEnd(char* p, int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
                    int32_t beforeDurPosD) {
  using detail::field;
  p = position(field(p, "na_tagEnd(tagno=", tagno), durPosN, durPosD);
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

// --- Lines that copy what the lines before them wrote.
//
// A trace repeats itself: a note mostly has the duration of the note before it, the three
// lines of a tag print one tag number, and each tag's number is the last one's plus one. A
// Recent keeps those parts as the last lines wrote them, and the formatters that take one
// copy them where the values are the same instead of writing them again. The bytes are those
// of the formatters above, and so are the bounds. One Recent serves one output and must see
// its lines in order.

// "pc=P,oct=O,acc=A" for the usual values, one entry each: pitch classes from -2 (empty) to
// 13, octaves from -4 to 11 and accidentals from -4 to 3, the entry of (pc, oct, acc) at
// (pc + 2) + 16 * (oct + 4) + 256 * (acc + 4).
struct PitchText {
  char text[19];  // "pc=-2,oct=-4,acc=-4", the longest
  uint8_t length;
};

constexpr int kPitchPcMin = -2, kPitchOctMin = -4, kPitchAccMin = -4;

struct PitchTable {
  PitchText entry[16 * 16 * 8];
};

constexpr char* pitchNumber(char* p, int v) {
  if (v < 0) {
    *p++ = '-';
    v = -v;
  }
  if (v >= 10) *p++ = static_cast<char>('0' + v / 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

constexpr PitchTable pitchTable() {
  PitchTable t{};
  for (int i = 0; i < 16 * 16 * 8; ++i) {
    PitchText& e = t.entry[i];
    char* p = e.text;
    const char* const parts[] = {"pc=", ",oct=", ",acc="};
    const int values[] = {i % 16 + kPitchPcMin, i / 16 % 16 + kPitchOctMin, i / 256 + kPitchAccMin};
    for (int k = 0; k < 3; ++k) {
      for (const char* c = parts[k]; *c; ++c) *p++ = *c;
      p = pitchNumber(p, values[k]);
    }
    e.length = static_cast<uint8_t>(p - e.text);
  }
  return t;
}

inline constexpr PitchTable kPitches = pitchTable();

// Whether (pc, oct, acc) has an entry in the table, and the entry.
inline bool pitchInTable(int16_t pc, int16_t oct, int16_t acc) {
  const uint32_t a = static_cast<uint32_t>(pc - kPitchPcMin);
  const uint32_t o = static_cast<uint32_t>(oct - kPitchOctMin);
  const uint32_t c = static_cast<uint32_t>(acc - kPitchAccMin);
  return (a | o | (c << 1)) < 16u;  // a < 16, o < 16 and c < 8
}
inline const PitchText& pitchEntry(int16_t pc, int16_t oct, int16_t acc) {
  const uint32_t a = static_cast<uint32_t>(pc - kPitchPcMin);
  const uint32_t o = static_cast<uint32_t>(oct - kPitchOctMin);
  const uint32_t c = static_cast<uint32_t>(acc - kPitchAccMin);
  return kPitches.entry[a | o << 4 | c << 8];
}

class Recent {
 public:
  // Whether the duration part of a note line, ", durN=N,durD=D,dots=T", is the one kept; the
  // part kept; and the part of a new duration, which is then the one kept if it fits.
  bool sameDuration(int32_t durN, int32_t durD, int16_t dots) const {
    return duration_.holds(durN, durD, dots);
  }
  char* duration(char* p) const { return duration_.copy(p); }
  char* newDuration(char* p, int32_t durN, int32_t durD, int16_t dots);

  // The number of a tag as its first line prints it, and as its other lines print it.
  char* startTagno(char* p, int32_t tagno) { return tagno_.start(p, tagno); }
  // Whether the number of a tag that starts is the last one's stepped, and that number.
  bool stepsTagno(int32_t tagno) const { return tagno_.steps(tagno); }
  char* stepTagno(char* p, int32_t tagno) { return tagno_.step(p, tagno); }
  char* tagno(char* p, int32_t tagno) const { return tagno_.again(p, tagno); }
  // Whether a tag number is the one kept, and the number kept.
  bool sameTagno(int32_t tagno) const { return tagno_.holds(tagno); }
  char* tagno(char* p) const { return tagno_.copy(p); }

 private:
  pieces::DurationPart duration_;
  pieces::TagNumber tagno_;
};

// The note lines whose pitch is outside the table, and the rest of a line from the duration
// part on when that part is not the one kept: out of the way of the usual line, which is
// then written without a call.
char* seqAppendNoteFields(char* p, Recent& r, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                          int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD);
char* seqAppendNoteNewDuration(char* p, Recent& r, int32_t durN, int32_t durD, int16_t dots,
                               int32_t durPosN, int32_t durPosD);

inline char* seqAppendNote(char* p, Recent& r, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                           int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD) {
  if (__builtin_expect(!pitchInTable(pc, oct, acc), 0))
    return seqAppendNoteFields(p, r, pc, oct, acc, durN, durD, dots, durPosN, durPosD);
  p = detail::lit(p, "na_seqAppendNote(");
  const PitchText& e = pitchEntry(pc, oct, acc);
  std::memcpy(p, &e, sizeof e);
  p += e.length;
  if (__builtin_expect(!r.sameDuration(durN, durD, dots), 0))
    return seqAppendNoteNewDuration(p, r, durN, durD, dots, durPosN, durPosD);
  return detail::lit(position(r.duration(p), durPosN, durPosD), ")\n");
}

// The note line in steps, for a caller that ends in a jump to the step that is not the usual
// one, keeping few values alive: the pitch from the table (when pitchInTable), the duration
// part kept (when Recent::sameDuration), and the position of two numbers of the small table
// with the end of the line (when smallPosition). The bytes are those of seqAppendNote.
inline char* notePitch(char* p, int16_t pc, int16_t oct, int16_t acc) {
  p = detail::lit(p, "na_seqAppendNote(");
  const PitchText& e = pitchEntry(pc, oct, acc);
  std::memcpy(p, &e, sizeof e);
  return p + e.length;
}

inline bool smallPosition(int32_t durPosN, int32_t durPosD) {
  return static_cast<uint32_t>(durPosN) + detail::kBias < 2 * detail::kBias + 1 &&
         static_cast<uint32_t>(durPosD) + detail::kBias < 2 * detail::kBias + 1;
}

inline char* smallPositionEnd(char* p, int32_t durPosN, int32_t durPosD) {
  p = detail::small(detail::lit(p, ", durPosN="), static_cast<uint32_t>(durPosN) + detail::kBias);
  p = detail::small(detail::lit(p, ",durPosD="), static_cast<uint32_t>(durPosD) + detail::kBias);
  return detail::lit(p, ")\n");
}

// The position of any two numbers and the end of the line.
inline char* positionEnd(char* p, int32_t durPosN, int32_t durPosD) {
  return detail::lit(position(p, durPosN, durPosD), ")\n");
}

inline char* tagStart(char* p, Recent& r, std::string_view s, int32_t no, int32_t tagno,
                      int32_t durPosN, int32_t durPosD) {
  p = detail::str(detail::lit(p, "na_tagStart(s=\""), s);
  // Most tags have no number after a colon.
  p = no == 0 ? detail::lit(p, "\",no=0,tagno=")
              : detail::lit(detail::field(p, "\",no=", no), ",tagno=");
  p = r.startTagno(p, tagno);
  return detail::lit(position(p, durPosN, durPosD), ")\n");
}

// The usual start of a tag: a name of at most kShortName bytes, no number after a colon, its
// number the last one's stepped, its position two numbers of the small table. A caller tests
// that first and then writes the line with usualTagStartLine, without a call; the other lines
// go to tagStart. The bytes are those of tagStart.
constexpr std::size_t kShortName = 16;  // the longest name copied without a call

// The length of a name when it is short, counted without a call; else kShortName + 1.
inline std::size_t shortLength(const char* s) {
  for (std::size_t i = 0; i <= kShortName; ++i)
    if (s[i] == '\0') return i;
  return kShortName + 1;
}

inline bool usualTagStart(const Recent& r, std::size_t nameLength, int32_t no, int32_t tagno,
                          int32_t durPosN, int32_t durPosD) {
  return nameLength <= kShortName && no == 0 && r.stepsTagno(tagno) &&
         smallPosition(durPosN, durPosD);
}

inline char* usualTagStartLine(char* p, Recent& r, std::string_view s, int32_t tagno,
                               int32_t durPosN, int32_t durPosD) {
  p = detail::str(detail::lit(p, "na_tagStart(s=\""), s);
  p = r.stepTagno(detail::lit(p, "\",no=0,tagno="), tagno);
  return smallPositionEnd(p, durPosN, durPosD);
}

inline char* tagEnd(char* p, const Recent& r, int32_t tagno, int32_t durPosN, int32_t durPosD,
                    int32_t beforeDurPosN, int32_t beforeDurPosD) {
  using detail::field;
  p = position(r.tagno(detail::lit(p, "na_tagEnd(tagno="), tagno), durPosN, durPosD);
  p = field(p, ", beforeDurPosN=", beforeDurPosN);
  p = field(p, ",beforeDurPosD=", beforeDurPosD);
  return detail::lit(p, ")\n");
}

// The usual end of a tag: its number the one kept and the four numbers of its positions in
// the small table. A caller tests that first and then writes the line with usualTagEndLine,
// without a branch or a call; the other lines go to tagEnd. The bytes are those of tagEnd.
inline bool usualTagEnd(const Recent& r, int32_t tagno, int32_t durPosN, int32_t durPosD,
                        int32_t beforeDurPosN, int32_t beforeDurPosD) {
  constexpr uint32_t kEntries = 2 * detail::kBias + 1;
  return r.sameTagno(tagno) && static_cast<uint32_t>(durPosN) + detail::kBias < kEntries &&
         static_cast<uint32_t>(durPosD) + detail::kBias < kEntries &&
         static_cast<uint32_t>(beforeDurPosN) + detail::kBias < kEntries &&
         static_cast<uint32_t>(beforeDurPosD) + detail::kBias < kEntries;
}

inline char* usualTagEndLine(char* p, const Recent& r, int32_t durPosN, int32_t durPosD,
                             int32_t beforeDurPosN, int32_t beforeDurPosD) {
  using detail::kBias;
  using detail::lit;
  using detail::small;
  p = r.tagno(lit(p, "na_tagEnd(tagno="));
  p = small(lit(p, ", durPosN="), static_cast<uint32_t>(durPosN) + kBias);
  p = small(lit(p, ",durPosD="), static_cast<uint32_t>(durPosD) + kBias);
  p = small(lit(p, ", beforeDurPosN="), static_cast<uint32_t>(beforeDurPosN) + kBias);
  p = small(lit(p, ",beforeDurPosD="), static_cast<uint32_t>(beforeDurPosD) + kBias);
  return lit(p, ")\n");
}

inline char* tagAddHead(char* p, const Recent& r, int32_t tagno, int16_t nargs) {
  p = r.tagno(detail::lit(p, "na_tagAdd(tagno="), tagno);
  if (nargs == 0) return detail::lit(p, ", nargs=0)\n");
  p = detail::lit(detail::field(p, ", nargs=", nargs), ")\n");
  return nargs > 0 ? detail::lit(p, "  tag parameters:\n") : p;
}

template <class Out, class Args>
void tagAdd(Out& out, const Recent& r, int32_t tagno, int16_t nargs, const Args& args) {
  out.commit(tagAddHead(out.reserve(kTagAddHeadMax), r, tagno, nargs));
  if (nargs > 0) argLines(out, nargs, args);
}

}  // namespace trace

#endif  // TAV_FORMATS_TRACE_H
