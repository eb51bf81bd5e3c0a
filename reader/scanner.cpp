// scanner.cpp - the scanner's rules: one function per start condition, its rules in priority
// order, each taking the longest match over the bytes held in the buffer (the earlier rule on
// a tie); the buffer's end is met at one refill point (tv_refill, tv_peekByte).
#include <cstddef>
#include <cstring>

#include "buffer.h"
#include "decimal.h"
#include "wrap.h"

namespace tav {

namespace {

// --- Byte classes ----------------------------------------------------------------------------

enum : uint16_t {
  kDigit = 1,      // 0-9
  kNote = 2,       // a-z and underscore: the bytes of a note name
  kIdStart = 4,    // a letter, underscore or "$": the first byte of an identifier or tag name
  kWord = 8,       // a letter, digit or underscore
  kBlank = 16,     // space or tab
  kOutBlank = 32,  // space, tab or 0x01, skipped outside sequences
  kCmntStop = 64,  // bytes a block comment must look at: ( * line end 0x01 and the end marker
  kStray = 128,    // bytes no rule of an argument list takes but the fallback one
  kToken = 256,    // a whole token by itself in a sequence: # & * / + - { } , . : = )
};

struct ByteClasses {
  uint16_t c[256];
  constexpr void add(unsigned char b, uint16_t k) { c[b] |= k; }
  constexpr ByteClasses() : c() {
    for (unsigned char b = '0'; b <= '9'; ++b) add(b, kDigit | kWord);
    for (unsigned char b = 'a'; b <= 'z'; ++b) add(b, kNote | kIdStart | kWord);
    for (unsigned char b = 'A'; b <= 'Z'; ++b) add(b, kIdStart | kWord);
    add('_', kNote | kIdStart | kWord);
    add('$', kIdStart);
    add(' ', kBlank | kOutBlank);
    add('\t', kBlank | kOutBlank);
    add(0x01, kOutBlank | kCmntStop);
    add('(', kCmntStop);
    add('*', kCmntStop);
    add('\n', kCmntStop);
    add(0, kCmntStop);
    for (unsigned char b : "#&*/+-{},.:=)") add(b, b ? kToken : 0);
    for (int b = 0; b < 256; ++b) {
      bool taken = (c[b] & (kIdStart | kDigit)) || b == '"' || b == '+' || b == '-' || b == ',' ||
                   b == '=' || b == ' ' || b == '\t' || b == '\n' || b == '>';
      if (!taken) c[b] |= kStray;
    }
  }
};
constexpr ByteClasses kClasses;

inline uint16_t cls(char ch) { return kClasses.c[static_cast<unsigned char>(ch)]; }

// A rule's action changed the start condition: match again under the new one.
constexpr int kSwitch = -1;

// --- Counting --------------------------------------------------------------------------------

// The counters are 64-bit: no input reaches their range (and unsigned sums could not
// overflow if one did).
inline int64_t add64(int64_t a, uint64_t n) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + n);
}
inline void count(Reader* R, std::ptrdiff_t n) {
  R->scan.cnr = add64(R->scan.cnr, static_cast<uint64_t>(n));
}
// n line ends were consumed; the next line starts at next.
inline void lineEnds(Reader* R, const char* next, uint32_t n) {
  Scanner& S = R->scan;
  S.lnr = add64(S.lnr, n);
  S.cnr = 1;  // the line end counts as the first character of its line
  S.line = add64(S.line, n);
  S.lineStart = tv_offsetOf(R, next);
}
inline void lineEnd(Reader* R, const char* next) { lineEnds(R, next, 1); }

// --- Actions shared by several conditions ----------------------------------------------------

// The helpers below take the match's pointers by reference and are always inlined, so the
// pointers stay in registers instead of being kept in memory across the whole token loop.
#define TAV_INLINE [[gnu::always_inline]] inline

// The token [tok, p) is consumed; its n bytes, with the blanks before it, are counted.
TAV_INLINE int token(Reader* R, int t, char* tok, char* p, std::ptrdiff_t n) {
  count(R, n);
  R->scan.tokStart = tok;
  R->scan.pos = p;
  R->scan.counted = p;
  return t;
}

// The same on the fast path, which leaves the count to the general rules (Scanner::counted).
TAV_INLINE int fastToken(Reader* R, int t, char* tok, char* p) {
  R->scan.tokStart = tok;
  R->scan.pos = p;
  return t;
}

