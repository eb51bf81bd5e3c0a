// diag.cpp - the error record's full text, expected tokens, related places and hints, and
// the spans of events, worked out only when an error happens or a span is asked for.
#include "diag.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "buffer.h"
#include "wrap.h"

namespace tav {

namespace {

// --- Token kinds as people say them ----------------------------------------------------------

struct KindName {
  const char* grammar;  // the symbol as the grammar names it
  const char* people;
};
constexpr KindName kKindNames[] = {
    {"NOTENAME", "a note"},
    {"TAGNAME", "a tag"},
    {"NUMBER", "a number"},
    {"ABSDUR", "a duration"},
    {"FLOAT", "a decimal number"},
    {"STRING", "a string"},
    {"UNIT", "a unit"},
    {"IDENT", "an argument name"},
    {"\"end of file\"", "the end of the input"},
    {"$end", "the end of the input"},
};
constexpr const char kEndOfInput[] = "the end of the input";
// Named first, in this order: what begins or closes something.
constexpr const char* kFirstNamed[] = {"a note", "a tag", "'{'", "'['", "']'",
                                       "'}'",    "')'",   "','", "'>'"};

// The people's name of a symbol, null for one that is never named (the error token,
// reserved words).
const char* peopleName(const char* grammar) {
  for (const KindName& k : kKindNames)
    if (std::strcmp(k.grammar, grammar) == 0) return k.people;
  if (grammar[0] == '\'' && std::strlen(grammar) == 3) return grammar;  // "','"
  return nullptr;
}

// Appends printf-style text to buf of size bytes at *at, cut at the end.
void append(char* buf, std::size_t size, std::size_t* at, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));
void append(char* buf, std::size_t size, std::size_t* at, const char* fmt, ...) {
  if (*at + 1 >= size) return;
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf + *at, size - *at, fmt, ap);
  va_end(ap);
  if (n > 0) *at = *at + static_cast<std::size_t>(n) < size ? *at + n : size - 1;
}

// "a, b or c".
void appendList(char* buf, std::size_t size, std::size_t* at, const char* const* items,
                std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const char* sep = i == 0 ? "" : (i + 1 == n ? " or " : ", ");
    append(buf, size, at, "%s%s", sep, items[i]);
  }
}

// --- Spelling hints ------------------------------------------------------------------------

// The names the guide lists, with the pitch class each stands for.
constexpr const char* kGuideNames[] = {"c",   "cis", "d",  "dis", "e",  "f",    "fis",  "g",  "gis",
                                       "a",   "ais", "h",  "b",   "do", "re",   "mi",   "fa", "so",
                                       "sol", "la",  "si", "ti",  "ut", "rest", "empty"};

// Edit distance of two short strings, capped at 3.
int distance(const char* a, std::size_t n, const char* b) {
  std::size_t m = std::strlen(b);
  if (n > kNameMax || m > kNameMax) return 3;
  int row[kNameMax + 1];
  for (std::size_t j = 0; j <= m; ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    int diag = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= m; ++j) {
      int up = row[j];
      int best = diag + (a[i - 1] == b[j - 1] ? 0 : 1);
      if (up + 1 < best) best = up + 1;
      if (row[j - 1] + 1 < best) best = row[j - 1] + 1;
      row[j] = best;
      diag = up;
    }
  }
  return row[m] < 3 ? row[m] : 3;
}

}  // namespace

const char* tv_noteNameHint(const char* name, std::size_t n, char* buf, std::size_t size) {
  std::size_t at = 0;
  buf[0] = 0;
  if (n == 0) return nullptr;
  // Flats by name (des, es, as, bes, heses...): the guide writes them as accidentals.
  const char letters[] = "cdefgahb";
  if (std::strchr(letters, name[0])) {
    std::size_t i = 1;
    int flats = 0, sharps = 0;
    bool shape = true;
    while (i < n && shape) {
      if (n - i >= 2 && std::memcmp(name + i, "es", 2) == 0) {
        ++flats;
        i += 2;
      } else if (n - i >= 2 && std::memcmp(name + i, "is", 2) == 0) {
        ++sharps;
        i += 2;
      } else if (i == 1 && name[i] == 's' && (name[0] == 'a' || name[0] == 'e')) {
        ++flats;  // as, es
        i += 1;
      } else {
        shape = false;
      }
    }
    if (shape && (flats || sharps) && !(flats && sharps) && flats + sharps <= 4) {
      char base = name[0] == 'b' ? 'b' : name[0];
      append(buf, size, &at, "write %s as '%c", flats ? "a flat" : "a sharp", base);
      for (int k = 0; k < flats + sharps; ++k) append(buf, size, &at, "%c", flats ? '&' : '#');
      append(buf, size, &at, "': accidentals follow the name");
      if (name[0] == 'b' && flats) append(buf, size, &at, " ('b' is the same as 'h')");
      return buf;
    }
  }
  // A name one or two edits away from one the guide lists.
  const char* best = nullptr;
  int bestD = 3;
  for (const char* g : kGuideNames) {
    int d = distance(name, n, g);
    if (d < bestD && (d == 1 || std::strlen(g) > 2)) {
      bestD = d;
      best = g;
    }
  }
  if (best && bestD <= (n > 3 ? 2 : 1)) {
    append(buf, size, &at, "did you mean '%s'?", best);
    return buf;
  }
  return nullptr;
}

