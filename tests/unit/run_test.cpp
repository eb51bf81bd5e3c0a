// run_test.cpp - parse runs: results, what one run leaves for the next, the entry points,
// the argument getters' neutral answers, and the time position with its advance switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "recorder.h"
#include "scanner.h"
#include "tav/natavro.h"
#include "tavro.h"

using namespace tav;

namespace {

std::vector<std::string> events(std::initializer_list<const char*> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

}  // namespace

TEST(ParseRun, ResultsOfTheEntryPoint) {
  EXPECT_EQ(rec::parseFile(files::write("ok.tav", "[c]")), 0);
  EXPECT_EQ(rec::parseFile(files::write("syntax.tav", "[c")), 1);
  EXPECT_EQ(rec::parseFile(files::write("deep.tav", "[" + std::string(40, '{') + "c]")), 1);
  std::string deep = "[";
  for (int i = 0; i < 40; ++i) deep += "\\t(";
  EXPECT_EQ(rec::parseFile(files::write("overflow.tav", deep)), 2);
  EXPECT_EQ(rec::events.back(), "error 1 111 parser stack overflow");
}

TEST(ParseRun, FileThatCannotBeOpened) {
  for (const char* name : {"", "no/such/file.tav", TAV_TEST_TMP "/missing.tav"}) {
    EXPECT_EQ(rec::parseFile(name), -1) << name;
    EXPECT_EQ(rec::events, events({"error 1 0 Could not open file"})) << name;
  }
  EXPECT_EQ(na_parseTAVFile(nullptr), -1);
}

TEST(ParseRun, NextRunStartsAfresh) {
  // Stopped inside a comment, an argument list and two open ranges, with arguments stored.
  EXPECT_EQ(rec::parse("[\\a<1,\"s\">( \\b( c (* x"), 1);
  EXPECT_EQ(cmnt_level, 1);
  EXPECT_EQ(tagStackTop, nullptr);  // the run leaves no tag entries behind
  EXPECT_EQ(argc, 0);
  EXPECT_EQ(argv, nullptr);
  EXPECT_EQ(rec::parse("[<x\n"), 1);
  // The next run counts from line 1, char 0, outside any sequence, with fresh lists.
  EXPECT_EQ(rec::parse("X[\\clef]", 13), 0);
  EXPECT_EQ(rec::events,
            events({"error 1 0 Unknown character", "segmInit", "seqInit",
                    "tagStart \\clef 0 1 @0/1", "tagAdd 1 0", "tagEnd 1 @0/1 before 0/1",
                    "seqExit", "segmExit"}));
  EXPECT_EQ(yy_current_buffer, nullptr);  // released at the end of every run
}

TEST(ParseRun, LastEventStartCarriesOverToTheNextRun) {
  EXPECT_EQ(rec::parse("[c d/2 e]"), 0);  // e starts at 3/4
  EXPECT_EQ(rec::parse("[\\x()]"), 0);
  EXPECT_EQ(rec::events[4], "tagEnd 1 @0/1 before 3/4");
}

TEST(ParseRun, OneParseAtATime) {
  // A callback that starts another parse is refused; the running parse is unharmed.
  std::string path = files::write("nested.tav", "[c d]");
  int16_t inner = 99;
  rec::onSeqInit = [&] { inner = na_parseTAVFile(path.c_str()); };
  EXPECT_EQ(rec::parseFile(path), 0);
  rec::onSeqInit = nullptr;
  EXPECT_EQ(inner, -1);
  EXPECT_EQ(rec::events, events({"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1",
                                 "note 2 1 0 1/4 0 @1/4", "seqExit", "segmExit"}));
}

TEST(ArgumentGetters, NeutralAnswersOutsideTheStore) {
  tv_tagArgsRelease();
  for (int16_t n : {int16_t(-1), int16_t(0), int16_t(1), int16_t(32767)}) {
    EXPECT_EQ(na_getTagArgType(n), '-');
    EXPECT_EQ(na_getTagArgName(n), nullptr);
    EXPECT_EQ(na_getTagArgInt(n), 0);
    EXPECT_EQ(na_getTagArgFloat(n), 0.0);
    EXPECT_EQ(na_getTagArgUnit(n), nullptr);
    EXPECT_EQ(na_getTagArgStr(n), nullptr);
  }
  // Value getters on a record of another type answer neutrally, never undefined.
  tv_tagIntArg(7);
  tv_tagAddArg("n");
  tv_tagFloatArg(-2.5);
  tv_tagArgUnit("mm");
  tv_tagStrArg("text");
  EXPECT_EQ(argc, 3);
  EXPECT_EQ(na_getTagArgFloat(1), 0.0);
  EXPECT_STREQ(na_getTagArgStr(1), "");
  EXPECT_STREQ(na_getTagArgName(1), "n");
  EXPECT_EQ(na_getTagArgInt(2), 0);
  EXPECT_STREQ(na_getTagArgUnit(2), "mm");
  EXPECT_EQ(na_getTagArgInt(3), 0);
  EXPECT_EQ(na_getTagArgFloat(3), 0.0);
  EXPECT_STREQ(na_getTagArgUnit(3), "");
  EXPECT_STREQ(na_getTagArgName(3), "");
  EXPECT_EQ(na_getTagArgType(0), '-');
  EXPECT_EQ(na_getTagArgType(4), '-');
  tv_tagArgsRelease();
  EXPECT_EQ(argc, 0);
}

TEST(TagStack, PopsInOrderAndZeroWhenEmpty) {
  tv_tagStackClear();
  EXPECT_EQ(tv_tagStackPop(), 0);
  tv_tagStackPush(4);
  tv_tagStackPush(-1);
  tv_tagStackPush(9);
  EXPECT_EQ(tv_tagStackPop(), 9);
  EXPECT_EQ(tv_tagStackPop(), -1);
  tv_tagStackPush(2);
  tv_tagStackClear();
  EXPECT_EQ(tagStackTop, nullptr);
  EXPECT_EQ(tv_tagStackPop(), 0);
}

TEST(Sequence, AdvanceSwitchedOff) {
  rec::clear();
  parse_mode = 0;
  tv_seqInit();
  tv_noteInit("c");
  tv_seqAppendNote();  // at 0/1, advances to 1/4
  tv_durIncrOff();
  tv_noteInit("d");
  tv_seqAppendNote();
  tv_chordInit();
  tv_chordInitNote();
  tv_noteInit("e");
  tv_noteDenom(2);
  tv_chordAppendNote();
  tv_seqAppendChord();
  tv_noteInit("f");
  tv_seqAppendNote();
  EXPECT_EQ(last_rtp_enum, 0);  // the last event start stays where the advance stopped
  EXPECT_EQ(last_rtp_denom, 1);
  tv_durIncrOn();
  tv_noteInit("g");
  tv_seqAppendNote();
  tv_seqInit();  // a new sequence switches the advance on again
  EXPECT_EQ(rtp_auto_inc, 1);
  EXPECT_EQ(rec::events,
            events({"seqInit", "note 0 1 0 1/4 0 @0/1", "note 2 1 0 1/4 0 @1/4", "chord @1/4",
                    "voice", "note 4 1 0 1/2 0 @1/4", "chordEnd 1 1/2 0 @1/4",
                    "note 5 1 0 1/2 0 @1/4", "note 7 1 0 1/2 0 @1/4", "seqInit"}));
  EXPECT_EQ(last_rtp_enum, 1);
  EXPECT_EQ(last_rtp_denom, 4);
}