// The bytes the fast path took are counted: the general rules run next.
TAV_INLINE void settleCount(Reader* R) {
  Scanner& S = R->scan;
  S.cnr = tv_charNumber(S);
  S.counted = S.pos;
}

// A note or tag name starts at tok: noted for the span of its event.
TAV_INLINE void nameStarts(Reader* R, const char* tok) {
  Scanner& S = R->scan;
  S.prevHead = S.head;
  S.head = tok;
}

// Where a byte of the current line stands.
inline Mark markOf(const Reader* R, const char* p) {
  Where w = tv_whereOf(R, p);
  return Mark{w.offset, w.line, w.column};
}

// The segment's "{" or a sequence's "[" is at tok.
[[gnu::noinline]] void outsideOpens(Reader* R, const char* tok) {
  R->scan.outsideOpen = markOf(R, tok);
}

// A rule that returns no token changed the start condition; the next match starts at p.
TAV_INLINE int switchTo(Reader* R, int16_t condition, char* p) {
  R->scan.cond = condition;
  R->scan.pos = p;
  R->scan.counted = p;
  return kSwitch;
}

// No byte is left: 0 now and at every later call until the scanner starts afresh.
int endOfInput(Reader* R, char* p) { return token(R, 0, p, p, 0); }

// A byte that no other rule of OUTSIDE or IN_SEQUENCE takes: reported, then counted.
// A quote that starts no string: it opens one that is never closed.
[[gnu::noinline]] void openQuote(Reader* R, char* tok) {
  R->diag.quoteOpen = markOf(R, tok);
  R->diag.quoteUnclosed = true;
}

[[gnu::cold, gnu::noinline]] void unknownCharacter(Reader* R, char* tok) {
  Where w = tv_whereOf(R, tok);
  w.length = 1;
  w.byte = static_cast<unsigned char>(*tok);
  if (*tok == '"') openQuote(R, tok);
  tv_error(R, TAV_ERR_UNKNOWN_CHARACTER, "Unknown character", w);
  count(R, 1);
}

// A block comment begins at tok: where, for an error at an end of input inside it.
[[gnu::noinline]] void openComment(Reader* R, char* tok) { R->diag.cmntOpen = markOf(R, tok); }

// The byte at p, which no rule of OUTSIDE or IN_SEQUENCE takes: at the end of the held input
// the next block is read (false at the end of the input); any other byte, a zero byte of the
// input too, is reported as unknown and passed over.
TAV_INLINE bool otherByte(Reader* R, char*& tok, char*& p) {
  if (*p == 0 && p == R->scan.lim) return tv_refill(R, tok, p);
  ++p;
  unknownCharacter(R, tok);
  return true;
}

// A token string of the n bytes at s; null, with the parse ended, when no memory is left.
char* copyText(Reader* R, const char* s, std::size_t n) {
  char* r = tv_tokAlloc(R, n + 1);
  if (!r) {
    tv_outOfMemory(R, "out of dynamic memory in yylex()");
    return nullptr;
  }
  std::memcpy(r, s, n);
  r[n] = 0;
  return r;
}

// Names shorter than this are copied by one fixed-size move into a pooled block.
constexpr std::size_t kShortName = 16;
static_assert(kShortName < kTokSlotSize, "a pooled block holds a short name and its terminator");

// The token string of a short name [tok, end) of the buffer by one move of kShortName bytes
// into a pooled block; null, with nothing done, when the name is long or no block is free.
TAV_INLINE char* pooledName(Reader* R, const char* tok, const char* end) {
  std::size_t n = static_cast<std::size_t>(end - tok);
  if (n >= kShortName || !R->pool.freeSlots || tok + kShortName > R->scan.buf + kStorage)
    return nullptr;
  char* s = tv_tokAlloc(R, kShortName);
  std::memcpy(s, tok, kShortName);
  s[n] = 0;
  tv_tokShrink(s, kShortName, n + 1);
  return s;
}

// The token string of any name [tok, end) of the buffer; null, with the parse ended, when no
// memory is left.
TAV_INLINE char* nameText(Reader* R, const char* tok, const char* end) {
  char* s = pooledName(R, tok, end);
  return s ? s : copyText(R, tok, static_cast<std::size_t>(end - tok));
}

// The token string of the bar line's tag: the same unchanging one for every bar line, which
// nothing writes to and whose release does nothing.
constexpr char kBarText[] = {kTokStatic, '\\', 'b', 'a', 'r', 0};
inline char* barText() { return const_cast<char*>(kBarText + 1); }

