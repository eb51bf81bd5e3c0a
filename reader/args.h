// args.h - the argument store of the tag started last.
#ifndef TAV_ARGS_H
#define TAV_ARGS_H

#include <cstdint>

#include "run.h"
#include "tav/reader.h"

namespace tav {

// The records are the interface's own argument type, so the tag_add handler gets the store's
// array itself. Every record's name and unit, and a string's value, are owned by the store.
using ARGV = tav_arg;

// The store keeps an array of up to this many records from one tag to the next: most tags
// with arguments have a few.
constexpr int32_t kKeptArgs = 16;

struct ArgStore {
  int16_t argc = 0;       // records collected for the current tag
  ARGV* argv = nullptr;   // the records, null when the store is empty
  int32_t capacity = 0;   // records the array has room for
  bool lastKept = false;  // the argument appended last has a record
};

void tv_tagIntArg(Reader* R, int32_t v);
void tv_tagFloatArg(Reader* R, double v);
void tv_tagStrArg(Reader* R, const char* s);
void tv_tagArgUnit(Reader* R, const char* u);
void tv_tagAddArg(Reader* R, const char* n);
void tv_tagAdd(Reader* R);
// Releases the records' strings; the store is empty afterwards.
void tv_tagArgsRelease(Reader* R);
// The same, and the array goes back to the heap too.
void tv_tagArgsFree(Reader* R);

// Argument n (from 1), or null outside 1 to argc.
const ARGV* tv_tagArg(const Reader* R, int16_t n);

}  // namespace tav

#endif  // TAV_ARGS_H
