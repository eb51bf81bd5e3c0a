// lexyy.h - the scanner machinery shared by the buffer code and the rules.
#ifndef TAV_LEXYY_H
#define TAV_LEXYY_H

#include <cstddef>

#include "scanner.h"

namespace tav {

extern char* yy_c_buf_p;   // where the next match starts
extern char* yy_lim;       // one past the last byte held; an end marker stands there
extern char* yy_fill_tok;  // where the match in progress starts after yy_fill
extern char* yy_storage_end;  // one past the current buffer's storage

// Ends the process after one of the two fatal scanner conditions.
[[noreturn]] void yy_fatal(const char* msg);

// The scanner needs the byte at tok + held, which is the end of the held input: keeps the
// held bytes of the match in progress (moving them to the front of the storage) and reads
// the next block behind them. Returns false at the end of the input. Afterwards the match
// starts at yy_fill_tok.
bool yy_fill(char* tok, std::size_t held);

// First call after yy_init was set: choose the start condition, streams and buffer.
void yy_initialise();

// The position q is the end of the held input: read more, keeping tok and q on the same
// bytes. Returns false at the end of the input.
[[gnu::always_inline]] inline bool yy_refill(char*& tok, char*& q) {
  std::size_t off = static_cast<std::size_t>(q - tok);
  bool more = yy_fill(tok, off);
  tok = yy_fill_tok;
  q = tok + off;
  return more;
}

// The byte at q, reading more input first when q is the end of the held input; the end
// marker (0) at the end of the input.
[[gnu::always_inline]] inline unsigned char yy_peek(char*& tok, char*& q) {
  if (q == yy_lim) yy_refill(tok, q);
  return static_cast<unsigned char>(*q);
}

}  // namespace tav

#endif  // TAV_LEXYY_H