// A match whose end is known without looking further still has the byte after it examined;
// a match that leaves no room for that byte in the buffer is the fatal condition.
inline void needByteAfter(Reader* R, char* tok, char* p) {
  if (p - tok >= kMatchLimit)
    tv_fatal(R, TAV_TOKEN_TOO_LONG, TAV_ERR_TOKEN_TOO_LONG,
             "fatal error - scanner input buffer overflow", tv_whereOf(R, tok));
}

// Runs of one byte class, continued across reads: q ends on the first byte outside the class.
TAV_INLINE void skipClass(Reader* R, char*& tok, char*& q, uint16_t k) {
  for (;;) {
    while (cls(*q) & k) ++q;
    if (q != R->scan.lim || !tv_refill(R, tok, q)) return;
  }
}

// A run of digits at q; its decimal value modulo 2^32.
TAV_INLINE uint32_t digits(Reader* R, char*& tok, char*& q) {
  uint32_t v = 0;
  for (;;) {
    unsigned d;
    while ((d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9) {
      v = v * 10u + d;
      ++q;
    }
    if (q != R->scan.lim || !tv_refill(R, tok, q)) return v;
  }
}

// Digits at tok: NUMBER, FLOAT, or (with suffixes, inside a sequence) ABSDUR written with
// "ms" or "s". p ends after the match; the bytes looked at beyond it are scanned again.
TAV_INLINE int number(Reader* R, char*& tok, char*& p, TokenValue* lval, bool suffixes) {
  char* q = tok;
  uint32_t v = digits(R, tok, q);
  unsigned char c = tv_peekByte(R, tok, q);
  if (suffixes && c == 'm') {
    char* r = q + 1;
    if (tv_peekByte(R, tok, r) == 's') {  // digits "ms": milliseconds
      p = r + 1;
      needByteAfter(R, tok, p);
      lval->num = tv_wrap32(v);
      return ABSDUR;
    }
    q = r - 1;
  } else if (suffixes && c == 's') {  // digits "s": seconds
    p = q + 1;
    needByteAfter(R, tok, p);
    lval->num = tv_wrap32(v * 1000u);
    return ABSDUR;
  } else if (c == '.') {  // digits "." digits: a real
    char* r = q + 1;
    if (cls(static_cast<char>(tv_peekByte(R, tok, r))) & kDigit) {
      digits(R, tok, r);
      lval->real = tv_decimalValue(tok, static_cast<std::size_t>(r - tok));
      p = r;
      return FLOAT;
    }
    q = r - 1;
  }
  p = q;
  lval->num = tv_wrap32(v);
  return NUMBER;
}

// At a double quote: the length of the longest string that starts here, or 0 when none does.
// Every double quote inside the string is directly preceded by a backslash.
TAV_INLINE std::size_t stringLength(Reader* R, char*& tok) {
  char* q = tok + 1;
  std::size_t end = 0;
  for (;;) {
    char ch = *q;
    if (ch == '"') {
      end = static_cast<std::size_t>(q + 1 - tok);
      if (q[-1] != '\\') return end;
    } else if (ch == 0 && q == R->scan.lim) {
      if (!tv_refill(R, tok, q)) return end;
      continue;
    }
    ++q;
  }
}

// The string of n bytes at tok: the bytes between its quotes, cut at a zero byte. Its line
// ends leave the reader's line counter alone, but count for the lines people see.
int stringToken(Reader* R, char* tok, std::size_t n, TokenValue* lval) {
  char* p = tok + n;
  needByteAfter(R, tok, p);
  Scanner& S = R->scan;
  const char* closing = p - 1;
  const char* nl = static_cast<const char*>(std::memchr(tok + 1, '\n', n - 2));
  if (nl) {
    S.strLine = S.line;
    S.strLineStart = S.lineStart;
  }
  for (; nl; nl = static_cast<const char*>(
                 std::memchr(nl + 1, '\n', static_cast<std::size_t>(closing - (nl + 1))))) {
    S.line = add64(S.line, 1);
    S.lineStart = tv_offsetOf(R, nl + 1);
  }
  char* s = tv_tokAlloc(R, n - 1);
  if (!s) {
    tv_outOfMemory(R, "out of dynamic memory in yylex()");
    return ABANDON;
  }
  std::memcpy(s, tok + 1, n - 2);
  s[n - 2] = 0;
  lval->str = s;
  return token(R, STRING, tok, p, static_cast<std::ptrdiff_t>(n));
}

// The unit words of an argument list; an identifier of the same length is a UNIT instead.
bool isUnit(const char* s, std::ptrdiff_t n) {
  if (n == 1) return s[0] == 'm';
  if (n != 2) return false;
  switch (s[0]) {
    case 'c': return s[1] == 'm';
    case 'm': return s[1] == 'm';
    case 'i': return s[1] == 'n';
    case 'p': return s[1] == 't' || s[1] == 'c';
    case 'h': return s[1] == 's';
    case 'r': return s[1] == 'l';
    default: return false;
  }
}

// An unknown note name is queued with where it stands, to be reported when the parser takes it.
[[gnu::noinline]] void markUnknownNote(Reader* R, char* tok, char* end) {
  Scanner& S = R->scan;
  if (S.noteMarkCount == kNoteMarks) return;  // cannot happen: the parser takes them in time
  int at = (S.noteMarkFirst + S.noteMarkCount) % kNoteMarks;
  Where w = tv_whereOf(R, tok);
  std::size_t n = static_cast<std::size_t>(end - tok);
  w.length = static_cast<int64_t>(n);
  w.byte = static_cast<unsigned char>(*tok);
  if (n > kNoteNameMax) n = kNoteNameMax;
  std::memcpy(S.noteNames[at], tok, n);
  S.noteNames[at][n] = 0;
  S.noteMarks[at] = w;
  ++S.noteMarkCount;
}

// The pitch classes of the note names of one byte, most names written, by the byte's low five
// bits: a to z are 1 to 26, the rest's underscore 31 (the bytes of a note name are no others).
constexpr int8_t kU = static_cast<int8_t>(kUnknownNoteName);
constexpr int8_t kOneByteNames[32] = {
    kU, 9,  11, 0,  2,  4,  5,  7,  11, kU, kU, kU, kU, kU, kU, kU,   // - a b c d e f g h i ... o
    kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, -1};  // p ... z, _

// The pitch class of the note name [tok, p).
TAV_INLINE int32_t noteValue(Reader* R, char* tok, char* p) {
  int32_t pc = p - tok == 1 ? kOneByteNames[*tok & 31]
                            : tv_noteName2pc(tok, static_cast<std::size_t>(p - tok));
  if (pc == kUnknownNoteName) markUnknownNote(R, tok, p);
  return pc;
}

// "(*" at tok, "(" read: whether a "*" follows, read first when the buffer ends after "(".
TAV_INLINE bool opensComment(Reader* R, char*& tok, char*& p) {
  char* q = tok + 1;
  bool star = tv_peekByte(R, tok, q) == '*';
  p = q;
  return star;
}

// --- OUTSIDE: segment braces and the commas between sequences --------------------------------

TAV_INLINE int lexOutside(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.pos;
  for (;;) {
    char* tok = p;
    switch (*p) {
      case '{':  // the segment begins
        outsideOpens(R, tok);
        return token(R, '{', tok, p + 1, 1);
      case ',':
      case '}':  // the segment's punctuation
        return token(R, static_cast<unsigned char>(*p), tok, p + 1, 1);
      case '[':  // a sequence begins
        S.cond = IN_SEQUENCE;
        outsideOpens(R, tok);
        return token(R, '[', tok, p + 1, 1);
      case '(':  // "(*" opens a block comment; a lone "(" is unknown
        if (opensComment(R, tok, p)) {
          S.cmnt_level = 1;
          openComment(R, tok);
          count(R, 2);
          return switchTo(R, OUTSIDE_COMMENT, p + 1);
        }
        unknownCharacter(R, tok);
        break;
      case ' ':
      case '\t':
      case 0x01:  // blanks
        do ++p;
        while (cls(*p) & kOutBlank);
        count(R, p - tok);
        break;
      case '\n':  // a line end
        lineEnd(R, ++p);
        break;
      case '%':  // a line comment, not counted
        return switchTo(R, OUTSIDE_LINE_COMMENT, p + 1);
      default:  // the end of the held input, or any other byte
        if (!otherByte(R, tok, p)) return endOfInput(R, p);
        break;
    }
  }
}

// --- IN_SEQUENCE: notes, rests, chords and tags ----------------------------------------------

int lexSequence(Reader* R, TokenValue* lval) {
  Scanner& S = R->scan;
  char* p = S.pos;
  for (;;) {
    char* tok = p;
    while (cls(*tok) & kBlank) ++tok;  // blanks
    count(R, tok - p);
    p = tok;
    if (cls(*p) & kToken)  // character tokens but "(" and "<"
      return token(R, static_cast<unsigned char>(*p), tok, p + 1, 1);
    switch (*p) {
      case '(':  // "(*" opens a block comment; a lone "(" is the character token
        if (opensComment(R, tok, p)) {
          S.cmnt_level = 1;
          openComment(R, tok);
          count(R, 2);
          return switchTo(R, SEQUENCE_COMMENT, p + 1);
        }
        return token(R, '(', tok, p, 1);
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9': {  // ABSDUR, NUMBER or FLOAT
        int t = number(R, tok, p, lval, true);
        return token(R, t, tok, p, p - tok);
      }
      case '<':  // an argument list begins
        S.cond = IN_ARGS;
        S.argsOpen.p = tok;
        return token(R, '<', tok, p + 1, 1);
      case '\n': {  // a line end, and those right after it
        char* q = p + 1;
        while (*q == '\n') ++q;
        lineEnds(R, q, static_cast<uint32_t>(q - p));
        p = q;
        break;
      }
      case ']':  // the sequence ends
        S.cond = OUTSIDE;
        return token(R, ']', tok, p + 1, 1);
      case '|':  // the bar line, the tag \bar, one byte of input for its name
        lval->str = barText();
        nameStarts(R, tok);
        return token(R, TAGNAME, tok, p + 1, 1);
      case '\\': {  // a tag name; a backslash before anything else is unknown
        char* q = tok + 1;
        if (cls(static_cast<char>(tv_peekByte(R, tok, q))) & kIdStart) {
          p = q + 1;
          skipClass(R, tok, p, kWord);
          if (!(lval->str = nameText(R, tok, p))) return ABANDON;
          nameStarts(R, tok);
          return token(R, TAGNAME, tok, p, p - tok);
        }
        p = q;
        unknownCharacter(R, tok);
        break;
      }
      case 'a':
      case 'b':
      case 'c':
      case 'd':
      case 'e':
      case 'f':
      case 'g':
      case 'h':
      case 'i':
      case 'j':
      case 'k':
      case 'l':
      case 'm':
      case 'n':
      case 'o':
      case 'p':
      case 'q':
      case 'r':
      case 's':
      case 't':
      case 'u':
      case 'v':
      case 'w':
      case 'x':
      case 'y':
      case 'z':
      case '_':  // a note name
        ++p;
        skipClass(R, tok, p, kNote);
        lval->num = noteValue(R, tok, p);
        nameStarts(R, tok);
        return token(R, NOTENAME, tok, p, p - tok);
      case '"': {  // a string; a quote that starts none is unknown
        if (std::size_t n = stringLength(R, tok)) return stringToken(R, tok, n, lval);
        p = tok + 1;
        unknownCharacter(R, tok);
        break;
      }
      case '%': {  // a line comment, not counted; passed over here when its line end is held
        ++p;
        auto* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(S.lim - p)));
        if (!nl) return switchTo(R, SEQUENCE_LINE_COMMENT, p);
        lineEnd(R, nl + 1);
        p = nl + 1;
        break;
      }
      default:  // the end of the held input, or any other byte
        if (!otherByte(R, tok, p)) return endOfInput(R, p);
        break;
    }
  }
}

