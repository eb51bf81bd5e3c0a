// strlist_test.cpp - string lists and the known-tag lists.
#include <gtest/gtest.h>

#include <string>

#include "strlist.h"

using namespace tav;

namespace {
const Memory kHeap{tv_defaultAllocator()};
}  // namespace

TEST(KnownTags, MembershipIsExactAndPerList) {
  KnownTags k;
  strlist &tags11 = k.tags11, &tags13 = k.tags13, &tags2 = k.tags2;
  ASSERT_TRUE(initStrLists(&k, kHeap));
  EXPECT_EQ(tags11.length, 9);
  EXPECT_EQ(tags13.length, 2);
  EXPECT_EQ(tags2.length, 46);
  EXPECT_EQ(strlist_findStr(&tags13, "\\clef"), 1);
  EXPECT_EQ(strlist_findStr(&tags11, "\\clef"), 0);
  EXPECT_EQ(strlist_findStr(&tags11, "\\bar"), 1);
  EXPECT_EQ(strlist_findStr(&tags2, "\\intes"), 1);
  EXPECT_EQ(strlist_findStr(&tags2, "\\i"), 1);
  EXPECT_EQ(strlist_findStr(&tags2, "\\t"), 1);
  EXPECT_EQ(strlist_findStr(&tags2, "\\label"), 1);
  // Case and the backslash matter; nothing is trimmed.
  EXPECT_EQ(strlist_findStr(&tags13, "\\Clef"), 0);
  EXPECT_EQ(strlist_findStr(&tags13, "clef"), 0);
  EXPECT_EQ(strlist_findStr(&tags13, "\\clef "), 0);
  EXPECT_EQ(strlist_findStr(&tags2, "\\inte"), 0);
  freeStrLists(&k, kHeap);
  EXPECT_EQ(tags11.length, 0);
  EXPECT_EQ(tags13.length, 0);
  EXPECT_EQ(tags2.length, 0);
  EXPECT_EQ(strlist_findStr(&tags13, "\\clef"), 0);
}

TEST(Strlist, DuplicatesAndCapacity) {
  strlist s;
  strlist_init(&s);
  EXPECT_EQ(strlist_findStr(&s, "a"), 0);
  strlist_addStr(&s, "a", kHeap);
  strlist_addStr(&s, "a", kHeap);
  EXPECT_EQ(s.length, 2);
  EXPECT_EQ(strlist_findStr(&s, "a"), 1);
  strlist_clear(&s, kHeap);
  EXPECT_EQ(s.length, 0);
  EXPECT_EQ(strlist_findStr(&s, "a"), 0);

  // A full list refuses further strings instead of writing past its table.
  for (int i = 0; i < kStrlistSlots + 5; ++i)
    EXPECT_EQ(strlist_addStr(&s, std::to_string(i).c_str(), kHeap), i < kStrlistSlots);
  EXPECT_EQ(s.length, kStrlistSlots);
  EXPECT_EQ(strlist_findStr(&s, "99"), 1);
  EXPECT_EQ(strlist_findStr(&s, "100"), 0);
  strlist_free(&s, kHeap);
  EXPECT_EQ(s.length, kStrlistSlots);  // free keeps the length; init sets the list up anew
  strlist_init(&s);
  EXPECT_EQ(s.length, 0);
}
