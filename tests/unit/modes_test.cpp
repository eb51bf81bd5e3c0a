// modes_test.cpp - what each parse mode lets through: notes and chords in modes 0 and 2 only,
// tags by the mode's list of known names, segment, sequence and error callbacks always; and
// that filtering never moves a position or renumbers a tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recorder.h"

namespace {

using Events = std::vector<std::string>;

// Notes, a chord with a trailing tag, point and range tags from every known-tag list (\clef,
// \key: mode 13; \meter, the bar line: mode 11; \stacc, \slur: mode 2), arguments, and an
// unknown note name whose report comes once the following tag name has been scanned.
const char* const kMixed =
    R"tav([c \clef<"g"> d/8 \meter<4,4> {e, g \stacc} \slur(f |) zz \key<-2> a])tav";

const char* const kNameError = "error 1 62 Unknown notename, replaced by rest.";

Events parsedIn(int16_t mode) {
  EXPECT_EQ(rec::parse(kMixed, mode), 0) << "mode " << mode;
  return rec::events;
}

// True when every event of part occurs in whole, in the same order.
bool isSubsequence(const Events& part, const Events& whole) {
  std::size_t i = 0;
  for (const std::string& e : whole)
    if (i < part.size() && part[i] == e) ++i;
  return i == part.size();
}

}  // namespace

TEST(ParseModes, Mode2SkipsTagsOutsideItsListButNumbersThem) {
  EXPECT_EQ(rec::parse(R"([\clef \slur(c)])", 2), 0);
  EXPECT_EQ(rec::events,
            Events({"segmInit", "seqInit", "tagStart \\slur 0 2 @0/1", "tagAdd 2 0",
                    "note 0 1 0 1/4 0 @0/1", "tagEnd 2 @1/4 before 0/1", "seqExit", "segmExit"}));
}

TEST(ParseModes, EachModeOnAMixedSequence) {
  EXPECT_EQ(parsedIn(0), Events({"segmInit",
                                 "seqInit",
                                 "note 0 1 0 1/4 0 @0/1",
                                 "tagStart \\clef 0 1 @1/4",
                                 "tagAdd 1 1 [s '' 'g' '']",
                                 "tagEnd 1 @1/4 before 0/1",
                                 "note 2 1 0 1/8 0 @1/4",
                                 "tagStart \\meter 0 2 @3/8",
                                 "tagAdd 2 2 [i '' 4 ''] [i '' 4 '']",
                                 "tagEnd 2 @3/8 before 1/4",
                                 "chord @3/8",
                                 "voice",
                                 "note 4 1 0 1/8 0 @3/8",
                                 "voice",
                                 "note 7 1 0 1/8 0 @3/8",
                                 "tagStart \\stacc 0 3 @1/2",
                                 "tagAdd 3 0",
                                 "tagEnd 3 @1/2 before 3/8",
                                 "chordEnd 2 1/8 0 @3/8",
                                 "tagStart \\slur 0 4 @1/2",
                                 "tagAdd 4 0",
                                 "note 5 1 0 1/8 0 @1/2",
                                 "tagStart \\bar 0 5 @5/8",
                                 "tagAdd 5 0",
                                 "tagEnd 5 @5/8 before 1/2",
                                 "tagEnd 4 @5/8 before 1/2",
                                 kNameError,
                                 "note -1 1 0 1/8 0 @5/8",
                                 "tagStart \\key 0 6 @3/4",
                                 "tagAdd 6 1 [i '' -2 '']",
                                 "tagEnd 6 @3/4 before 5/8",
                                 "note 9 1 0 1/8 0 @3/4",
                                 "seqExit",
                                 "segmExit"}));
  EXPECT_EQ(parsedIn(2), Events({"segmInit",
                                 "seqInit",
                                 "note 0 1 0 1/4 0 @0/1",
                                 "note 2 1 0 1/8 0 @1/4",
                                 "chord @3/8",
                                 "voice",
                                 "note 4 1 0 1/8 0 @3/8",
                                 "voice",
                                 "note 7 1 0 1/8 0 @3/8",
                                 "tagStart \\stacc 0 3 @1/2",
                                 "tagAdd 3 0",
                                 "tagEnd 3 @1/2 before 3/8",
                                 "chordEnd 2 1/8 0 @3/8",
                                 "tagStart \\slur 0 4 @1/2",
                                 "tagAdd 4 0",
                                 "note 5 1 0 1/8 0 @1/2",
                                 "tagEnd 4 @5/8 before 1/2",
                                 kNameError,
                                 "note -1 1 0 1/8 0 @5/8",
                                 "note 9 1 0 1/8 0 @3/4",
                                 "seqExit",
                                 "segmExit"}));
  // The bar line is reported although the range around it is not.
  EXPECT_EQ(parsedIn(11), Events({"segmInit", "seqInit", "tagStart \\meter 0 2 @3/8",
                                  "tagAdd 2 2 [i '' 4 ''] [i '' 4 '']", "tagEnd 2 @3/8 before 1/4",
                                  "tagStart \\bar 0 5 @5/8", "tagAdd 5 0",
                                  "tagEnd 5 @5/8 before 1/2", kNameError, "seqExit", "segmExit"}));
  EXPECT_EQ(parsedIn(13),
            Events({"segmInit", "seqInit", "tagStart \\clef 0 1 @1/4", "tagAdd 1 1 [s '' 'g' '']",
                    "tagEnd 1 @1/4 before 0/1", kNameError, "tagStart \\key 0 6 @3/4",
                    "tagAdd 6 1 [i '' -2 '']", "tagEnd 6 @3/4 before 5/8", "seqExit", "segmExit"}));
  EXPECT_EQ(parsedIn(5), Events({"segmInit", "seqInit", kNameError, "seqExit", "segmExit"}));
}

TEST(ParseModes, FilteringDropsWholeCallbacksOnly) {
  const Events all = parsedIn(0);
  for (int16_t mode : {1, 2, 3, 5, 10, 11, 12, 13, -1, 32767}) {
    const Events some = parsedIn(mode);
    // Same positions, durations, tag numbers and arguments, in the same order.
    EXPECT_TRUE(isSubsequence(some, all)) << "mode " << mode << ":\n" << rec::joined();
    Events frame;
    for (const std::string& e : some)
      if (e.rfind("seg", 0) == 0 || e.rfind("seq", 0) == 0 || e.rfind("error", 0) == 0)
        frame.push_back(e);
    EXPECT_EQ(frame, Events({"segmInit", "seqInit", kNameError, "seqExit", "segmExit"}))
        << "mode " << mode;
  }
}
