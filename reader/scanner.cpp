// scanner.cpp - the scanner's rules: one automaton per start condition, stepping over the
// bytes held in the buffer, longest match first and the earlier rule on a tie.
#include <cstring>

#include "decimal.h"
#include "lexyy.h"

namespace tav {

namespace {

// --- Byte classes ----------------------------------------------------------------------------

enum : uint8_t {
  kDigit = 1,      // 0-9
  kNote = 2,       // a-z and underscore: the bytes of a note name
  kIdStart = 4,    // a letter, underscore or "$": the first byte of an identifier or tag name
  kWord = 8,       // a letter, digit or underscore
  kBlank = 16,     // space or tab
  kOutBlank = 32,  // space, tab or 0x01, skipped outside sequences
  kCmntStop = 64,  // bytes a block comment must look at: ( * line end 0x01 and the end marker
  kStray = 128,    // bytes no rule of an argument list takes but the fallback one
};

struct ByteClasses {
  uint8_t c[256];
  constexpr void add(unsigned char b, uint8_t k) { c[b] |= k; }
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
    for (int b = 0; b < 256; ++b) {
      bool taken = (c[b] & (kIdStart | kDigit)) || b == '"' || b == '+' || b == '-' ||
                   b == ',' || b == '=' || b == ' ' || b == '\t' || b == '\n' || b == '>';
      if (!taken) c[b] |= kStray;
    }
  }
};
constexpr ByteClasses kClasses;

inline uint8_t cls(char ch) { return kClasses.c[static_cast<unsigned char>(ch)]; }

// A rule's action changed the start condition: match again under the new one.
constexpr int kSwitch = -1;

// --- Counting --------------------------------------------------------------------------------
// The counters wrap rather than overflow on absurdly long lines or files.

inline int32_t wrapAdd(int32_t v, uint32_t n) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) + n);
}
inline void count(Reader* R, std::ptrdiff_t n) {
  R->scan.cnr = wrapAdd(R->scan.cnr, static_cast<uint32_t>(n));
}
// A line end was consumed; the next line starts at next.
inline void lineEnd(Reader* R, const char* next) {
  Scanner& S = R->scan;
  S.lnr = wrapAdd(S.lnr, 1);
  S.cnr = 0;
  count(R, 1);
  S.line = wrapAdd(S.line, 1);
  S.lineStart = tv_offsetOf(R, next);
}

// --- Actions shared by several conditions ----------------------------------------------------

// The match [tok, p) is consumed; the next one starts at p.
inline void finish(Reader* R, char* tok, char* p) {
  R->scan.tokStart = tok;
  R->scan.c_buf_p = p;
}

// No byte is left: 0 now and at every later call until the buffer is re-initialised.
int endOfInput(Reader* R, char* p) {
  R->scan.buffer.yy_eof_status = kEofDone;
  R->scan.buffer.yy_buf_pos = p;
  finish(R, p, p);
  return 0;
}

// A byte that no other rule of OUTSIDE or IN_SEQUENCE takes: reported, then counted.
void unknownCharacter(Reader* R, char* tok) {
  tv_error(R, TAV_ERR_UNKNOWN_CHARACTER, "Unknown character", tv_whereOf(R, tok));
  count(R, 1);
}

// A token string; null, with the parse ended, when no memory is left.
char* copyText(Reader* R, const char* s, std::size_t n) {
  char* r = tv_tokAlloc(R, n + 1);
  if (!r) {
    tv_outOfMemory(R, "out of dynamic memory in yylex()");
    return nullptr;
  }
  if (n <= 8) {  // names are short: a few byte moves beat a call
    for (std::size_t i = 0; i < n; ++i) r[i] = s[i];
  } else {
    std::memcpy(r, s, n);
  }
  r[n] = 0;
  return r;
}

