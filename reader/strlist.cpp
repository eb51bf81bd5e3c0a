// strlist.cpp - string lists and the known tag names of parse modes 11, 13 and 2.
#include "strlist.h"

#include <cstdlib>
#include <cstring>

namespace tav {

strlist tags11, tags13, tags2;

void strlist_init(strlist* s) { s->length = 0; }

void strlist_addStr(strlist* s, const char* str) {
  if (s->length >= kStrlistSlots) return;
  std::size_t n = std::strlen(str) + 1;
  auto* copy = static_cast<char*>(std::malloc(n));
  if (!copy) return;
  std::memcpy(copy, str, n);
  s->table[s->length++] = copy;
}

int16_t strlist_findStr(const strlist* s, const char* str) {
  for (int16_t i = 0; i < s->length; ++i)
    if (std::strcmp(s->table[i], str) == 0) return 1;
  return 0;
}

void strlist_clear(strlist* s) {
  strlist_free(s);
  s->length = 0;
}

void strlist_free(strlist* s) {
  for (int16_t i = 0; i < s->length; ++i) std::free(s->table[i]);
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

template <std::size_t N>
void addAll(strlist* s, const char* const (&names)[N]) {
  for (const char* n : names) strlist_addStr(s, n);
}

}  // namespace

void initStrLists() {
  addAll(&tags11, kTags11);
  addAll(&tags13, kTags13);
  addAll(&tags2, kTags2);
}

void freeStrLists() {
  strlist_clear(&tags11);
  strlist_clear(&tags13);
  strlist_clear(&tags2);
}

}  // namespace tav