// --- IN_ARGS: the argument list of a tag or note ---------------------------------------------

// Stray bytes [tok, p) go to the client as they stand, not counted.
[[gnu::noinline]] void stray(Reader* R, const char* tok, const char* p) {
  std::size_t n = static_cast<std::size_t>(p - tok);
  if (R->run.h.stray) {
    R->diag.strayAt = markOf(R, tok);
    R->diag.strayLength = n;
  }
  tv_notifyAs(R, SpanOf::stray, R->run.h.stray, tok, n);
}

TAV_INLINE int lexArgs(Reader* R, TokenValue* lval) {
  Scanner& S = R->scan;
  char* p = S.pos;
  for (;;) {
    char* tok = p;
    if (cls(*p) & kIdStart) {  // a unit word, or an identifier
      ++p;
      skipClass(R, tok, p, kWord);
      int t = isUnit(tok, p - tok) ? UNIT : IDENT;
      if (!(lval->str = nameText(R, tok, p))) return ABANDON;
      return token(R, t, tok, p, p - tok);
    }
    switch (*p) {
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9': {  // NUMBER or FLOAT, no suffixes
        int t = number(R, tok, p, lval, false);
        return token(R, t, tok, p, p - tok);
      }
      case '"':  // a string; a quote that starts none is stray
        if (std::size_t n = stringLength(R, tok)) return stringToken(R, tok, n, lval);
        openQuote(R, tok);
        p = tok + 1;
        stray(R, tok, p);
        break;
      case '+':
      case '-':
      case ',':
      case '=':  // character tokens
        return token(R, static_cast<unsigned char>(*p), tok, p + 1, 1);
      case ' ':
      case '\t':  // blanks
        do ++p;
        while (cls(*p) & kBlank);
        count(R, p - tok);
        break;
      case '\n':  // a line end
        lineEnd(R, ++p);
        break;
      case '>':  // the argument list ends
        S.cond = IN_SEQUENCE;
        return token(R, '>', tok, p + 1, 1);
      case 0:  // the end of the held input, or a zero byte of it
        if (p == S.lim) {
          if (!tv_refill(R, tok, p)) return endOfInput(R, p);
          break;
        }
        [[fallthrough]];
      default:  // any other byte is passed on as it stands, not counted; a run at once
        ++p;
        while (p != S.lim && (cls(*p) & kStray)) ++p;
        stray(R, tok, p);
        break;
    }
  }
}