// --- Positions -------------------------------------------------------------------------------

Mark tv_markAt(const Reader* R, uint64_t offset) {
  const Scanner& S = R->scan;
  Mark m;
  m.offset = offset;
  if (offset >= S.lineStart) {
    m.line = S.line;
    m.column = static_cast<int64_t>(offset - S.lineStart + 1);
    return m;
  }
  if (!S.buf || offset < S.bufBase) return m;
  // An earlier line: the line ends from the offset to the current line's start, and the
  // start of its own line, are all held (or, before the buffer, known).
  const char* at = S.buf + (offset - S.bufBase);
  const char* cur = S.buf + (S.lineStart - S.bufBase);
  int64_t ends = 0;
  for (const char* p = at; p < cur; ++p) ends += *p == '\n';
  const char* start = at;
  while (start > S.buf && start[-1] != '\n') --start;
  uint64_t startOff = start == S.buf ? S.baseLineStart : tv_offsetOf(R, start);
  m.line = S.line - ends;
  m.column = static_cast<int64_t>(offset - startOff) + 1;
  return m;
}

namespace {

tav_span spanOf(const Mark& m, uint64_t end) {
  tav_span s{};
  s.offset = static_cast<int64_t>(m.offset);
  s.length = end > m.offset ? static_cast<int64_t>(end - m.offset) : 0;
  s.line = m.line;
  s.column = m.column;
  return s;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// What the spans are worked out from: the last token read, the one before it (which ends
// where the gap before the last one starts) and the name of the event's note or tag.
// Nearly every event is reported with the token after it read (the parser had to look at it
// to see that the event was complete) or with its own last token read last; which of the two
// shows in the tokens themselves.
struct Tokens {
  const Reader* R;
  const Scanner& S;
  explicit Tokens(const Reader* r) : R(r), S(r->scan) {}

  uint64_t lastStart() const { return tv_offsetOf(R, S.tokStart); }
  uint64_t lastEnd() const { return tv_offsetOf(R, S.pos); }
  unsigned char lastByte() const { return static_cast<unsigned char>(*S.tokStart); }
  bool lastIs(char c) const { return lastByte() == static_cast<unsigned char>(c); }

  // The end of the token before the last one: the general rules note where the gap before
  // their token starts; the fast path takes one blank at most (and no token ends in one).
  uint64_t prevEnd() const {
    uint64_t t = lastStart();
    if (S.tokStart == S.gapTok)
      return S.gapFrom == &S.gapKey ? S.gapFromOff : tv_offsetOf(R, S.gapFrom);
    return S.tokStart > S.buf && S.tokStart[-1] == ' ' ? t - 1 : t;
  }

  // The name of the note or tag being reported: the last name scanned, unless that is the
  // token read beyond the event, which its own name never is.
  const char* head() const { return S.head == S.tokStart ? S.prevHead : S.head; }
  bool frozen(const char* h) const { return h == &S.headKey[0] || h == &S.headKey[1]; }
  Mark headMark(const char* h) const {
    if (!h) return Mark{};
    if (frozen(h)) return S.headMark[h - S.headKey];
    return tv_markAt(R, tv_offsetOf(R, h));
  }
  uint64_t headEnd(const char* h) const {
    if (!h) return 0;
    if (frozen(h)) return S.headEnd[h - S.headKey];
    return tv_offsetOf(R, tv_nameEnd(h));
  }

  // The event ends with the last token read when that token is its own, else with the one
  // before it.
  uint64_t endIf(bool ownLast) const { return ownLast ? lastEnd() : prevEnd(); }

  // A token of one byte: the last one read when it is that byte, else the one before it.
  tav_span oneByte(char c) const {
    uint64_t at = lastIs(c) ? lastStart() : prevEnd() - 1;
    return spanOf(tv_markAt(R, at), at + 1);
  }
};

}  // namespace

tav_span tv_eventSpan(const Reader* R) {
  const DiagState& D = R->diag;
  const Scanner& S = R->scan;
  if (D.event == SpanOf::error) return D.hasLast ? D.last.span : tav_span{};
  if (D.event == SpanOf::none || !S.buf || !S.tokStart) return tav_span{};
  Tokens T(R);
  switch (D.event) {
    case SpanOf::note: {
      // A note's last token is the read one only when nothing could follow it: a second dot,
      // an absolute duration (digits ending in "s"). Its name is never the last one read.
      const char* h = T.head();
      bool ownLast = T.lastIs('.') || (isDigit(T.lastByte()) && S.pos[-1] == 's');
      return spanOf(T.headMark(h), T.endIf(ownLast));
    }
    case SpanOf::tag_start: {
      // The name and a number after a colon: the number is the last token read (a token
      // that starts with a digit) and the token before it is no longer the name.
      const char* h = T.head();
      bool numbered = isDigit(T.lastByte()) && T.prevEnd() != T.headEnd(h);
      return spanOf(T.headMark(h), T.endIf(numbered || S.tokStart == h));
    }
    case SpanOf::tag_add:
    case SpanOf::tag_end: {
      // Through the arguments' ">", which no token after the tag can be.
      const char* h = T.head();
      return spanOf(T.headMark(h), T.endIf(T.lastIs('>') || S.tokStart == h));
    }
    case SpanOf::range_end: return T.oneByte(')');
    case SpanOf::chord_begin:
    case SpanOf::chord: return spanOf(tv_anchorMark(R, S.chordOpen), T.lastEnd());
    case SpanOf::chord_end: return spanOf(tv_anchorMark(R, S.chordOpen), T.endIf(T.lastIs('}')));
    case SpanOf::seq_begin: return spanOf(D.seqOpen, T.lastEnd());
    case SpanOf::seq_end: return spanOf(D.seqOpen, T.endIf(T.lastIs(']')));
    case SpanOf::segment: return spanOf(D.segOpen, T.lastEnd());
    case SpanOf::segment_end: return spanOf(D.segOpen, T.endIf(T.lastIs(']') || T.lastIs('}')));
    case SpanOf::stray: return spanOf(D.strayAt, D.strayAt.offset + D.strayLength);
    case SpanOf::none:
    case SpanOf::error: break;
  }
  return tav_span{};
}

// --- Syntax errors ---------------------------------------------------------------------------

void tv_syntaxContext(Reader* R, int errKind, const unsigned char* kinds, int nkinds,
                      const unsigned char* stackSyms, std::ptrdiff_t depth,
                      const char* const* tnames) {
  (void)errKind;
  DiagState& D = R->diag;
  D.syntaxKnown = true;
  D.syntaxExpectedCount = 0;
  bool hasDuration = false, hasEnd = false;
  for (int i = 0; i < nkinds; ++i) {
    const char* n = peopleName(tnames[kinds[i]]);
    if (n == kKindNames[3].people) hasDuration = true;
  }
  for (int i = 0; i < nkinds && D.syntaxExpectedCount + 1 < kExpectedMax; ++i) {
    const char* n = peopleName(tnames[kinds[i]]);
    if (!n) continue;
    if (std::strcmp(n, kEndOfInput) == 0) {
      hasEnd = true;
      continue;
    }
    if (hasDuration && n == kKindNames[2].people) continue;  // after '*', a number is one
    bool dup = false;
    for (std::size_t j = 0; j < D.syntaxExpectedCount; ++j) dup |= D.syntaxExpected[j] == n;
    if (!dup) D.syntaxExpected[D.syntaxExpectedCount++] = n;
  }
  if (hasEnd) D.syntaxExpected[D.syntaxExpectedCount++] = kEndOfInput;
  // People read what can come next before what could still extend the token before.
  std::size_t n = D.syntaxExpectedCount;
  const char* sorted[kExpectedMax];
  std::size_t k = 0;
  for (const char* first : kFirstNamed)
    for (std::size_t i = 0; i < n; ++i)
      if (std::strcmp(D.syntaxExpected[i], first) == 0) sorted[k++] = D.syntaxExpected[i];
  for (std::size_t i = 0; i < n; ++i) {
    bool early = false;
    for (const char* first : kFirstNamed) early |= std::strcmp(D.syntaxExpected[i], first) == 0;
    if (!early) sorted[k++] = D.syntaxExpected[i];
  }
  for (std::size_t i = 0; i < n; ++i) D.syntaxExpected[i] = sorted[i];
  // The innermost bracket still open: the topmost opener on the stack.
  D.syntaxOpener = 0;
  D.syntaxOpenerIsSegment = false;
  for (std::ptrdiff_t i = depth - 1; i >= 0; --i) {
    const char* n = tnames[stackSyms[i]];
    if (n[0] == '\'' && std::strchr("[{(<", n[1]) && n[2] == '\'') {
      D.syntaxOpener = n[1];
      D.syntaxOpenerIsSegment = n[1] == '{' && i == 0;
      break;
    }
  }
}

namespace {

// Adds a related place to the record being built.
void addRelated(DiagState& D, const Mark& m, std::size_t length, const char* fmt,
                const char* what) {
  std::size_t i = D.last.related_count;
  if (i >= kRelatedMax || m.line == 0) return;
  std::size_t at = 0;
  char* t = D.relatedText[i];
  append(t, kRelatedTextMax, &at, fmt, what, static_cast<long long>(m.line),
         static_cast<long long>(m.column));
  D.related[i].span = spanOf(m, m.offset + length);
  D.related[i].message = t;
  D.last.related_count = i + 1;
}

// The innermost open bracket and the open comment, for an error that stops the parse.
void addOpeners(Reader* R) {
  DiagState& D = R->diag;
  if (R->scan.cmnt_level > 0)
    addRelated(D, D.cmntOpen, 2, "%s opened at %lld:%lld is not closed", "'(*'");
  Mark m;
  const char* what = nullptr;
  switch (D.syntaxOpener) {
    case '[':
      m = D.seqOpen;
      what = "'['";
      break;
    case '{':
      m = D.syntaxOpenerIsSegment ? D.segOpen : tv_anchorMark(R, R->scan.chordOpen);
      what = "'{'";
      break;
    case '<':
      m = tv_anchorMark(R, R->scan.argsOpen);
      what = "'<'";
      break;
    case '(': {
      for (const tagStack* e = R->tags.tagStackTop; e; e = e->next)
        if (e->range) {
          m = tv_anchorMark(R, e->open);
          break;
        }
      what = "'('";
      break;
    }
    default:
      // Too deep a nesting is found before any syntax error: the innermost range is open.
      for (const tagStack* e = R->tags.tagStackTop; e; e = e->next)
        if (e->range) {
          m = tv_anchorMark(R, e->open);
          what = "'('";
          break;
        }
      break;
  }
  if (what) addRelated(D, m, 1, "%s opened at %lld:%lld is not closed", what);
}

const char* closerOf(char opener) {
  switch (opener) {
    case '[': return "']'";
    case '{': return "'}'";
    case '(': return "')'";
    case '<': return "'>'";
    default: return nullptr;
  }
}

}  // namespace

void tv_reportError(Reader* R, tav_error_code code, const char* msg, Where w, int osError) {
  DiagState& D = R->diag;
  const Scanner& S = R->scan;
  tav_error& e = D.last;
  e = tav_error{};
  e.size = sizeof(tav_error);
  e.code = code;
  e.message = msg;
  e.line = S.lnr;
  e.character = tv_charNumber(S);
  e.offset = w.offset;
  e.token_line = w.line;
  e.token_column = w.column;
  e.os_error = osError;
  e.span.offset = static_cast<int64_t>(w.offset);
  e.span.length = w.length;
  e.span.line = w.line;
  e.span.column = w.column;
  e.text = D.text;
  e.expected = D.expected;
  e.related = D.related;
  D.text[0] = 0;
  D.hint[0] = 0;
  std::size_t at = 0;
  const std::size_t n = kTextMax;
  switch (code) {
    case TAV_ERR_NOT_OPENED: append(D.text, n, &at, "cannot open the file"); break;
    case TAV_ERR_UNKNOWN_CHARACTER: {
      unsigned char b = w.byte;
      if (b >= 0x21 && b < 0x7F) append(D.text, n, &at, "unknown character '%c'", b);
      else append(D.text, n, &at, "unknown byte 0x%02X", b);
      if (b == '"') {
        append(D.text, n, &at, ": this string is not closed");
        std::size_t hat = 0;
        append(D.hint, n, &hat, "a string ends with '\"' before the end of the input");
      } else if (b >= 'A' && b <= 'Z' && std::strchr("CDEFGABH", b)) {
        std::size_t hat = 0;
        append(D.hint, n, &hat, "note names are lower case: write '%c'", b - 'A' + 'a');
      } else if (b == '(') {
        std::size_t hat = 0;
        append(D.hint, n, &hat, "'(' opens a range only after a tag; a comment is '(* ... *)'");
      } else if (b >= 0x80) {
        std::size_t hat = 0;
        append(D.hint, n, &hat, "only strings and comments may hold bytes beyond ASCII");
      }
      break;
    }
    case TAV_ERR_COMMENT_MARKER:
      append(D.text, n, &at, "byte 0x01 in a comment: the reader takes it for a missing '*)'");
      break;
    case TAV_ERR_UNKNOWN_NOTE_NAME: {
      append(D.text, n, &at, "unknown note name '%s', replaced by a rest", D.unknownName);
      char buf[kTextMax];
      if (tv_noteNameHint(D.unknownName, std::strlen(D.unknownName), buf, sizeof buf)) {
        std::size_t hat = 0;
        append(D.hint, n, &hat, "%s", buf);
      }
      break;
    }
    case TAV_ERR_SYNTAX:
      if (D.syntaxKnown && D.syntaxExpectedCount) {
        for (std::size_t i = 0; i < D.syntaxExpectedCount; ++i) D.expected[i] = D.syntaxExpected[i];
        e.expected_count = D.syntaxExpectedCount;
        append(D.text, n, &at, "expected ");
        appendList(D.text, n, &at, D.expected, e.expected_count);
      } else {
        append(D.text, n, &at, "syntax error");
      }
      break;
    case TAV_ERR_STACK_OVERFLOW:
      append(D.text, n, &at, "nesting too deep: the parser's stack holds 150 entries");
      break;
    case TAV_ERR_TOKEN_TOO_LONG:
      append(D.text, n, &at, "token too long: the scanner holds at most %d bytes of one token",
             kMatchLimit - 1);
      break;
    case TAV_ERR_OUT_OF_MEMORY: append(D.text, n, &at, "out of memory"); break;
    case TAV_ERR_READ: append(D.text, n, &at, "cannot read the input"); break;
  }
  if (code == TAV_ERR_UNKNOWN_CHARACTER && w.byte == '"')
    addRelated(D, D.quoteOpen, 1, "%s opened at %lld:%lld is not closed", "the string");
  if (code == TAV_ERR_SYNTAX || code == TAV_ERR_STACK_OVERFLOW || code == TAV_ERR_TOKEN_TOO_LONG) {
    // A quote that began no string, in the argument list still open (or anywhere, for a
    // token too long): the string it meant to open is named first.
    bool quoteHere =
        D.quoteUnclosed &&
        (code == TAV_ERR_TOKEN_TOO_LONG ||
         (D.syntaxOpener == '<' && D.quoteOpen.offset >= tv_anchorOffset(R, R->scan.argsOpen)));
    if (quoteHere) {
      addRelated(D, D.quoteOpen, 1, "%s opened at %lld:%lld is not closed", "the string");
      std::size_t hat = 0;
      append(D.hint, n, &hat, "no '\"' after it closes the string before the end of the input");
    }
    addOpeners(R);
  }
  if (code == TAV_ERR_SYNTAX && !D.hint[0]) {
    std::size_t hat = 0;
    const char* closer = closerOf(D.syntaxOpener);
    bool closerExpected = false;
    for (std::size_t i = 0; i < e.expected_count; ++i)
      closerExpected |= closer && std::strcmp(e.expected[i], closer) == 0;
    bool atEnd = w.length == 0;
    if (R->scan.cmnt_level > 0 && atEnd)
      append(D.hint, n, &hat, "a comment runs to its '*)'; close it where it should end");
    else if (w.byte == ',' && D.syntaxOpener == '[')
      append(D.hint, n, &hat,
             "notes of a sequence are separated by blanks; ',' separates the voices of a "
             "chord and the sequences of a segment");
    else if (closerExpected && atEnd)
      append(D.hint, n, &hat, "add %s to close what is open", closer);
    else if (w.byte == '[' && e.expected_count == 1 && std::strcmp(e.expected[0], kEndOfInput) == 0)
      append(D.hint, n, &hat, "several sequences go in braces, with commas: { [ ... ], [ ... ] }");
  }
  e.hint = D.hint[0] ? D.hint : nullptr;
  D.syntaxKnown = false;
  D.hasLast = true;
}

}  // namespace tav
