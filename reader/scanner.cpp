// scanner.cpp - the scanner's rules: one automaton per start condition, stepping over the
// bytes held in the buffer, longest match first and the earlier rule on a tie.
#include <locale.h>

#include <cstdlib>
#include <cstring>

#include "lexyy.h"
#include "tavro.h"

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
inline void count(std::ptrdiff_t n) { cnr = wrapAdd(cnr, static_cast<uint32_t>(n)); }
inline void lineEnd() {
  lnr = wrapAdd(lnr, 1);
  cnr = 0;
  count(1);
}

// --- Actions shared by several conditions ----------------------------------------------------

// The match [tok, p) is consumed; the next one starts at p.
inline void finish(char* tok, char* p) {
  yytext = tok;
  yyleng = static_cast<int16_t>(p - tok);
  yy_c_buf_p = p;
}

// No byte is left: 0 now and at every later call until the buffer is re-initialised.
int endOfInput(char* p) {
  yy_current_buffer->yy_eof_status = kEofDone;
  yy_current_buffer->yy_buf_pos = p;
  finish(p, p);
  return 0;
}

// A byte that no other rule of OUTSIDE or IN_SEQUENCE takes: reported, then counted.
void unknownCharacter(char* tok) {
  yytext = tok;
  yyleng = 1;
  tv_error("Unknown character");
  count(1);
}