// --- OUTSIDE_COMMENT and SEQUENCE_COMMENT: nested block comments -----------------------------

TAV_INLINE int lexComment(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.pos;
  for (;;) {
    char* tok = p;
    while (!(cls(*p) & kCmntStop)) ++p;  // plain bytes
    if (p != tok) {
      count(R, p - tok);
      tok = p;
    }
    switch (*p) {
      case '(':  // "(*" nests one level deeper
        if (opensComment(R, tok, p)) {
          ++p;
          S.cmnt_level = tv_wrapAdd(S.cmnt_level, 1);
          count(R, 2);
        } else {
          count(R, 1);
        }
        break;
      case '*': {  // "*)" closes one level
        char* q = tok + 1;
        if (tv_peekByte(R, tok, q) != ')') {
          p = q;
          count(R, 1);
          break;
        }
        p = q + 1;
        S.cmnt_level = tv_wrapAdd(S.cmnt_level, static_cast<uint32_t>(-1));
        count(R, 2);
        if (S.cmnt_level == 0)
          return switchTo(R, S.cond == OUTSIDE_COMMENT ? OUTSIDE : IN_SEQUENCE, p);
        break;
      }
      case '\n':  // a line end
        lineEnd(R, ++p);
        break;
      case 0x01:  // reported, not counted; the comment goes on
        ++p;
        tv_error(R, TAV_ERR_COMMENT_MARKER, "'*)' missing.", tv_whereOf(R, tok));
        break;
      default:  // the end of the held input, or a zero byte of it
        if (p == S.lim) {
          if (!tv_refill(R, tok, p)) return endOfInput(R, p);
          break;
        }
        ++p;
        count(R, 1);
        break;
    }
  }
}

