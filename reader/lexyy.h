// lexyy.h - the scanner's buffer machinery, shared by the buffer code and the rules.
#ifndef TAV_LEXYY_H
#define TAV_LEXYY_H

#include <cstddef>

#include "reader.h"

namespace tav {

// The scanner needs the byte at tok + held, which is the end of the held input: keeps the
// held bytes of the match in progress (moving them to the front of the storage) and reads
// the next block behind them. Returns false at the end of the input, and when the match
// cannot grow any further (the fatal buffer condition, reported here). Afterwards the match
// starts at fill_tok.
bool yy_fill(Reader* R, char* tok, std::size_t held);

// First call after yy_init was set: choose the start condition and set up the buffer.
// False when the buffer cannot be created (reported here).
bool yy_initialise(Reader* R);

// The input offset of a byte held in the buffer.
inline uint64_t tv_offsetOf(const Reader* R, const char* p) {
  return R->scan.bufBase + static_cast<uint64_t>(p - R->scan.buffer.yy_ch_buf);
}

// Where a byte held in the buffer stands, when it is on the current line.
inline Where tv_whereOf(const Reader* R, const char* p) {
  uint64_t off = tv_offsetOf(R, p);
  return Where{off, R->scan.line, static_cast<int32_t>(off - R->scan.lineStart + 1)};
}

// The position q is the end of the held input: read more, keeping tok and q on the same
// bytes. Returns false at the end of the input.
[[gnu::always_inline]] inline bool yy_refill(Reader* R, char*& tok, char*& q) {
  std::size_t off = static_cast<std::size_t>(q - tok);
  bool more = yy_fill(R, tok, off);
  tok = R->scan.fill_tok;
  q = tok + off;
  return more;
}

// The byte at q, reading more input first when q is the end of the held input; the end
// marker (0) at the end of the input.
[[gnu::always_inline]] inline unsigned char yy_peek(Reader* R, char*& tok, char*& q) {
  if (q == R->scan.lim) yy_refill(R, tok, q);
  return static_cast<unsigned char>(*q);
}

}  // namespace tav

#endif  // TAV_LEXYY_H
