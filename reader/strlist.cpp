// strlist.cpp - string lists and the known tag names of parse modes 11, 13 and 2.
#include "strlist.h"

#include <cstring>

namespace tav {

// Keeps lists of heap-copied strings and fills three of them from the constant tables of tag names
// below. initStrLists copies the tables through strlist_addStr, strlist_findStr then searches a
// list linearly, and freeStrLists gives the copies back. The Memory passed for release must accept
// what the one passed for adding allocated.
void strlist_init(strlist* s) { s->length = 0; }

bool strlist_addStr(strlist* s, const char* str, const Memory& m) {
  if (s->length >= kStrlistSlots) return false;
  std::size_t n = std::strlen(str) + 1;
  auto* copy = static_cast<char*>(m.alloc(n));
  if (!copy) return false;
  std::memcpy(copy, str, n);
  // The length grows only once the copy is complete, so a failed call leaves no slot below length
  // without a string to release.
  s->table[s->length++] = copy;
  return true;
}

int16_t strlist_findStr(const strlist* s, const char* str) {
  for (int16_t i = 0; i < s->length; ++i)
    if (std::strcmp(s->table[i], str) == 0) return 1;
  return 0;
}

void strlist_clear(strlist* s, const Memory& m) {
  strlist_free(s, m);
  s->length = 0;
}

// Leaves length and the slots as they were, so the list must not be searched, freed or cleared
// afterwards; strlist_clear also resets length and can be repeated.
void strlist_free(strlist* s, const Memory& m) {
  for (int16_t i = 0; i < s->length; ++i) m.release(s->table[i]);
}

namespace {

const char* const kTags11[] = {"\\pageFormat", "\\newPage",   "\\systemFormat",
                               "\\newSystem",  "\\staffFormat", "\\staff",
                               "\\meter",      "\\bar",       "\\doubleBar"};
const char* const kTags13[] = {"\\clef", "\\key"};
const char* const kTags2[] = {
    "\\intes",      "\\i",         "\\cresc",      "\\dim",       "\\crescBegin", "\\crescEnd",
    "\\dimBegin",   "\\dimEnd",    "\\accel",      "\\rit",       "\\accelBegin", "\\accelEnd",
    "\\ritBegin",   "\\ritEnd",    "\\instr",      "\\tie",       "\\slur",       "\\sl",
    "\\stacc",      "\\accent",    "\\ten",        "\\marcato",   "\\trill",      "\\mord",
    "\\turn",       "\\trem",      "\\fermata",    "\\grace",     "\\cue",        "\\repeatBegin",
    "\\repeatEnd",  "\\oct",       "\\beam",       "\\bm",        "\\beamsAuto",  "\\beamsOff",
    "\\stemsAuto",  "\\stemsUp",   "\\stemsDown",  "\\tactus",    "\\text",       "\\t",
    "\\title",      "\\composer",  "\\mark",       "\\label"};

// A failure midway leaves the names already copied in the list, for the caller to release.
template <std::size_t N>
bool addAll(strlist* s, const char* const (&names)[N], const Memory& m) {
  for (const char* n : names)
    if (!strlist_addStr(s, n, m)) return false;
  return true;
}

}  // namespace

// Expects empty lists, since names are appended: a second fill would hold each name twice.
bool initStrLists(KnownTags* k, const Memory& m) {
  if (addAll(&k->tags11, kTags11, m) && addAll(&k->tags13, kTags13, m) &&
      addAll(&k->tags2, kTags2, m)) {
    k->filled = true;
    return true;
  }
  // Also right after a partial fill, as a list not yet reached has length 0.
  freeStrLists(k, m);
  return false;
}

void freeStrLists(KnownTags* k, const Memory& m) {
  strlist_clear(&k->tags11, m);
  strlist_clear(&k->tags13, m);
  strlist_clear(&k->tags2, m);
  k->filled = false;
}

// Reads the constant tables, so it answers whether or not any KnownTags is filled.
const char* const* tv_knownTags(int16_t mode, std::size_t* count) {
  switch (mode) {
    case 2: *count = sizeof kTags2 / sizeof *kTags2; return kTags2;
    case 11: *count = sizeof kTags11 / sizeof *kTags11; return kTags11;
    case 13: *count = sizeof kTags13 / sizeof *kTags13; return kTags13;
    default: *count = 0; return nullptr;
  }
}

}  // namespace tav