// --- OUTSIDE_LINE_COMMENT and SEQUENCE_LINE_COMMENT: to the end of the line ------------------

TAV_INLINE int lexLineComment(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.pos;
  for (;;) {
    // Any byte but a line end, then the line end, which ends the comment.
    auto* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(S.lim - p)));
    if (nl) {
      count(R, nl - p);
      lineEnd(R, nl + 1);
      return switchTo(R, S.cond == OUTSIDE_LINE_COMMENT ? OUTSIDE : IN_SEQUENCE, nl + 1);
    }
    count(R, S.lim - p);
    char* tok = S.lim;
    p = tok;
    if (!tv_refill(R, tok, p)) return endOfInput(R, p);
  }
}

// Whether a token carries a token string.
inline bool hasString(int t) { return t == STRING || t == UNIT || t == TAGNAME || t == IDENT; }

// A token scanned after the parse had to end is not handed on: its string goes back, and
// the parser is told to abandon the parse.
[[gnu::noinline]] int abandon(Reader* R, int t, TokenValue* lval) {
  if (hasString(t)) tv_tokFree(R, lval->str);
  return ABANDON;
}

// The first call of a parse: the buffer's storage, made when the reader has none yet.
bool initialise(Reader* R) {
  Scanner& S = R->scan;
  if (!S.buf) {
    if (!tv_bufferCreate(R)) {
      tv_fatal(R, TAV_OUT_OF_MEMORY, TAV_ERR_OUT_OF_MEMORY,
               "out of dynamic memory in yy_create_buffer()", Where{0, 1, 1});
      return false;
    }
    S.pos = S.tokStart = S.lim = S.buf;
    S.counted = S.buf;
    S.buf[0] = S.buf[1] = 0;
  }
  S.offFastPath = 0;
  return true;
}

