// buffer.cpp - the scanner's buffer: its storage, the refill point, and the buffer limit.
#include "buffer.h"

#include <cstring>

namespace tav {

namespace {

constexpr const char kBufferOverflow[] = "fatal error - scanner input buffer overflow";
constexpr const char kReadFailed[] = "Could not read input";

// Marks the end of the held input with two zero bytes, which no run of word characters,
// digits or blanks crosses, so the matching loops stop there without a bounds test.
void setEnd(Scanner& S, char* end) {
  S.lim = end;
  end[0] = 0;
  end[1] = 0;
}

// An anchor across a refill that drops the bytes before from: moved with its byte, or, when
// the byte is dropped, where it stands worked out while it is still held.
void moveAnchor(const Reader* R, Anchor& a, const char* from, std::ptrdiff_t shift) {
  if (!a.p) return;
  if (a.p >= from) {
    a.p -= shift;
    return;
  }
  a.at = tv_markAt(R, tv_offsetOf(R, a.p));
  a.p = nullptr;
}

// Where the held byte p stands, from where a later held byte at stands: the line ends
// between them counted, and the column from p's line start (or from at's column when there
// is no line end between them). Two names dropped at one refill are counted once this way.
Mark markBefore(const Reader* R, const char* p, const char* at, const Mark& atMark) {
  const Scanner& S = R->scan;
  int64_t ends = 0;
  for (const char* q = p; q < at; ++q) ends += *q == '\n';
  Mark m;
  m.offset = tv_offsetOf(R, p);
  m.line = atMark.line - ends;
  if (ends == 0) {
    m.column = atMark.column - (at - p);
    return m;
  }
  const char* start = p;
  while (start > S.buf && start[-1] != '\n') --start;
  uint64_t startOff = start == S.buf ? S.baseLineStart : tv_offsetOf(R, start);
  m.column = static_cast<int64_t>(m.offset - startOff) + 1;
  return m;
}

// The same for the name h of the last note or tag or the one before (other the second of
// them): a name that is dropped takes the key the other one does not hold. When the other
// was dropped by this refill too, from its byte at and its mark.
bool moveHead(Reader* R, const char*& h, const char* other, const char* from, std::ptrdiff_t shift,
              const char* at = nullptr, const Mark* atMark = nullptr) {
  Scanner& S = R->scan;
  if (!h || h == &S.headKey[0] || h == &S.headKey[1]) return false;
  if (h >= from) {
    h -= shift;
    return false;
  }
  int k = other == &S.headKey[0] ? 1 : 0;
  S.headMark[k] = at && h < at && atMark->line ? markBefore(R, h, at, *atMark)
                                               : tv_markAt(R, tv_offsetOf(R, h));
  S.headEnd[k] = tv_offsetOf(R, tv_nameEnd(h));
  h = &S.headKey[k];
  return true;
}

// The bytes before from are dropped: where the line that will hold the first byte kept
// starts. The current line's start when that is before from, else the line end before from
// tells, else buf[0]'s line goes on.
void keepLineStart(Reader* R, const char* from) {
  Scanner& S = R->scan;
  uint64_t fromOff = tv_offsetOf(R, from);
  if (S.lineStart <= fromOff) {
    S.baseLineStart = S.lineStart;
    return;
  }
  for (const char* p = from; p > S.buf; --p)
    if (p[-1] == '\n') {
      S.baseLineStart = tv_offsetOf(R, p);
      return;
    }
}

}  // namespace

Mark tv_anchorMark(const Reader* R, const Anchor& a) {
  return a.p ? tv_markAt(R, tv_offsetOf(R, a.p)) : a.at;
}

uint64_t tv_anchorOffset(const Reader* R, const Anchor& a) {
  return a.p ? tv_offsetOf(R, a.p) : a.at.offset;
}

bool tv_refill(Reader* R, char*& tok, char*& q) {
  Scanner& S = R->scan;
  std::size_t held = static_cast<std::size_t>(q - tok);
  // The look-ahead needs a byte beyond all that the buffer can hold for one match, also when
  // that byte would be the end of the input.
  if (held >= static_cast<std::size_t>(kMatchLimit)) {
    S.ended = true;
    tv_fatal(R, TAV_TOKEN_TOO_LONG, TAV_ERR_TOKEN_TOO_LONG, kBufferOverflow, tv_whereOf(R, tok));
    return false;
  }
  if (S.ended) return false;
  // A parse that has ended reads nothing more; a stop asked for from another thread is taken
  // up before the read and after it, so that a read that waited long ends the parse.
  if (R->run.status != TAV_OK || tv_stopAsked(R)) {
    S.ended = true;
    return false;
  }
  // Keep the unfinished match, and a little of what came before it when the match leaves
  // room for a whole block anyway; move them to the front, read the next block behind them.
  std::size_t keep = 0;
  if (held <= static_cast<std::size_t>(kMatchLimit - kHistory - kReadBlock)) {
    keep = static_cast<std::size_t>(tok - S.buf);
    if (keep > static_cast<std::size_t>(kHistory)) keep = kHistory;
  }
  char* from = tok - keep;
  std::ptrdiff_t shift = from - S.buf;
  if (shift) {
    moveAnchor(R, S.chordOpen, from, shift);
    moveAnchor(R, S.argsOpen, from, shift);
    for (tagStack* e = R->tags.tagStackTop; e; e = e->next) moveAnchor(R, e->open, from, shift);
    const char* last = S.head;
    if (moveHead(R, S.head, S.prevHead, from, shift))
      moveHead(R, S.prevHead, S.head, from, shift, last, &S.headMark[S.head - S.headKey]);
    else moveHead(R, S.prevHead, S.head, from, shift);
    if (S.gapFrom && S.gapFrom != &S.gapKey) {
      if (S.gapFrom >= from) {
        S.gapFrom -= shift;
      } else {
        S.gapFromOff = tv_offsetOf(R, S.gapFrom);
        S.gapFrom = &S.gapKey;
      }
    }
    keepLineStart(R, from);
    if (S.tokStart && S.tokStart >= from && S.tokStart <= tok) S.tokStart -= shift;
    S.bufBase += static_cast<uint64_t>(shift);
    std::memmove(S.buf, from, keep + held);
  }
  tok = S.buf + keep;
  q = tok + held;
  int room = kMatchLimit - static_cast<int>(held + keep);
  int n = tv_inputRead(S.input, q, room < kReadBlock ? room : kReadBlock);
  if (tv_stopAsked(R)) n = 0;  // what the read gave, or its failure, is not looked at
  setEnd(S, q + n);
  if (n > 0) return true;
  S.ended = true;
  if (int e = S.input->error) {
    S.input->error = 0;
    if (R->run.status != TAV_OK) return false;
    // The reader object's interface ends the parse here; the existing one reads on as though
    // the input had ended.
    if (R->run.readErrorEndsInput) tv_error(R, TAV_ERR_READ, kReadFailed, tv_whereOf(R, tok), e);
    else tv_fatal(R, TAV_READ_ERROR, TAV_ERR_READ, kReadFailed, tv_whereOf(R, tok), e);
  }
  return false;
}

bool tv_bufferCreate(Reader* R) {
  R->scan.buf = static_cast<char*>(R->mem.alloc(kStorage));
  return R->scan.buf != nullptr;
}

void tv_bufferRelease(Reader* R) {
  Scanner& S = R->scan;
  R->mem.release(S.buf);
  S.buf = S.lim = S.pos = S.tokStart = nullptr;
  S.counted = nullptr;
}

void tv_scanReset(Reader* R, tv_input* input) {
  Scanner& S = R->scan;
  S.lnr = 1;
  S.cnr = 0;
  S.cmnt_level = 0;
  S.input = input;
  S.cond = OUTSIDE;
  S.offFastPath = 1;
  S.pos = S.tokStart = S.lim = S.buf;
  S.counted = S.pos;
  if (S.buf) S.buf[0] = S.buf[1] = 0;
  S.ended = false;
  S.bufBase = 0;
  S.line = 1;
  S.lineStart = 0;
  S.strLine = 1;
  S.strLineStart = 0;
  S.chordOpen = S.argsOpen = Anchor{};
  S.noteMarkFirst = S.noteMarkCount = 0;
  S.head = S.prevHead = nullptr;
  S.gapTok = S.gapFrom = nullptr;
  S.outsideOpen = Mark{};
  S.baseLineStart = 0;
}

Where tv_lastTokenWhere(const Reader* R) {
  const Scanner& S = R->scan;
  if (!S.buf || !S.tokStart) return Where{0, 1, 1};
  uint64_t off = tv_offsetOf(R, S.tokStart);
  // Only a string can begin on an earlier line than the one the scanner is on.
  int64_t length = S.pos > S.tokStart ? S.pos - S.tokStart : 0;
  unsigned char byte = length ? static_cast<unsigned char>(*S.tokStart) : 0;
  if (off >= S.lineStart)
    return Where{off, S.line, static_cast<int64_t>(off - S.lineStart + 1), length, byte};
  return Where{off, S.strLine, static_cast<int64_t>(off - S.strLineStart + 1), length, byte};
}

Where tv_takeNoteMark(Reader* R, char* name) {
  Scanner& S = R->scan;
  name[0] = 0;
  if (S.noteMarkCount == 0) return tv_lastTokenWhere(R);
  Where w = S.noteMarks[S.noteMarkFirst];
  std::memcpy(name, S.noteNames[S.noteMarkFirst], kNoteNameMax + 1);
  S.noteMarkFirst = static_cast<uint8_t>((S.noteMarkFirst + 1) % kNoteMarks);
  --S.noteMarkCount;
  return w;
}

}  // namespace tav
