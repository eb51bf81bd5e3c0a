// tags.h - tag numbering, filtering by parse mode, and the stack that pairs ranges with ends.
#ifndef TAV_TAGS_H
#define TAV_TAGS_H

#include <cstdint>

#include "diag.h"
#include "run.h"

namespace tav {

struct tagStack {
  int32_t tagno;   // the tag's number
  bool reported;   // the client hears of this tag
  tagStack* next;  // entry below, null at the bottom
  // The "(" of the tag's range (only ranges take entries: a tag without one ends as soon as
  // its arguments do).
  Anchor open;
  bool range = false;
};

struct TagState {
  int32_t tagno = 0;          // number of the most recently started tag
  int32_t this_tagno = 0;     // number of the tag started last
  bool thisReported = false;  // whether the client hears of it
  tagStack* tagStackTop = nullptr;
  tagStack* spare = nullptr;  // popped entries, kept for the next pushes
};

// Pushes an entry; false when no memory is left (reported by the caller).
bool tv_tagStackPush(Reader* R, int32_t no, bool reported);
// Pops the top entry into *e; false on an empty stack.
bool tv_tagStackPop(Reader* R, tagStack* e);
// Empties the stack and returns every entry, spare ones too, to the heap.
void tv_tagStackClear(Reader* R);
void tv_tagStart(Reader* R, const char* id, int32_t no);
void tv_tagEnd(Reader* R, bool range);
void tv_tagRange(Reader* R);

}  // namespace tav

#endif  // TAV_TAGS_H