// The frequent tokens of an argument list, after at most one space and held with the byte
// after them, as lexArgs takes them: its character tokens, its end, plain numbers, unit words
// and identifiers; 0 for anything else, which lexArgs takes. Like the sequence's fast path,
// it leaves the count to the general rules.
TAV_INLINE int argsToken(Reader* R, TokenValue* lval) {
  Scanner& S = R->scan;
  char* p = S.pos;
  uint32_t blank = *p == ' ' ? 1 : 0;
  char* tok = p + blank;
  char* q = tok + 1;
  int t;
  switch (*tok) {
    case '+':
    case '-':
    case ',':
    case '=': t = static_cast<unsigned char>(*tok); break;
    case '>':  // the argument list ends
      S.cond = IN_SEQUENCE;
      t = '>';
      break;
    default: {
      if (cls(*tok) & kIdStart) {  // a unit word, or an identifier
        while (cls(*q) & kWord) ++q;
        if (q == S.lim || !(lval->str = pooledName(R, tok, q))) return 0;
        t = isUnit(tok, q - tok) ? UNIT : IDENT;
        break;
      }
      if (!(cls(*tok) & kDigit)) return 0;
      uint32_t v = static_cast<uint32_t>(*tok - '0');
      for (unsigned d; (d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9; ++q)
        v = v * 10u + d;
      if (q == S.lim || *q == '.') return 0;
      lval->num = tv_wrap32(v);
      t = NUMBER;
    }
  }
  return fastToken(R, t, tok, q);
}

// Every condition but IN_SEQUENCE, the first call of a parse, and its abandoning; the rest of
// lexAgain's token when a rule of IN_SEQUENCE changed the condition (gapNoted). Where the gap
// before the token returned starts (the end of the last token) is noted with that token, for
// the spans of events that end at the token before the last one read.
[[gnu::noinline]] int lexOther(Reader* R, TokenValue* lval, bool gapNoted = false) {
  Scanner& S = R->scan;
  if (R->run.status != TAV_OK) return ABANDON;  // stopped, or ended by a fatal condition
  if (S.offFastPath && !initialise(R)) return ABANDON;
  if (S.cond == IN_ARGS && !gapNoted)
    if (int t = argsToken(R, lval)) return t;
  settleCount(R);
  if (!gapNoted) S.gapFrom = S.pos;
  for (;;) {
    int t;
    switch (S.cond) {
      case IN_SEQUENCE: t = lexSequence(R, lval); break;
      case OUTSIDE: t = lexOutside(R); break;
      case IN_ARGS: t = lexArgs(R, lval); break;
      case OUTSIDE_COMMENT:
      case SEQUENCE_COMMENT: t = lexComment(R); break;
      default: t = lexLineComment(R); break;
    }
    if (t == kSwitch) continue;
    if (R->run.status != TAV_OK) return abandon(R, t, lval);
    S.gapTok = S.tokStart;
    return t;
  }
}

// The general way inside a sequence, from the same place as the frequent tokens.
[[gnu::noinline]] int lexAgain(Reader* R, TokenValue* lval) {
  Scanner& S = R->scan;
  settleCount(R);
  S.gapFrom = S.pos;
  int t = lexSequence(R, lval);
  if (t == kSwitch) return lexOther(R, lval, true);
  if (R->run.status != TAV_OK) return abandon(R, t, lval);
  S.gapTok = S.tokStart;
  return t;
}

}  // namespace

// Whether the next token may take the fast path: in IN_SEQUENCE, and not sent the general way.
// The two fields stand side by side and are read as one word, one test for every token.
inline bool onFastPath(const Scanner& S) {
  static_assert(offsetof(Scanner, offFastPath) == offsetof(Scanner, cond) + sizeof(int16_t),
                "the start condition and the fast path's flag are one word");
  static constexpr int16_t kOpen[2] = {IN_SEQUENCE, 0};
  uint32_t want, now;
  std::memcpy(&want, kOpen, sizeof want);
  std::memcpy(&now, reinterpret_cast<const char*>(&S) + offsetof(Scanner, cond), sizeof now);
  return now == want;
}