// A match whose end is known without looking further still has the byte after it examined;
// a match that leaves no room for that byte in the buffer is the fatal condition.
inline void needByteAfter(Reader* R, char* tok, char* p) {
  if (p - tok >= kMatchLimit)
    tv_fatal(R, TAV_TOKEN_TOO_LONG, TAV_ERR_TOKEN_TOO_LONG,
             "fatal error - scanner input buffer overflow", tv_whereOf(R, tok));
}

// The helpers below take the match's pointers by reference and are always inlined, so the
// pointers stay in registers instead of being kept in memory across the whole token loop.
#define TAV_INLINE [[gnu::always_inline]] inline

// Runs of one byte class, continued across reads: q ends on the first byte outside the class.
TAV_INLINE void skipClass(Reader* R, char*& tok, char*& q, uint8_t k) {
  for (;;) {
    while (cls(*q) & k) ++q;
    if (q != R->scan.lim || !yy_refill(R, tok, q)) return;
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
    if (q != R->scan.lim || !yy_refill(R, tok, q)) return v;
  }
}

// The nearest double to the text [s, e) of digits, ".", digits, whatever locale the program
// has chosen (too large a value is infinity).
inline double decimal(const char* s, const char* e) {
  return tv_decimalValue(s, static_cast<std::size_t>(e - s));
}

// Digits at tok: NUMBER, FLOAT, or (with suffixes, inside a sequence) ABSDUR written with
// "ms" or "s". p ends after the match; the bytes looked at beyond it are scanned again.
TAV_INLINE int number(Reader* R, char*& tok, char*& p, YYSTYPE* lval, bool suffixes) {
  char* q = tok;
  uint32_t v = digits(R, tok, q);
  unsigned char c = yy_peek(R, tok, q);
  if (suffixes && c == 'm') {
    char* r = q + 1;
    if (yy_peek(R, tok, r) == 's') {
      p = r + 1;
      needByteAfter(R, tok, p);
      lval->num = static_cast<int32_t>(v);
      return ABSDUR;
    }
    q = r - 1;
  } else if (suffixes && c == 's') {
    p = q + 1;
    needByteAfter(R, tok, p);
    lval->num = static_cast<int32_t>(v * 1000u);
    return ABSDUR;
  } else if (c == '.') {
    char* r = q + 1;
    if (cls(static_cast<char>(yy_peek(R, tok, r))) & kDigit) {
      digits(R, tok, r);
      lval->real = decimal(tok, r);
      p = r;
      return FLOAT;
    }
    q = r - 1;
  }
  p = q;
  lval->num = static_cast<int32_t>(v);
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
      if (!yy_refill(R, tok, q)) return end;
      continue;
    }
    ++q;
  }
}

