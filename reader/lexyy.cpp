// lexyy.cpp - the scanner's machinery: its state, the input buffer, reading and its limit.
#include "lexyy.h"

#include <cstdlib>
#include <cstring>

#include "tavro_input.h"

namespace tav {

char* yytext = nullptr;
int16_t yyleng = 0;
tv_input* yyin = nullptr;
std::FILE* yyout = nullptr;
int16_t yy_start = 0;
int16_t yy_init = 1;
yy_buffer_state* yy_current_buffer = nullptr;

char* yy_c_buf_p = nullptr;
char* yy_lim = nullptr;
char* yy_fill_tok = nullptr;
char* yy_storage_end = nullptr;

void yy_fatal(const char* msg) {
  // Whatever the trace printed so far must precede the message and survive the exit.
  std::fflush(stdout);
  if (yyout) std::fflush(yyout);
  std::fputs(msg, stderr);
  std::fputc('\n', stderr);
  std::exit(1);
}

namespace {

// Marks the end of the held input: two zero bytes, which no run of word characters,
// digits or blanks crosses, so the matching loops stop there without a bounds test.
void setEndMarker(yy_buffer_state* b) {
  b->yy_ch_buf[b->yy_n_chars] = 0;
  b->yy_ch_buf[b->yy_n_chars + 1] = 0;
  yy_lim = b->yy_ch_buf + b->yy_n_chars;
}

}  // namespace

bool yy_fill(char* tok, std::size_t held) {
  yy_buffer_state* b = yy_current_buffer;
  yy_fill_tok = tok;
  // The look-ahead needs a byte beyond all that the buffer can hold for one match.
  if (held >= static_cast<std::size_t>(kMatchLimit))
    yy_fatal("fatal error - scanner input buffer overflow");
  if (b->yy_eof_status != kEofNotSeen) return false;
  // Keep the unfinished match, move it to the front, read the next block behind it.
  char* base = b->yy_ch_buf;
  if (tok != base) std::memmove(base, tok, held);
  yy_fill_tok = base;
  int room = kMatchLimit - static_cast<int>(held);
  int n = tv_inputRead(b->yy_input_file, base + held, room < kReadBlock ? room : kReadBlock);
  b->yy_n_chars = static_cast<int16_t>(held + static_cast<std::size_t>(n));
  b->yy_buf_pos = base + held;
  if (n == 0) b->yy_eof_status = kEofPending;
  setEndMarker(b);
  return n > 0;
}

yy_buffer_state* yy_create_buffer(tv_input* input, int size) {
  auto* b = static_cast<yy_buffer_state*>(std::malloc(sizeof(yy_buffer_state)));
  if (!b) yy_fatal("out of dynamic memory in yy_create_buffer()");
  b->yy_buf_size = static_cast<int16_t>(size);
  b->yy_ch_buf = static_cast<char*>(std::malloc(static_cast<std::size_t>(size) + 2));
  if (!b->yy_ch_buf) yy_fatal("out of dynamic memory in yy_create_buffer()");
  yy_init_buffer(b, input);
  return b;
}

void yy_delete_buffer(yy_buffer_state* b) {
  if (!b) return;
  if (b == yy_current_buffer) {
    yy_current_buffer = nullptr;
    yy_c_buf_p = yy_lim = yy_storage_end = nullptr;
  }
  std::free(b->yy_ch_buf);
  std::free(b);
}

void yy_init_buffer(yy_buffer_state* b, tv_input* input) {
  b->yy_input_file = input;
  b->yy_n_chars = 0;
  b->yy_buf_pos = b->yy_ch_buf;
  b->yy_eof_status = kEofNotSeen;
  b->yy_ch_buf[0] = 0;
  b->yy_ch_buf[1] = 0;
  if (b == yy_current_buffer) yy_lim = b->yy_ch_buf;
}

void yy_load_buffer_state() {
  yy_buffer_state* b = yy_current_buffer;
  yy_storage_end = b->yy_ch_buf + b->yy_buf_size + 2;
  yy_c_buf_p = b->yy_buf_pos;
  yy_lim = b->yy_ch_buf + b->yy_n_chars;
  yyin = b->yy_input_file;
}

void yyrestart(tv_input* input) {
  if (!yy_current_buffer) yy_current_buffer = yy_create_buffer(yyin, kBufSize);
  yy_init_buffer(yy_current_buffer, input);
  yy_load_buffer_state();
}

void yy_initialise() {
  if (yy_start == 0) yy_start = OUTSIDE;
  if (!yyin) yyin = tv_stdinInput();
  if (!yyout) yyout = stdout;
  if (yy_current_buffer)
    yy_init_buffer(yy_current_buffer, yyin);
  else
    yy_current_buffer = yy_create_buffer(yyin, kBufSize);
  yy_load_buffer_state();
  yy_init = 0;
}

}  // namespace tav
