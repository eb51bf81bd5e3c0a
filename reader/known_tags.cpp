// known_tags.cpp - the tag names that parse modes 11, 13 and 2 report.
#include "known_tags.h"

#include <cstring>

namespace tav {

namespace {

const char* const kTags11[] = {"\\pageFormat", "\\newPage",     "\\systemFormat",
                               "\\newSystem",  "\\staffFormat", "\\staff",
                               "\\meter",      "\\bar",         "\\doubleBar"};
const char* const kTags13[] = {"\\clef", "\\key"};
const char* const kTags2[] = {
    "\\intes",     "\\i",        "\\cresc",     "\\dim",     "\\crescBegin", "\\crescEnd",
    "\\dimBegin",  "\\dimEnd",   "\\accel",     "\\rit",     "\\accelBegin", "\\accelEnd",
    "\\ritBegin",  "\\ritEnd",   "\\instr",     "\\tie",     "\\slur",       "\\sl",
    "\\stacc",     "\\accent",   "\\ten",       "\\marcato", "\\trill",      "\\mord",
    "\\turn",      "\\trem",     "\\fermata",   "\\grace",   "\\cue",        "\\repeatBegin",
    "\\repeatEnd", "\\oct",      "\\beam",      "\\bm",      "\\beamsAuto",  "\\beamsOff",
    "\\stemsAuto", "\\stemsUp",  "\\stemsDown", "\\tactus",  "\\text",       "\\t",
    "\\title",     "\\composer", "\\mark",      "\\label"};

template <std::size_t N>
constexpr TagNames table(const char* const (&names)[N]) {
  return TagNames{names, N};
}

}  // namespace

TagNames tv_knownTags(int16_t mode) {
  switch (mode) {
    case 2: return table(kTags2);
    case 11: return table(kTags11);
    case 13: return table(kTags13);
    default: return TagNames{nullptr, 0};
  }
}

bool tv_tagNamesHold(TagNames t, const char* name) {
  for (std::size_t i = 0; i < t.count; ++i)
    if (std::strcmp(t.names[i], name) == 0) return true;
  return false;
}

}  // namespace tav
