// strlist.h - small fixed-capacity lists of owned strings, and the three known-tag lists.
#ifndef TAV_STRLIST_H
#define TAV_STRLIST_H

#include <cstddef>
#include <cstdint>

#include "memory.h"

namespace tav {

// A list holds at most this many strings; the known-tag lists need 46 at most.
constexpr int kStrlistSlots = 100;

struct strlist {
  char* table[kStrlistSlots];  // slots 0 to length - 1 hold heap copies owned by the list
  int16_t length;
};

void strlist_init(strlist* s);
// Appends a copy of str; false, with nothing added, when the list is full or no memory is left.
bool strlist_addStr(strlist* s, const char* str, const Memory& m);
// 1 when the list holds a string equal to str, byte for byte; 0 otherwise.
int16_t strlist_findStr(const strlist* s, const char* str);
void strlist_clear(strlist* s, const Memory& m);
void strlist_free(strlist* s, const Memory& m);

// The tag names reported in modes 11, 13 and 2, filled when a parse first needs them.
struct KnownTags {
  strlist tags11{}, tags13{}, tags2{};
  bool filled = false;
};

// Fills the three lists; false when a copy cannot be allocated (the lists are left empty).
bool initStrLists(KnownTags* k, const Memory& m);
void freeStrLists(KnownTags* k, const Memory& m);

// The names of each list as constant tables, for the interface's questions about modes.
const char* const* tv_knownTags(int16_t mode, std::size_t* count);

}  // namespace tav

#endif  // TAV_STRLIST_H
