// tokstr_test.cpp - token strings from the reader's pool: under AddressSanitizer every byte of a
// block beyond its string, and all of a released block, is poisoned, so the sanitizer suite and
// the fuzz target check the pooled strings of a release build as exactly as heap blocks.
#include <gtest/gtest.h>

#include "reader.h"

using namespace tav;

TEST(TokenStrings, PooledBlocksArePoisonedBeyondTheirString) {
  tav_reader* R = tav_reader_create();
  char* a = tv_tokAlloc(R, 5);
  char* b = tv_tokAlloc(R, kTokSlotSize - 1);  // the longest pooled string
  char* c = tv_tokAlloc(R, kTokSlotSize);      // too long for the pool: a heap block
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a[-1], kTokPooled);
  EXPECT_EQ(b[-1], kTokPooled);
  EXPECT_NE(c[-1], kTokPooled);
  for (int i = 0; i < 5; ++i) a[i] = 'x';  // the whole string may be written
#if TAV_POISON
  EXPECT_FALSE(__asan_address_is_poisoned(a + 4));
  EXPECT_TRUE(__asan_address_is_poisoned(a + 5));
  EXPECT_FALSE(__asan_address_is_poisoned(b + kTokSlotSize - 2));
  // A string made with room to spare gives the rest back.
  char* d = tv_tokAlloc(R, 16);
  tv_tokShrink(d, 16, 3);
  EXPECT_FALSE(__asan_address_is_poisoned(d + 2));
  EXPECT_TRUE(__asan_address_is_poisoned(d + 3));
  tv_tokFree(R, d);
#endif
  tv_tokFree(R, a);
#if TAV_POISON
  EXPECT_TRUE(__asan_address_is_poisoned(a));  // released: nothing of it may be touched
#endif
  char* again = tv_tokAlloc(R, 5);  // the block is used again
  EXPECT_EQ(again, a);
  tv_tokFree(R, again);
  tv_tokFree(R, b);
  tv_tokFree(R, c);
  tav_reader_destroy(R);
}