// The frequent tokens of a sequence, after at most one space and complete in the buffer, are
// taken here, inlined into the parser, by the rules and helpers of lexSequence: note names,
// character tokens, tag names and the bar line, plain numbers, "(" and "<". Whatever else
// comes, or needs more input, goes to lexSequence from the same place, and every other
// condition to lexOther; so does the call after whatever ends the parse (tv_stop and tv_fatal
// set offFastPath), which abandons it. What the caller is given for a token code is as(code):
// the code itself, or the parser's symbol kind, which is then worked out where the code is
// known. A single line end before the token, as most lines have, is taken as lexSequence
// takes it, the line counted; the token after it (kAfterLine) notes its gap as the general
// rules do, from the line end on, and whatever goes the general way from there keeps that gap.
template <bool kAfterLine, class As>
TAV_INLINE int fastMatch(TokenValue* lval, Reader* R, As as, char* p) {
  Scanner& S = R->scan;
  auto general = [&] { return kAfterLine ? lexOther(R, lval, true) : lexAgain(R, lval); };
  uint32_t blank = *p == ' ' ? 1 : 0;
  char* tok = p + blank;
  char* q = tok + 1;
  uint16_t k = cls(*tok);
  int t;
  if (k & kNote) {  // a note name
    int32_t pc;
    if (!(cls(*q) & kNote)) {  // of one byte, as most are: its pitch class from the table
      if (q == S.lim) return as(general());
      pc = kOneByteNames[*tok & 31];
      if (pc == kUnknownNoteName) markUnknownNote(R, tok, q);
    } else {
      while (cls(*q) & kNote) ++q;
      if (q == S.lim) return as(general());
      pc = noteValue(R, tok, q);
    }
    lval->num = pc;
    nameStarts(R, tok);
    t = as(NOTENAME);
  } else if (k & kToken) {  // a character token
    t = as(static_cast<unsigned char>(*tok));
  } else if (*tok == '\\' && (cls(*q) & kIdStart)) {  // a tag name
    for (++q; cls(*q) & kWord;) ++q;
    if (q == S.lim || !(lval->str = pooledName(R, tok, q))) return as(general());
    nameStarts(R, tok);
    t = as(TAGNAME);
  } else if (*tok == '|') {  // the bar line
    lval->str = barText();
    nameStarts(R, tok);
    t = as(TAGNAME);
  } else if (k & kDigit) {  // a number, or a duration in milliseconds or seconds
    uint32_t v = static_cast<uint32_t>(*tok - '0');
    for (unsigned d; (d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9; ++q)
      v = v * 10u + d;
    if (q == S.lim) return as(general());
    t = as(NUMBER);
    if (*q == 'm' || *q == 's' || *q == '.') {  // decided by the byte after, when it is held
      char* r = q + 1;
      if (r == S.lim || r + 1 - tok >= kMatchLimit) return as(general());
      if (*q == '.') {
        if (cls(*r) & kDigit) return as(general());  // a real; else the "." follows
      } else if (*q == 's') {                        // seconds
        v *= 1000u;
        q = r;
        t = as(ABSDUR);
      } else if (*r == 's') {  // milliseconds; else the "m" begins the next token
        q = r + 1;
        t = as(ABSDUR);
      }
    }
    lval->num = tv_wrap32(v);
  } else if (*tok == '(' && *q != '*' && q != S.lim) {  // "(", not a comment
    t = as('(');
  } else if (*tok == '<') {  // an argument list begins: the general rules take it from here
    S.cond = IN_ARGS;
    S.argsOpen.p = tok;
    t = as('<');
  } else if (!kAfterLine && *tok == '\n' && tok[1] != '\n') {  // one line end, as most are
    S.gapFrom = p;
    lineEnd(R, q);
    S.pos = q;
    S.counted = q;
    return fastMatch<true>(lval, R, as, q);
  } else {
    return as(general());
  }
  if (kAfterLine) S.gapTok = tok;
  return fastToken(R, t, tok, q);
}

template <class As>
TAV_INLINE int nextToken(TokenValue* lval, Reader* R, As as) {
  Scanner& S = R->scan;
  if (!onFastPath(S)) return as(lexOther(R, lval));
  return fastMatch<false>(lval, R, as, S.pos);
}

int tv_nextToken(TokenValue* lval, Reader* R) {
  return nextToken(lval, R, [](int code) { return code; });
}

int tv_nextKind(TokenValue* lval, Reader* R, int (*kind)(int)) { return nextToken(lval, R, kind); }

int tv_lexGeneral(TokenValue* lval, Reader* R) { return lexOther(R, lval); }

const char* tv_nameEnd(const char* p) {
  if (*p == '|') return p + 1;
  uint16_t k = kNote;
  if (*p == '\\') {
    p += 2;
    k = kWord;
  }
  while (cls(*p) & k) ++p;
  return p;
}

}  // namespace tav
