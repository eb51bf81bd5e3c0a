// tavro_args.cpp - the argument store of the tag started last, and its getters.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "tav/natavro.h"
#include "tavro.h"
#include "tokstr.h"

namespace tav {

int16_t argc = 0;
ARGV* argv = nullptr;

namespace {

int32_t capacity = 0;  // records the array has room for
bool lastKept = false; // the argument appended last has a record

// A copy of s owned by the store. Names and units are short, so the copies come from the
// reader's block list for short strings, like the token strings they are copied from.
char* ownCopy(const char* s) {
  std::size_t n = std::strlen(s) + 1;
  char* c = tv_tokAlloc(n);
  std::memcpy(c, s, n);
  return c;
}

// A new last record of the given type, with empty name and unit and neutral values; null
// when it cannot be kept. The count stays within 16 bits: arguments beyond the 32767th are
// read and released like the others, but no client could ask for them, so they get no record.
ARGV* appendRecord(char type) {
  lastKept = false;
  if (argc == SHRT_MAX) return nullptr;
  if (argc == capacity) {
    int32_t grown = capacity ? capacity * 2 : 4;
    if (grown > SHRT_MAX) grown = SHRT_MAX;
    auto* a = static_cast<ARGV*>(std::realloc(argv, sizeof(ARGV) * static_cast<std::size_t>(grown)));
    if (!a) return nullptr;
    argv = a;
    capacity = grown;
  }
  ARGV* r = &argv[argc++];
  r->type = type;
  r->name = ownCopy("");
  r->d = 0.0;
  r->l = 0;
  r->s = nullptr;
  r->unit = ownCopy("");
  lastKept = true;
  return r;
}

// Argument n (from 1), or null outside 1 to argc.
const ARGV* record(int16_t n) { return n >= 1 && n <= argc ? &argv[n - 1] : nullptr; }

}  // namespace

void tv_tagIntArg(int32_t v) {
  if (ARGV* r = appendRecord('i')) r->l = v;
}

void tv_tagFloatArg(double v) {
  if (ARGV* r = appendRecord('f')) r->d = v;
}

void tv_tagStrArg(const char* s) {
  if (ARGV* r = appendRecord('s')) r->s = ownCopy(s);
}

void tv_tagArgUnit(const char* u) {
  if (!lastKept) return;
  ARGV* r = &argv[argc - 1];
  tv_tokFree(r->unit);
  r->unit = ownCopy(u);
}

void tv_tagAddArg(const char* n) {
  if (!lastKept) return;
  ARGV* r = &argv[argc - 1];
  tv_tokFree(r->name);
  r->name = ownCopy(n);
}

void tv_tagAdd() {
  if (this_tagno == -1) return;
  na_tagAdd(this_tagno, argc);
}

void tv_tagArgsRelease() {
  if (!argv) return;  // every tag start and end releases; most tags have no arguments
  for (int16_t i = 0; i < argc; ++i) {
    tv_tokFree(argv[i].name);
    tv_tokFree(argv[i].unit);
    tv_tokFree(argv[i].s);
  }
  std::free(argv);
  argv = nullptr;
  argc = 0;
  capacity = 0;
  lastKept = false;
}

char tv_getTagArgType(int16_t n) {
  const ARGV* r = record(n);
  return r ? r->type : '-';
}

const char* tv_getTagArgName(int16_t n) {
  const ARGV* r = record(n);
  return r ? r->name : nullptr;
}

int32_t tv_getTagArgInt(int16_t n) {
  const ARGV* r = record(n);
  return r ? r->l : 0;
}

double tv_getTagArgFloat(int16_t n) {
  const ARGV* r = record(n);
  return r ? r->d : 0.0;
}

const char* tv_getTagArgUnit(int16_t n) {
  const ARGV* r = record(n);
  return r ? r->unit : nullptr;
}

const char* tv_getTagArgStr(int16_t n) {
  const ARGV* r = record(n);
  return r ? (r->s ? r->s : "") : nullptr;
}

}  // namespace tav
