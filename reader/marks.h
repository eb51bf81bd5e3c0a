// marks.h - places in the input as spans report them, and anchors: places the scanner keeps
// a pointer to while their bytes are held, and the place itself once a refill drops them.
#ifndef TAV_MARKS_H
#define TAV_MARKS_H

#include <cstdint>

namespace tav {

// A place in the input: its byte offset, with its line and column (from 1) known.
struct Mark {
  uint64_t offset = 0;
  int64_t line = 0;  // 0: not set
  int64_t column = 0;
};

// A byte the scanner will want to point at later (an opening bracket): p points at it while
// the buffer holds it, and moves with it at a refill; the refill that drops it works out
// where it stands into at and sets p to null. Neither set: no such byte.
struct Anchor {
  const char* p = nullptr;
  Mark at;
};

}  // namespace tav

#endif  // TAV_MARKS_H
