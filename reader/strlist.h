// strlist.h - small fixed-capacity lists of owned strings, and the three known-tag lists.
#ifndef TAV_STRLIST_H
#define TAV_STRLIST_H

#include <cstdint>

namespace tav {

// A list holds at most this many strings; the known-tag lists need 46 at most.
constexpr int kStrlistSlots = 100;

struct strlist {
  char* table[kStrlistSlots];  // slots 0 to length - 1 hold heap copies owned by the list
  int16_t length;
};

void strlist_init(strlist* s);
// Appends a copy of str; a full list refuses it.
void strlist_addStr(strlist* s, const char* str);
// 1 when the list holds a string equal to str, byte for byte; 0 otherwise.
int16_t strlist_findStr(const strlist* s, const char* str);
void strlist_clear(strlist* s);
void strlist_free(strlist* s);

extern strlist tags11, tags13, tags2;  // the tag names reported in modes 11, 13 and 2

void initStrLists();
void freeStrLists();

}  // namespace tav

#endif  // TAV_STRLIST_H