char* copyText(const char* s, std::size_t n) {
  char* r = tv_tokAlloc(n + 1);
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
inline void needByteAfter(char* tok, char* p) {
  if (p - tok >= kMatchLimit) yy_fatal("fatal error - scanner input buffer overflow");
}

// The helpers below take the match's pointers by reference and are always inlined, so the
// pointers stay in registers instead of being kept in memory across the whole token loop.
#define TAV_INLINE [[gnu::always_inline]] inline

// Runs of one byte class, continued across reads: q ends on the first byte outside the class.
TAV_INLINE void skipClass(char*& tok, char*& q, uint8_t k) {
  for (;;) {
    while (cls(*q) & k) ++q;
    if (q != yy_lim || !yy_refill(tok, q)) return;
  }
}

// A run of digits at q; its decimal value modulo 2^32.
TAV_INLINE uint32_t digits(char*& tok, char*& q) {
  uint32_t v = 0;
  for (;;) {
    unsigned d;
    while ((d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9) {
      v = v * 10u + d;
      ++q;
    }
    if (q != yy_lim || !yy_refill(tok, q)) return v;
  }
}

// The nearest double to the text [s, e) of digits, ".", digits, whatever locale the program
// has chosen: read with the C locale's decimal point (too large a value is infinity).
double decimal(const char* s, const char* e) {
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  static char text[kMatchLimit + 1];  // a match is never longer; NUL-terminated for strtod
  std::size_t n = static_cast<std::size_t>(e - s);
  std::memcpy(text, s, n);
  text[n] = 0;
  return cLocale ? strtod_l(text, nullptr, cLocale) : std::strtod(text, nullptr);
}

// Digits at tok: NUMBER, FLOAT, or (with suffixes, inside a sequence) ABSDUR written with
// "ms" or "s". p ends after the match; the bytes looked at beyond it are scanned again.
TAV_INLINE int number(char*& tok, char*& p, YYSTYPE* lval, bool suffixes) {
  char* q = tok;
  uint32_t v = digits(tok, q);
  unsigned char c = yy_peek(tok, q);
  if (suffixes && c == 'm') {
    char* r = q + 1;
    if (yy_peek(tok, r) == 's') {
      p = r + 1;
      needByteAfter(tok, p);
      lval->num = static_cast<int32_t>(v);
      return ABSDUR;
    }
    q = r - 1;
  } else if (suffixes && c == 's') {
    p = q + 1;
    needByteAfter(tok, p);
    lval->num = static_cast<int32_t>(v * 1000u);
    return ABSDUR;
  } else if (c == '.') {
    char* r = q + 1;
    if (cls(static_cast<char>(yy_peek(tok, r))) & kDigit) {
      digits(tok, r);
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
TAV_INLINE std::size_t stringLength(char*& tok) {
  char* q = tok + 1;
  std::size_t end = 0;
  for (;;) {
    char ch = *q;
    if (ch == '"') {
      end = static_cast<std::size_t>(q + 1 - tok);
      if (q[-1] != '\\') return end;
    } else if (ch == 0 && q == yy_lim) {
      if (!yy_refill(tok, q)) return end;
      continue;
    }
    ++q;
  }
}

// The string of n bytes at tok: the bytes between its quotes, cut at a zero byte.
int stringToken(char* tok, char*& p, std::size_t n, YYSTYPE* lval) {
  p = tok + n;
  needByteAfter(tok, p);
  char* s = tv_tokAlloc(n - 1);
  std::memcpy(s, tok + 1, n - 2);
  s[n - 2] = 0;
  lval->str = s;
  count(static_cast<std::ptrdiff_t>(n));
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

// --- OUTSIDE: segment braces and the commas between sequences --------------------------------

int lexOutside() {
  char* p = yy_c_buf_p;
  for (;;) {
    char* tok = p;
    switch (*p) {
      case '{':
      case ',':
      case '}':  // the segment's punctuation
        ++p;
        count(1);
        finish(tok, p);
        return static_cast<unsigned char>(*tok);
      case '[':  // a sequence begins
        ++p;
        yy_start = IN_SEQUENCE;
        count(1);
        finish(tok, p);
        return '[';
      case '(':  // "(*" opens a block comment; a lone "(" is unknown here
        ++p;
        if (yy_peek(tok, p) == '*') {
          ++p;
          yy_start = OUTSIDE_COMMENT;
          cmnt_level = 1;
          count(2);
          finish(tok, p);
          return kSwitch;
        }
        unknownCharacter(tok);
        break;
      case ' ':
      case '\t':
      case 0x01:  // blanks
        do ++p;
        while (cls(*p) & kOutBlank);
        count(p - tok);
        break;
      case '\n':
        ++p;
        lineEnd();
        break;
      case '%':  // a line comment, not counted
        ++p;
        yy_start = OUTSIDE_LINE_COMMENT;
        finish(tok, p);
        return kSwitch;
      case 0:
        if (p == yy_lim) {
          if (!yy_refill(tok, p)) return endOfInput(p);
          break;
        }
        [[fallthrough]];
      default:
        ++p;
        unknownCharacter(tok);
        break;
    }
  }
}

// --- IN_SEQUENCE: notes, rests, chords and tags ----------------------------------------------

TAV_INLINE int lexSequence(YYSTYPE* lval) {
  char* p = yy_c_buf_p;
  for (;;) {
    if (cls(*p) & kBlank) {  // blanks, mostly the one space between two tokens
      char* b = p;
      do ++p;
      while (cls(*p) & kBlank);
      count(p - b);
    }
    char* tok = p;
    switch (*p) {
      case 'a': case 'b': case 'c': case 'd': case 'e': case 'f': case 'g': case 'h':
      case 'i': case 'j': case 'k': case 'l': case 'm': case 'n': case 'o': case 'p':
      case 'q': case 'r': case 's': case 't': case 'u': case 'v': case 'w': case 'x':
      case 'y': case 'z': case '_':  // a note name
        ++p;
        skipClass(tok, p, kNote);
        lval->str = copyText(tok, static_cast<std::size_t>(p - tok));
        count(p - tok);
        finish(tok, p);
        return NOTENAME;
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {  // NUMBER, FLOAT or ABSDUR
        int t = number(tok, p, lval, true);
        count(p - tok);
        finish(tok, p);
        return t;
      }
      case '(':  // "(*" opens a block comment, a lone "(" opens a range
        ++p;
        if (yy_peek(tok, p) == '*') {
          ++p;
          yy_start = SEQUENCE_COMMENT;
          cmnt_level = 1;
          count(2);
          finish(tok, p);
          return kSwitch;
        }
        count(1);
        finish(tok, p);
        return '(';
      case '<':  // an argument list begins
        ++p;
        yy_start = IN_ARGS;
        count(1);
        finish(tok, p);
        return '<';
      case '#': case '&': case '*': case '/': case '+': case '-': case '{':
      case '}': case ',': case '.': case ':': case '=': case ')':  // character tokens
        ++p;
        count(1);
        finish(tok, p);
        return static_cast<unsigned char>(*tok);
      case ' ':
      case '\t':  // blanks
        ++p;
        while (cls(*p) & kBlank) ++p;
        count(p - tok);
        break;
      case '\n':
        ++p;
        lineEnd();
        break;
      case ']':  // the sequence ends
        ++p;
        yy_start = OUTSIDE;
        count(1);
        finish(tok, p);
        return ']';
      case '|':  // the bar line is the tag \bar
        ++p;
        lval->str = copyText("\\bar", 4);
        count(1);
        finish(tok, p);
        return TAGNAME;
      case '\\': {  // a tag name, or an unknown backslash
        char* q = tok + 1;
        if (cls(static_cast<char>(yy_peek(tok, q))) & kIdStart) {
          p = q + 1;
          skipClass(tok, p, kWord);
          lval->str = copyText(tok, static_cast<std::size_t>(p - tok));
          count(p - tok);
          finish(tok, p);
          return TAGNAME;
        }
        p = q;
        unknownCharacter(tok);
        break;
      }
      case '"': {  // a string, or a quote that starts none
        std::size_t n = stringLength(tok);
        if (n) {
          int t = stringToken(tok, p, n, lval);
          finish(tok, p);
          return t;
        }
        p = tok + 1;
        unknownCharacter(tok);
        break;
      }
      case '%':  // a line comment, not counted
        ++p;
        yy_start = SEQUENCE_LINE_COMMENT;
        finish(tok, p);
        return kSwitch;
      case 0:
        if (p == yy_lim) {
          if (!yy_refill(tok, p)) return endOfInput(p);
          break;
        }
        [[fallthrough]];
      default:
        ++p;
        unknownCharacter(tok);
        break;
    }
  }
}

// --- IN_ARGS: the argument list of a tag or note ---------------------------------------------

int lexArgs(YYSTYPE* lval) {
  char* p = yy_c_buf_p;
  for (;;) {
    char* tok = p;
    unsigned char c = static_cast<unsigned char>(*p);
    if (cls(*p) & kIdStart) {  // a unit word or an identifier
      ++p;
      skipClass(tok, p, kWord);
      int t = isUnit(tok, p - tok) ? UNIT : IDENT;
      lval->str = copyText(tok, static_cast<std::size_t>(p - tok));
      count(p - tok);
      finish(tok, p);
      return t;
    }
    switch (c) {
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {  // NUMBER or FLOAT, no suffixes
        int t = number(tok, p, lval, false);
        count(p - tok);
        finish(tok, p);
        return t;
      }
      case '"': {  // a string, or a stray quote
        std::size_t n = stringLength(tok);
        if (n) {
          int t = stringToken(tok, p, n, lval);
          finish(tok, p);
          return t;
        }
        p = tok + 1;
        std::fputc('"', yyout);
        break;
      }
      case '+': case '-': case ',': case '=':  // character tokens
        ++p;
        count(1);
        finish(tok, p);
        return c;
      case ' ':
      case '\t':  // blanks
        ++p;
        while (cls(*p) & kBlank) ++p;
        count(p - tok);
        break;
      case '\n':
        ++p;
        lineEnd();
        break;
      case '>':  // the argument list ends
        ++p;
        yy_start = IN_SEQUENCE;
        count(1);
        finish(tok, p);
        return '>';
      case 0:
        if (p == yy_lim) {
          if (!yy_refill(tok, p)) return endOfInput(p);
          break;
        }
        [[fallthrough]];
      default:  // any other byte is written out as it stands, not counted
        ++p;
        std::fputc(c, yyout);
        break;
    }
  }
}

// --- OUTSIDE_COMMENT and SEQUENCE_COMMENT: nested block comments -----------------------------

int lexComment() {
  char* p = yy_c_buf_p;
  for (;;) {
    char* tok = p;
    while (!(cls(*p) & kCmntStop)) ++p;  // plain bytes
    if (p != tok) {
      count(p - tok);
      tok = p;
    }
    switch (*p) {
      case '(':  // "(*" nests one level deeper
        ++p;
        if (yy_peek(tok, p) == '*') {
          ++p;
          cmnt_level = wrapAdd(cmnt_level, 1);
          count(2);
        } else {
          count(1);
        }
        break;
      case '*':  // "*)" closes one level
        ++p;
        if (yy_peek(tok, p) == ')') {
          ++p;
          cmnt_level = wrapAdd(cmnt_level, static_cast<uint32_t>(-1));
          count(2);
          if (cmnt_level == 0) {
            yy_start = yy_start == OUTSIDE_COMMENT ? OUTSIDE : IN_SEQUENCE;
            finish(tok, p);
            return kSwitch;
          }
        } else {
          count(1);
        }
        break;
      case '\n':
        ++p;
        lineEnd();
        break;
      case 0x01:  // reported, not counted; the comment goes on
        ++p;
        yytext = tok;
        yyleng = 1;
        tv_error("'*)' missing.");
        break;
      default:  // the end marker, or a zero byte of the input
        if (p == yy_lim) {
          if (!yy_refill(tok, p)) return endOfInput(p);
          break;
        }
        ++p;
        count(1);
        break;
    }
  }
}

// --- OUTSIDE_LINE_COMMENT and SEQUENCE_LINE_COMMENT: to the end of the line ------------------

int lexLineComment() {
  char* p = yy_c_buf_p;
  for (;;) {
    char* tok = p;
    auto* nl = static_cast<char*>(std::memchr(p, '\n', static_cast<std::size_t>(yy_lim - p)));
    if (nl) {
      count(nl - p);
      p = nl + 1;
      lineEnd();
      yy_start = yy_start == OUTSIDE_LINE_COMMENT ? OUTSIDE : IN_SEQUENCE;
      finish(p, p);
      return kSwitch;
    }
    count(yy_lim - p);
    p = tok = yy_lim;
    if (!yy_refill(tok, p)) return endOfInput(p);
  }
}

// The general path of yylex: every rule of every condition, and the first call of a parse.
[[gnu::noinline]] int lexGeneral(YYSTYPE* lval) {
  if (yy_init) yy_initialise();
  for (;;) {
    int t;
    switch (yy_start) {
      case IN_SEQUENCE: t = lexSequence(lval); break;
      case OUTSIDE: t = lexOutside(); break;
      case IN_ARGS: t = lexArgs(lval); break;
      case OUTSIDE_COMMENT:
      case SEQUENCE_COMMENT: t = lexComment(); break;
      default: t = lexLineComment(); break;
    }
    if (t != kSwitch) return t;
  }
}

// Note names shorter than this are copied by one fixed-size move into a pooled block.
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
TAV_INLINE bool pooledCopy(const char* src, std::size_t n, YYSTYPE* lval) {
  if (!TAV_TOKEN_POOL || !tok_freeSlots || n >= kShortName) return false;
  char* s = tv_tokAlloc(n + 1);
  std::memcpy(s, src, kShortName);
  s[n] = 0;
  lval->str = s;
  return true;
}

// A short name [tok, end) of the buffer, complete before the end of the held input.
TAV_INLINE bool shortName(char* tok, char* end, YYSTYPE* lval) {
  return end != yy_lim && tok + kShortName <= yy_storage_end &&
         pooledCopy(tok, static_cast<std::size_t>(end - tok), lval);
}

// The text of the bar line's tag, padded for the fixed-size move.
constexpr char kBarText[kShortName] = "\\bar";

}  // namespace

// The most frequent tokens of a sequence, after at most one space, are taken here without
// the general automaton: note names, tag names and the bar line, plain numbers and one-byte
// tokens, when each is complete in the buffer. Whatever else comes, or needs more input,
// goes the general way from the same place. Both apply the same rules.
int yylex(YYSTYPE* lval) {
  if (!yy_init && yy_start == IN_SEQUENCE) {
    char* p = yy_c_buf_p;
    uint32_t blank = *p == ' ' ? 1 : 0;
    char* tok = p + blank;
    unsigned char c = static_cast<unsigned char>(*tok);
    char* q = tok + 1;
    int t;
    if (cls(static_cast<char>(c)) & kNote) {  // a note name
      while (cls(*q) & kNote) ++q;
      if (!shortName(tok, q, lval)) return lexGeneral(lval);
      t = NOTENAME;
    } else if (kSingle.is[c]) {  // a one-byte token
      t = c;
    } else if (c == '|') {  // the bar line
      if (!pooledCopy(kBarText, 4, lval)) return lexGeneral(lval);
      t = TAGNAME;
    } else if (c == '\\' && (cls(*q) & kIdStart)) {  // a tag name
      for (++q; cls(*q) & kWord;) ++q;
      if (!shortName(tok, q, lval)) return lexGeneral(lval);
      t = TAGNAME;
    } else if (c - static_cast<unsigned>('0') <= 9) {  // a number without suffix or fraction
      uint32_t v = c - static_cast<unsigned>('0');
      for (unsigned d; (d = static_cast<unsigned char>(*q) - static_cast<unsigned>('0')) <= 9; ++q)
        v = v * 10u + d;
      if (q == yy_lim || *q == 'm' || *q == 's' || *q == '.') return lexGeneral(lval);
      lval->num = static_cast<int32_t>(v);
      t = NUMBER;
    } else if (c == '(' && *q != '*' && q != yy_lim) {  // a range, not a comment
      t = '(';
    } else {
      return lexGeneral(lval);
    }
    // The bar line is one byte of input for its four-byte name.
    char* end = t == TAGNAME && c == '|' ? tok + 1 : q;
    cnr = wrapAdd(cnr, blank + static_cast<uint32_t>(end - tok));
    finish(tok, end);
    return t;
  }
  return lexGeneral(lval);
}

}  // namespace tav