// The string of n bytes at tok: the bytes between its quotes, cut at a zero byte. Its line
// ends leave the reader's line counter alone, but count for the lines people see.
int stringToken(Reader* R, char* tok, char*& p, std::size_t n, YYSTYPE* lval) {
  p = tok + n;
  needByteAfter(R, tok, p);
  Scanner& S = R->scan;
  const char* closing = tok + n - 1;
  const char* nl = static_cast<const char*>(std::memchr(tok + 1, '\n', n - 2));
  if (nl) {
    S.strLine = S.line;
    S.strLineStart = S.lineStart;
  }
  for (; nl; nl = static_cast<const char*>(
                 std::memchr(nl + 1, '\n', static_cast<std::size_t>(closing - (nl + 1))))) {
    S.line = wrapAdd(S.line, 1);
    S.lineStart = tv_offsetOf(R, nl + 1);
  }
  char* s = tv_tokAlloc(R, n - 1);
  if (!s) {
    tv_outOfMemory(R, "out of dynamic memory in yylex()");
  } else {
    std::memcpy(s, tok + 1, n - 2);
    s[n - 2] = 0;
  }
  lval->str = s;
  count(R, static_cast<std::ptrdiff_t>(n));
  return STRING;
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

// A note name [tok, p): its pitch class; an unknown one is queued with where it stands, to be
// reported when the parser takes it.
[[gnu::noinline]] void markUnknownNote(Reader* R, char* tok) {
  Scanner& S = R->scan;
  if (S.noteMarkCount == kNoteMarks) return;  // cannot happen: the parser takes them in time
  S.noteMarks[(S.noteMarkFirst + S.noteMarkCount) % kNoteMarks] = tv_whereOf(R, tok);
  ++S.noteMarkCount;
}

TAV_INLINE int32_t noteValue(Reader* R, char* tok, char* p) {
  int32_t pc = tv_noteName2pc(tok, static_cast<std::size_t>(p - tok));
  if (pc == kUnknownNoteName) markUnknownNote(R, tok);
  return pc;
}

// --- OUTSIDE: segment braces and the commas between sequences --------------------------------

int lexOutside(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.c_buf_p;
  for (;;) {
    char* tok = p;
    switch (*p) {
      case '{':
      case ',':
      case '}':  // the segment's punctuation
        ++p;
        count(R, 1);
        finish(R, tok, p);
        return static_cast<unsigned char>(*tok);
      case '[':  // a sequence begins
        ++p;
        S.yy_start = IN_SEQUENCE;
        count(R, 1);
        finish(R, tok, p);
        return '[';
      case '(':  // "(*" opens a block comment; a lone "(" is unknown here
        ++p;
        if (yy_peek(R, tok, p) == '*') {
          ++p;
          S.yy_start = OUTSIDE_COMMENT;
          S.cmnt_level = 1;
          count(R, 2);
          finish(R, tok, p);
          return kSwitch;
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
      case '\n':
        ++p;
        lineEnd(R, p);
        break;
      case '%':  // a line comment, not counted
        ++p;
        S.yy_start = OUTSIDE_LINE_COMMENT;
        finish(R, tok, p);
        return kSwitch;
      case 0:
        if (p == S.lim) {
          if (!yy_refill(R, tok, p)) return endOfInput(R, p);
          break;
        }
        [[fallthrough]];
      default:
        ++p;
        unknownCharacter(R, tok);
        break;
    }
  }
}

// --- IN_SEQUENCE: notes, rests, chords and tags ----------------------------------------------

TAV_INLINE int lexSequence(Reader* R, YYSTYPE* lval) {
  Scanner& S = R->scan;
  char* p = S.c_buf_p;
  for (;;) {
    if (cls(*p) & kBlank) {  // blanks, mostly the one space between two tokens
      char* b = p;
      do ++p;
      while (cls(*p) & kBlank);
      count(R, p - b);
    }
    char* tok = p;
    switch (*p) {
      case 'a': case 'b': case 'c': case 'd': case 'e': case 'f': case 'g': case 'h':
      case 'i': case 'j': case 'k': case 'l': case 'm': case 'n': case 'o': case 'p':
      case 'q': case 'r': case 's': case 't': case 'u': case 'v': case 'w': case 'x':
      case 'y': case 'z': case '_':  // a note name
        ++p;
        skipClass(R, tok, p, kNote);
        lval->num = noteValue(R, tok, p);
        count(R, p - tok);
        finish(R, tok, p);
        return NOTENAME;
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {  // NUMBER, FLOAT or ABSDUR
        int t = number(R, tok, p, lval, true);
        count(R, p - tok);
        finish(R, tok, p);
        return t;
      }
      case '(':  // "(*" opens a block comment, a lone "(" opens a range
        ++p;
        if (yy_peek(R, tok, p) == '*') {
          ++p;
          S.yy_start = SEQUENCE_COMMENT;
          S.cmnt_level = 1;
          count(R, 2);
          finish(R, tok, p);
          return kSwitch;
        }
        count(R, 1);
        finish(R, tok, p);
        return '(';
      case '<':  // an argument list begins
        ++p;
        S.yy_start = IN_ARGS;
        count(R, 1);
        finish(R, tok, p);
        return '<';
      case '#': case '&': case '*': case '/': case '+': case '-': case '{':
      case '}': case ',': case '.': case ':': case '=': case ')':  // character tokens
        ++p;
        count(R, 1);
        finish(R, tok, p);
        return static_cast<unsigned char>(*tok);
      case ' ':
      case '\t':  // blanks
        ++p;
        while (cls(*p) & kBlank) ++p;
        count(R, p - tok);
        break;
      case '\n':
        ++p;
        lineEnd(R, p);
        break;
      case ']':  // the sequence ends
        ++p;
        S.yy_start = OUTSIDE;
        count(R, 1);
        finish(R, tok, p);
        return ']';
      case '|':  // the bar line is the tag \bar
        ++p;
        lval->str = copyText(R, "\\bar", 4);
        count(R, 1);
        finish(R, tok, p);
        return TAGNAME;
      case '\\': {  // a tag name, or an unknown backslash
        char* q = tok + 1;
        if (cls(static_cast<char>(yy_peek(R, tok, q))) & kIdStart) {
          p = q + 1;
          skipClass(R, tok, p, kWord);
          lval->str = copyText(R, tok, static_cast<std::size_t>(p - tok));
          count(R, p - tok);
          finish(R, tok, p);
          return TAGNAME;
        }
        p = q;
        unknownCharacter(R, tok);
        break;
      }
      case '"': {  // a string, or a quote that starts none
        std::size_t n = stringLength(R, tok);
        if (n) {
          int t = stringToken(R, tok, p, n, lval);
          finish(R, tok, p);
          return t;
        }
        p = tok + 1;
        unknownCharacter(R, tok);
        break;
      }
      case '%':  // a line comment, not counted
        ++p;
        S.yy_start = SEQUENCE_LINE_COMMENT;
        finish(R, tok, p);
        return kSwitch;
      case 0:
        if (p == S.lim) {
          if (!yy_refill(R, tok, p)) return endOfInput(R, p);
          break;
        }
        [[fallthrough]];
      default:
        ++p;
        unknownCharacter(R, tok);
        break;
    }
  }
}

// --- IN_ARGS: the argument list of a tag or note ---------------------------------------------

// Stray bytes [tok, p) go to the client as they stand, not counted.
void stray(Reader* R, const char* tok, const char* p) {
  tv_notify(R, R->run.h.stray, tok, static_cast<std::size_t>(p - tok));
}

int lexArgs(Reader* R, YYSTYPE* lval) {
  Scanner& S = R->scan;
  char* p = S.c_buf_p;
  for (;;) {
    char* tok = p;
    unsigned char c = static_cast<unsigned char>(*p);
    if (cls(*p) & kIdStart) {  // a unit word or an identifier
      ++p;
      skipClass(R, tok, p, kWord);
      int t = isUnit(tok, p - tok) ? UNIT : IDENT;
      lval->str = copyText(R, tok, static_cast<std::size_t>(p - tok));
      count(R, p - tok);
      finish(R, tok, p);
      return t;
    }
    switch (c) {
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {  // NUMBER or FLOAT, no suffixes
        int t = number(R, tok, p, lval, false);
        count(R, p - tok);
        finish(R, tok, p);
        return t;
      }
      case '"': {  // a string, or a stray quote
        std::size_t n = stringLength(R, tok);
        if (n) {
          int t = stringToken(R, tok, p, n, lval);
          finish(R, tok, p);
          return t;
        }
        p = tok + 1;
        stray(R, tok, p);
        break;
      }
      case '+': case '-': case ',': case '=':  // character tokens
        ++p;
        count(R, 1);
        finish(R, tok, p);
        return c;
      case ' ':
      case '\t':  // blanks
        ++p;
        while (cls(*p) & kBlank) ++p;
        count(R, p - tok);
        break;
      case '\n':
        ++p;
        lineEnd(R, p);
        break;
      case '>':  // the argument list ends
        ++p;
        S.yy_start = IN_SEQUENCE;
        count(R, 1);
        finish(R, tok, p);
        return '>';
      case 0:
        if (p == S.lim) {
          if (!yy_refill(R, tok, p)) return endOfInput(R, p);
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

int lexComment(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.c_buf_p;
  for (;;) {
    char* tok = p;
    while (!(cls(*p) & kCmntStop)) ++p;  // plain bytes
    if (p != tok) {
      count(R, p - tok);
      tok = p;
    }
    switch (*p) {
      case '(':  // "(*" nests one level deeper
        ++p;
        if (yy_peek(R, tok, p) == '*') {
          ++p;
          S.cmnt_level = wrapAdd(S.cmnt_level, 1);
          count(R, 2);
        } else {
          count(R, 1);
        }
        break;
      case '*':  // "*)" closes one level
        ++p;
        if (yy_peek(R, tok, p) == ')') {
          ++p;
          S.cmnt_level = wrapAdd(S.cmnt_level, static_cast<uint32_t>(-1));
          count(R, 2);
          if (S.cmnt_level == 0) {
            S.yy_start = S.yy_start == OUTSIDE_COMMENT ? OUTSIDE : IN_SEQUENCE;
            finish(R, tok, p);
            return kSwitch;
          }
        } else {
          count(R, 1);
        }
        break;
      case '\n':
        ++p;
        lineEnd(R, p);
        break;
      case 0x01:  // reported, not counted; the comment goes on
        ++p;
        tv_error(R, TAV_ERR_COMMENT_MARKER, "'*)' missing.", tv_whereOf(R, tok));
        break;
      default:  // the end marker, or a zero byte of the input
        if (p == S.lim) {
          if (!yy_refill(R, tok, p)) return endOfInput(R, p);
          break;
        }
        ++p;
        count(R, 1);
        break;
    }
  }
}

// --- OUTSIDE_LINE_COMMENT and SEQUENCE_LINE_COMMENT: to the end of the line ------------------

int lexLineComment(Reader* R) {
  Scanner& S = R->scan;
  char* p = S.c_buf_p;
  for (;;) {
    char* tok = p;
    auto* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(S.lim - p)));
    if (nl) {
      count(R, nl - p);
      p = nl + 1;
      lineEnd(R, p);
      S.yy_start = S.yy_start == OUTSIDE_LINE_COMMENT ? OUTSIDE : IN_SEQUENCE;
      finish(R, p, p);
      return kSwitch;
    }
    count(R, S.lim - p);
    p = tok = S.lim;
    if (!yy_refill(R, tok, p)) return endOfInput(R, p);
  }
}

// Whether a token carries a token string.
inline bool hasString(int t) { return t == STRING || t == UNIT || t == TAGNAME || t == IDENT; }

// A token scanned after the parse had to end is not handed on: its string goes back, and
// the parser is told to abandon the parse.
[[gnu::noinline]] int abandon(Reader* R, int t, YYSTYPE* lval) {
  if (hasString(t)) tv_tokFree(R, lval->str);
  return ABANDON;
}

// The general path of yylex: every rule of every condition, and the first call of a parse.
[[gnu::noinline]] int lexGeneral(Reader* R, YYSTYPE* lval) {
  Scanner& S = R->scan;
  if (R->run.status != TAV_OK) return ABANDON;  // stopped, or ended by a fatal condition
  if (S.yy_init && !yy_initialise(R)) return ABANDON;
  for (;;) {
    int t;
    switch (S.yy_start) {
      case IN_SEQUENCE: t = lexSequence(R, lval); break;
      case OUTSIDE: t = lexOutside(R); break;
      case IN_ARGS: t = lexArgs(R, lval); break;
      case OUTSIDE_COMMENT:
      case SEQUENCE_COMMENT: t = lexComment(R); break;
      default: t = lexLineComment(R); break;
    }
    if (t != kSwitch) return R->run.status == TAV_OK ? t : abandon(R, t, lval);
  }
}

// Names shorter than this are copied by one fixed-size move into a pooled block.
constexpr std::size_t kShortName = 16;
static_assert(kShortName < kTokSlotSize, "a pooled block holds a short name and its terminator");

// The bytes that are a whole token by themselves inside a sequence: no rule of IN_SEQUENCE
// matches more than one byte starting with them.
struct SingleTokens {
  bool is[256];
  constexpr SingleTokens() : is() {
    for (unsigned char c : "#&*/+-{},.:=)") if (c) is[c] = true;
  }
};
constexpr SingleTokens kSingle;

// Copies n bytes from src, which has kShortName readable bytes, into a pooled block by one
// fixed-size move; false, with nothing done, when no pooled block is at hand.
TAV_INLINE bool pooledCopy(Reader* R, const char* src, std::size_t n, YYSTYPE* lval) {
  if (!R->pool.freeSlots || n >= kShortName) return false;
  char* s = tv_tokAlloc(R, kShortName);
  std::memcpy(s, src, kShortName);
  s[n] = 0;
  tv_tokShrink(s, kShortName, n + 1);
  lval->str = s;
  return true;
}

// A short name [tok, end) of the buffer, complete before the end of the held input.
TAV_INLINE bool shortName(Reader* R, char* tok, char* end, YYSTYPE* lval) {
  return end != R->scan.lim && tok + kShortName <= R->scan.storage_end &&
         pooledCopy(R, tok, static_cast<std::size_t>(end - tok), lval);
}

// The text of the bar line's tag, padded for the fixed-size move.
constexpr char kBarText[kShortName] = "\\bar";

}  // namespace

// The most frequent tokens of a sequence, after at most one space, are taken here without
// the general automaton: note names, tag names and the bar line, plain numbers and one-byte
// tokens, when each is complete in the buffer. Whatever else comes, or needs more input,
// goes the general way from the same place. Both apply the same rules.
//
// A parse that has to end sets yy_init (tv_stop, tv_fatal), so that its next token goes the
// general way, which abandons the parse.
int yylex(YYSTYPE* lval, Reader* R) {
  Scanner& S = R->scan;
  if (!S.yy_init && S.yy_start == IN_SEQUENCE) {
    char* p = S.c_buf_p;
    uint32_t blank = *p == ' ' ? 1 : 0;
    char* tok = p + blank;
    unsigned char c = static_cast<unsigned char>(*tok);
    char* q = tok + 1;
    int t;
    if (cls(static_cast<char>(c)) & kNote) {  // a note name
      while (cls(*q) & kNote) ++q;
      if (q == S.lim) return lexGeneral(R, lval);
      lval->num = noteValue(R, tok, q);
      t = NOTENAME;
    } else if (kSingle.is[c]) {  // a one-byte token
      t = c;
    } else if (c == '|') {  // the bar line
      if (!pooledCopy(R, kBarText, 4, lval)) return lexGeneral(R, lval);
      t = TAGNAME;
    } else if (c == '\\' && (cls(*q) & kIdStart)) {  // a tag name
      for (++q; cls(*q) & kWord;) ++q;
      if (!shortName(R, tok, q, lval)) return lexGeneral(R, lval);
      t = TAGNAME;
    } else if (c - static_cast<unsigned>('0') <= 9) {  // a number without suffix or fraction
      uint32_t v = c - static_cast<unsigned>('0');
      for (unsigned d; (d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9; ++q)
        v = v * 10u + d;
      if (q == S.lim || *q == 'm' || *q == 's' || *q == '.') return lexGeneral(R, lval);
      lval->num = static_cast<int32_t>(v);
      t = NUMBER;
    } else if (c == '(' && *q != '*' && q != S.lim) {  // a range, not a comment
      t = '(';
    } else {
      return lexGeneral(R, lval);
    }
    // The bar line is one byte of input for its four-byte name.
    char* end = t == TAGNAME && c == '|' ? tok + 1 : q;
    S.cnr = wrapAdd(S.cnr, blank + static_cast<uint32_t>(end - tok));
    finish(R, tok, end);
    return t;
  }
  return lexGeneral(R, lval);
}

}  // namespace tav
