// scanner.h - token codes, token values, and the state and interface of the scanner.
#ifndef TAV_SCANNER_H
#define TAV_SCANNER_H

#include <cstddef>
#include <cstdint>

#include "marks.h"
#include "run.h"
#include "tavro_input.h"

namespace tav {

// Codes of the valued tokens; character tokens are their own byte value, 0 ends the input.
enum TokenCode : int {
  ABANDON = 256,  // the parse cannot go on (stopped, or a fatal condition): no report
  NUMBER = 258,
  FLOAT = 259,
  STRING = 260,
  UNIT = 261,
  RESERVED = 262,  // part of the token set, never produced
  TAGNAME = 263,
  IDENT = 264,
  NOTENAME = 265,
  ABSDUR = 266,
};

// The value of a token: num for NUMBER and ABSDUR, and for NOTENAME the pitch class of the
// name (kUnknownNoteName when no name matches); real for FLOAT; str (a token string owned by
// whoever receives the token) for STRING, UNIT, TAGNAME and IDENT.
union TokenValue {
  int32_t num;
  double real;
  char* str;
};

// The NOTENAME value of a name that is no note name; where it stands is kept by the scanner.
constexpr int32_t kUnknownNoteName = -3;

// Start conditions.
constexpr int16_t OUTSIDE = 1;
constexpr int16_t IN_SEQUENCE = 2;
constexpr int16_t IN_ARGS = 3;
constexpr int16_t OUTSIDE_COMMENT = 4;
constexpr int16_t SEQUENCE_COMMENT = 5;
constexpr int16_t OUTSIDE_LINE_COMMENT = 6;
constexpr int16_t SEQUENCE_LINE_COMMENT = 7;

// Capacity of the scanner's buffer. A match in progress, with the bytes examined beyond it,
// may hold all of it but two bytes: so every token of up to 16381 bytes scans.
constexpr int kBufSize = 16384;
constexpr int kMatchLimit = kBufSize - 2;
// Largest block asked of the stream at once.
constexpr int kReadBlock = 8192;
// A refill keeps up to this many bytes before the match in progress, when the match is short
// enough that the block read is as large as ever: the spans of events are worked out from the
// bytes before the last token.
constexpr int kHistory = 1024;
// The storage: the buffer and two end-marker bytes.
constexpr std::size_t kStorage = static_cast<std::size_t>(kBufSize) + 2;

// Unknown note names wait here, in the order scanned, for the operation that reports them
// once the parser has taken them (at most two are ever scanned and not yet taken).
constexpr int kNoteMarks = 4;
// An unknown name is kept for its report up to this many bytes.
constexpr std::size_t kNoteNameMax = 32;

struct Scanner {
  // Counters reported with every error: line from 1, character within the line, comment depth.
  // 64-bit in the reader object's interface; the by-name interface narrows them to 32 bits.
  int64_t lnr = 1;
  int64_t cnr = 0;
  int32_t cmnt_level = 0;
  // The fast path does not count: the bytes it took since the general rules last ran, from
  // counted to pos, are added to cnr when they next run. The general rules keep counted at
  // pos, and tv_charNumber gives the count as it stands.
  const char* counted = nullptr;

  tv_input* input = nullptr;  // the stream read
  int16_t cond = OUTSIDE;     // the current start condition
  // The next call of tv_nextToken goes the general way: the first call of a parse, which
  // makes the buffer ready, and every call after the parse has ended, which abandons it.
  int16_t offFastPath = 1;

  // The input held: buf to lim, an end marker (two zero bytes) at lim; null until first needed.
  char* buf = nullptr;
  char* lim = nullptr;
  char* pos = nullptr;       // where the next match starts
  char* tokStart = nullptr;  // the start of the last token returned
  bool ended = false;        // the stream has delivered its last byte

  // Positions as people count them, for error reports.
  uint64_t bufBase = 0;    // input offset of buf[0]
  int64_t line = 1;        // line of the next byte, every line end counted
  uint64_t lineStart = 0;  // input offset where that line starts
  int64_t strLine = 1;     // where the last string that held line ends started
  uint64_t strLineStart = 0;

  // Where the last chord's "{" and the last "<" stand.
  Anchor chordOpen, argsOpen;

  // For the spans of events, noted as tokens are scanned and worked out only when asked for.
  // The name of the last note or tag scanned and the one before it: the name of the note or
  // tag being reported is one of the two, as the parser reads at most one token beyond it.
  // A pointer into the buffer, one store as the name is scanned; when a refill drops the
  // name's bytes, one of the keys instead, with where the name stands and ends kept beside.
  const char* head = nullptr;
  const char* prevHead = nullptr;
  char headKey[2] = {};
  Mark headMark[2];
  uint64_t headEnd[2] = {};
  // The last token that the general rules scanned (not the fast path, which takes at most
  // one blank before its token), and where the gap before it starts: the end of the token
  // before it. A pointer into the buffer, one store in each; the refill that drops gapFrom's
  // byte sets it to gapKey, with the offset beside.
  const char* gapTok = nullptr;
  const char* gapFrom = nullptr;
  char gapKey = 0;
  uint64_t gapFromOff = 0;
  // The last "{" or "[" outside the sequences: the segment's first token and each "[".
  Mark outsideOpen;
  // Where the line that holds buf[0] starts, for the columns of held bytes whose line began
  // before the buffer does.
  uint64_t baseLineStart = 0;

  Where noteMarks[kNoteMarks]{};
  char noteNames[kNoteMarks][kNoteNameMax + 1]{};  // the names, cut at kNoteNameMax bytes
  uint8_t noteMarkFirst = 0, noteMarkCount = 0;
};

int tv_nextToken(TokenValue* yylval, Reader* R);
// The same, giving kind(code) for the token's code: the parser's symbol kind, which the fast
// path works out where the code is known (a constant, when kind is inlined with it).
int tv_nextKind(TokenValue* yylval, Reader* R, int (*kind)(int));
// The same, with every token taken by the general rules, never by tv_nextToken's fast path; the
// tests compare the two.
int tv_lexGeneral(TokenValue* yylval, Reader* R);

// The scanner's whole state at the start of a parse of the given stream: the counters and
// positions at the first byte, in OUTSIDE, nothing open, the buffer empty (its storage, if
// any, kept for this parse).
void tv_scanReset(Reader* R, tv_input* input);
// Creates the buffer's storage; false when no memory is left.
bool tv_bufferCreate(Reader* R);
// Releases the buffer's storage, if there is one.
void tv_bufferRelease(Reader* R);

// The end of the note or tag name that starts at p, a byte held with all of the name.
const char* tv_nameEnd(const char* p);

// Where the last token returned starts.
Where tv_lastTokenWhere(const Reader* R);
// Where the oldest unknown note name not yet reported stands, taken off the queue.
Where tv_takeNoteMark(Reader* R, char* name);

// The character counter with the bytes the fast path took since the general rules last ran.
inline int64_t tv_charNumber(const Scanner& S) {
  return static_cast<int64_t>(static_cast<uint64_t>(S.cnr) +
                              static_cast<uint64_t>(S.pos - S.counted));
}

}  // namespace tav

#endif  // TAV_SCANNER_H
