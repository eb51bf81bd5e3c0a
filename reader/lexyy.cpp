// lexyy.cpp - the scanner's buffer: its storage, the refill point, and the buffer limit.
#include "lexyy.h"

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

}  // namespace

bool yy_more(Reader* R, char*& tok, char*& q) {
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
  // Keep the unfinished match, move it to the front, read the next block behind it.
  S.bufBase += static_cast<uint64_t>(tok - S.buf);
  if (tok != S.buf) std::memmove(S.buf, tok, held);
  tok = S.buf;
  q = tok + held;
  int room = kMatchLimit - static_cast<int>(held);
  int n = tv_inputRead(S.yyin, q, room < kReadBlock ? room : kReadBlock);
  if (tv_stopAsked(R)) n = 0;  // what the read gave, or its failure, is not looked at
  setEnd(S, q + n);
  if (n > 0) return true;
  S.ended = true;
  if (int e = S.yyin->error) {
    S.yyin->error = 0;
    if (R->run.status != TAV_OK) return false;
    // The reader object's interface ends the parse here; the existing one reads on as though
    // the input had ended.
    if (R->run.readErrorEndsInput)
      tv_error(R, TAV_ERR_READ, kReadFailed, tv_whereOf(R, tok), e);
    else
      tv_fatal(R, TAV_READ_ERROR, TAV_ERR_READ, kReadFailed, tv_whereOf(R, tok), e);
  }
  return false;
}

bool yy_create_buffer(Reader* R) {
  R->scan.buf = static_cast<char*>(R->mem.alloc(kStorage));
  return R->scan.buf != nullptr;
}

void yy_delete_buffer(Reader* R) {
  Scanner& S = R->scan;
  R->mem.release(S.buf);
  S.buf = S.lim = S.pos = S.tokStart = nullptr;
}

void yyrestart(Reader* R, tv_input* input) {
  Scanner& S = R->scan;
  S.yyin = input;
  S.yy_init = 1;
  S.yy_start = 0;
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
