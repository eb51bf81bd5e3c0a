// buffer.h - the scanner's buffer: its one refill point, and where a held byte stands.
#ifndef TAV_BUFFER_H
#define TAV_BUFFER_H

#include <cstddef>

#include "reader.h"

namespace tav {

// The refill point. The match in progress starts at tok, and the scanner needs the byte at
// q, the end of the held input: the bytes from tok on are moved to the front of the buffer
// and the next block is read behind them; tok and q are moved with them. False at the end of
// the input, and when the match cannot grow any further (the fatal buffer condition,
// reported here).
bool tv_refill(Reader* R, char*& tok, char*& q);

// The byte at q, read first when q is the end of the held input; the end marker 0 at the end
// of the input.
[[gnu::always_inline]] inline unsigned char tv_peekByte(Reader* R, char*& tok, char*& q) {
  if (q == R->scan.lim) tv_refill(R, tok, q);
  return static_cast<unsigned char>(*q);
}

// The input offset of a byte held in the buffer.
inline uint64_t tv_offsetOf(const Reader* R, const char* p) {
  return R->scan.bufBase + static_cast<uint64_t>(p - R->scan.buf);
}

// Where an anchor stands, and its offset; an anchor never set stands at 0 with no line.
Mark tv_anchorMark(const Reader* R, const Anchor& a);
uint64_t tv_anchorOffset(const Reader* R, const Anchor& a);

// Where a byte held in the buffer stands, when it is on the current line.
inline Where tv_whereOf(const Reader* R, const char* p) {
  uint64_t off = tv_offsetOf(R, p);
  return Where{off, R->scan.line, static_cast<int64_t>(off - R->scan.lineStart + 1)};
}

}  // namespace tav

#endif  // TAV_BUFFER_H
