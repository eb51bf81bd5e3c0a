// lexyy.cpp - the scanner's machinery: the input buffer, reading, and its limit.
#include "lexyy.h"

#include <cstring>

namespace tav {

namespace {

constexpr const char kBufferOverflow[] = "fatal error - scanner input buffer overflow";
constexpr const char kReadFailed[] = "Could not read input";

// Marks the end of the held input: two zero bytes, which no run of word characters,
// digits or blanks crosses, so the matching loops stop there without a bounds test.
void setEndMarker(Scanner& S) {
  yy_buffer_state& b = S.buffer;
  b.yy_ch_buf[b.yy_n_chars] = 0;
  b.yy_ch_buf[b.yy_n_chars + 1] = 0;
  S.lim = b.yy_ch_buf + b.yy_n_chars;
}

}  // namespace

bool yy_fill(Reader* R, char* tok, std::size_t held) {
  Scanner& S = R->scan;
  yy_buffer_state& b = S.buffer;
  S.fill_tok = tok;
  // The look-ahead needs a byte beyond all that the buffer can hold for one match, also when
  // that byte would be the end of the input.
  if (held >= static_cast<std::size_t>(kMatchLimit)) {
    b.yy_eof_status = kEofPending;
    tv_fatal(R, TAV_TOKEN_TOO_LONG, TAV_ERR_TOKEN_TOO_LONG, kBufferOverflow, tv_whereOf(R, tok));
    return false;
  }
  if (b.yy_eof_status != kEofNotSeen) return false;
  // Keep the unfinished match, move it to the front, read the next block behind it.
  char* base = b.yy_ch_buf;
  S.bufBase += static_cast<uint64_t>(tok - base);
  if (tok != base) std::memmove(base, tok, held);
  S.fill_tok = base;
  int room = kMatchLimit - static_cast<int>(held);
  int n = tv_inputRead(b.yy_input_file, base + held, room < kReadBlock ? room : kReadBlock);
  b.yy_n_chars = static_cast<int16_t>(held + static_cast<std::size_t>(n));
  b.yy_buf_pos = base + held;
  setEndMarker(S);
  if (n == 0) {
    b.yy_eof_status = kEofPending;
    if (int e = b.yy_input_file->error) {
      b.yy_input_file->error = 0;
      tv_error(R, TAV_ERR_READ, kReadFailed, tv_whereOf(R, base), e);
    }
  }
  return n > 0;
}

bool yy_create_buffer(Reader* R, int size) {
  yy_buffer_state& b = R->scan.buffer;
  b.yy_buf_size = static_cast<int16_t>(size);
  b.yy_ch_buf = static_cast<char*>(R->mem.alloc(static_cast<std::size_t>(size) + 2));
  if (!b.yy_ch_buf) return false;
  R->scan.hasBuffer = true;
  return true;
}

void yy_delete_buffer(Reader* R) {
  Scanner& S = R->scan;
  if (!S.hasBuffer) return;
  R->mem.release(S.buffer.yy_ch_buf);
  S.buffer = yy_buffer_state{};
  S.hasBuffer = false;
  S.c_buf_p = S.lim = S.storage_end = S.tokStart = nullptr;
}

void yy_init_buffer(Reader* R, tv_input* input) {
  Scanner& S = R->scan;
  yy_buffer_state& b = S.buffer;
  b.yy_input_file = input;
  b.yy_n_chars = 0;
  b.yy_buf_pos = b.yy_ch_buf;
  b.yy_eof_status = kEofNotSeen;
  b.yy_ch_buf[0] = 0;
  b.yy_ch_buf[1] = 0;
  S.lim = b.yy_ch_buf;
  S.bufBase = 0;
  S.line = 1;
  S.lineStart = 0;
  S.noteMarkFirst = S.noteMarkCount = 0;
}

void yy_load_buffer_state(Reader* R) {
  Scanner& S = R->scan;
  yy_buffer_state& b = S.buffer;
  S.storage_end = b.yy_ch_buf + b.yy_buf_size + 2;
  S.c_buf_p = b.yy_buf_pos;
  S.tokStart = b.yy_buf_pos;
  S.lim = b.yy_ch_buf + b.yy_n_chars;
  S.yyin = b.yy_input_file;
}

void yyrestart(Reader* R, tv_input* input) {
  if (!R->scan.hasBuffer) return;  // nothing held: the next initialisation starts afresh
  yy_init_buffer(R, input);
  yy_load_buffer_state(R);
}

bool yy_initialise(Reader* R) {
  Scanner& S = R->scan;
  if (S.yy_start == 0) S.yy_start = OUTSIDE;
  if (!S.hasBuffer && !yy_create_buffer(R, kBufSize)) {
    tv_fatal(R, TAV_OUT_OF_MEMORY, TAV_ERR_OUT_OF_MEMORY,
             "out of dynamic memory in yy_create_buffer()", Where{0, 1, 1});
    return false;
  }
  yy_init_buffer(R, S.yyin);
  yy_load_buffer_state(R);
  S.yy_init = 0;
  return true;
}

Where tv_lastTokenWhere(const Reader* R) {
  const Scanner& S = R->scan;
  if (!S.hasBuffer || !S.tokStart) return Where{0, 1, 1};
  uint64_t off = tv_offsetOf(R, S.tokStart);
  // Only a string can begin on an earlier line than the one the scanner is on.
  if (off >= S.lineStart) return Where{off, S.line, static_cast<int32_t>(off - S.lineStart + 1)};
  return Where{off, S.strLine, static_cast<int32_t>(off - S.strLineStart + 1)};
}

Where tv_takeNoteMark(Reader* R) {
  Scanner& S = R->scan;
  if (S.noteMarkCount == 0) return tv_lastTokenWhere(R);
  Where w = S.noteMarks[S.noteMarkFirst];
  S.noteMarkFirst = static_cast<uint8_t>((S.noteMarkFirst + 1) % kNoteMarks);
  --S.noteMarkCount;
  return w;
}

}  // namespace tav
