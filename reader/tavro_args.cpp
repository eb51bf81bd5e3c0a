// tavro_args.cpp - the argument store of the tag started last.
#include <climits>
#include <cstring>

#include "reader.h"

namespace tav {

namespace {

// A copy of s owned by the store; null, with the parse ended, when no memory is left. Names
// and units are short, so the copies come from the reader's block list for short strings,
// like the token strings they are copied from.
char* ownCopy(Reader* R, const char* s) {
  std::size_t n = std::strlen(s) + 1;
  char* c = tv_tokAlloc(R, n);
  if (!c) {
    tv_outOfMemory(R, "out of dynamic memory in tv_tagArgs()");
    return nullptr;
  }
  std::memcpy(c, s, n);
  return c;
}

// A new last record of the given type, with empty name and unit and neutral values; null
// when it cannot be kept. The count stays within 16 bits: arguments beyond the 32767th are
// read and released like the others, but no client could ask for them, so they get no record.
ARGV* appendRecord(Reader* R, char type) {
  ArgStore& A = R->args;
  A.lastKept = false;
  if (A.argc == SHRT_MAX) return nullptr;
  if (A.argc == A.capacity) {
    int32_t grown = A.capacity ? A.capacity * 2 : 4;
    if (grown > SHRT_MAX) grown = SHRT_MAX;
    auto* a =
        static_cast<ARGV*>(R->mem.grow(A.argv, sizeof(ARGV) * static_cast<std::size_t>(grown)));
    if (!a) {
      tv_outOfMemory(R, "out of dynamic memory in tv_tagArgs()");
      return nullptr;
    }
    A.argv = a;
    A.capacity = grown;
  }
  char* name = ownCopy(R, "");
  char* unit = name ? ownCopy(R, "") : nullptr;
  if (!unit) {
    tv_tokFree(R, name);
    return nullptr;
  }
  ARGV* r = &A.argv[A.argc++];
  r->type = type;
  r->name = name;
  r->float_value = 0.0;
  r->int_value = 0;
  r->string_value = nullptr;
  r->unit = unit;
  A.lastKept = true;
  return r;
}

// Replaces an owned string of the last record by a copy of s.
void replace(Reader* R, const char*& field, const char* s) {
  char* c = ownCopy(R, s);
  if (!c) return;
  tv_tokFree(R, const_cast<char*>(field));
  field = c;
}

}  // namespace

void tv_tagIntArg(Reader* R, int32_t v) {
  if (ARGV* r = appendRecord(R, TAV_ARG_INT)) r->int_value = v;
}

void tv_tagFloatArg(Reader* R, double v) {
  if (ARGV* r = appendRecord(R, TAV_ARG_FLOAT)) r->float_value = v;
}

void tv_tagStrArg(Reader* R, const char* s) {
  if (ARGV* r = appendRecord(R, TAV_ARG_STRING)) r->string_value = ownCopy(R, s);
}

void tv_tagArgUnit(Reader* R, const char* u) {
  if (R->args.lastKept) replace(R, R->args.argv[R->args.argc - 1].unit, u);
}

void tv_tagAddArg(Reader* R, const char* n) {
  if (R->args.lastKept) replace(R, R->args.argv[R->args.argc - 1].name, n);
}

void tv_tagAdd(Reader* R) {
  if (!R->tags.thisReported) return;
  tv_notifyAs(R, SpanOf::tag_add, R->run.h.tag_add, R->tags.this_tagno,
              const_cast<const ARGV*>(R->args.argv), R->args.argc);
}

void tv_tagArgsRelease(Reader* R) {
  ArgStore& A = R->args;
  // Every tag start and end releases; most tags have no arguments, and without a record no
  // argument appended last has one (lastKept is set only beside a record).
  if (A.argc == 0) return;
  for (int16_t i = 0; i < A.argc; ++i) {
    tv_tokFree(R, const_cast<char*>(A.argv[i].name));
    tv_tokFree(R, const_cast<char*>(A.argv[i].unit));
    tv_tokFree(R, const_cast<char*>(A.argv[i].string_value));
  }
  A.argc = 0;
  A.lastKept = false;
  // A short array is kept for the next tag's arguments; a long one goes back at once.
  if (A.capacity > kKeptArgs) tv_tagArgsFree(R);
}

void tv_tagArgsFree(Reader* R) {
  ArgStore& A = R->args;
  tv_tagArgsRelease(R);
  R->mem.release(A.argv);
  A.argv = nullptr;
  A.capacity = 0;
}

const ARGV* tv_tagArg(const Reader* R, int16_t n) {
  return n >= 1 && n <= R->args.argc ? &R->args.argv[n - 1] : nullptr;
}

}  // namespace tav
