// end_of_input_test.cpp - the input ending in every start condition of the scanner, through the
// real tv-na: nothing is reported for what is left open but what the grammar makes of the end.
#include <gtest/gtest.h>

#include <string>

#include "files.h"

// What is left open when the input ends gets no closing line: a sequence cut short has no
// na_seqExit, an open tag no na_tagEnd. Inside a segment the end comes out as a parse error. After
// a complete segment an open line comment ends without a report, while an open bracket comment has
// its own message.
TEST(EndOfInput, InEveryStartCondition) {
  struct Case {
    const char* where;
    // The literal with \x01 is split before "closed" because a hex escape takes every hex digit
    // that follows, and c is one.
    std::string input;
    // Stray bytes are printed but not counted: "[c \t<1;;" has nine characters, yet its error says
    // char 7, the place of the 1. An error report starts with a line break, which here ends the
    // ";;" line and elsewhere leaves a blank one.
    std::string trace;  // what tv-na prints, stray bytes in their place
  } cases[] = {
      {"args", "[c \\t<1;;",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_tagStart(s=\"\\t\",no=0,tagno=1, durPosN=1,durPosD=4)\n"
       ";;\n"
       "ERROR: parse error (line 1, char 7)\n"},
      {"comment-before-segment", "(* a\n(* b *)",
       "na_segmInit()\n"
       "\n"
       "ERROR: parse error (line 2, char 8)\n"},
      {"outside-comment",
       "[c] (* never \x01"
       "closed\n",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_seqExit()\n"
       "na_segmExit()\n"
       "\n"
       "ERROR: '*)' missing. (line 1, char 13)\n"},
      {"outside-line-comment", "[c]% no line end",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_seqExit()\n"
       "na_segmExit()\n"},
      {"outside", "{[c]\n  ",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_seqExit()\n"
       "\n"
       "ERROR: parse error (line 2, char 3)\n"},
      {"quote", "[c \"",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "\n"
       "ERROR: Unknown character (line 1, char 3)\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "\n"
       "ERROR: parse error (line 1, char 4)\n"},
      {"sequence-comment", "[c (* x *",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "\n"
       "ERROR: parse error (line 1, char 9)\n"},
      {"sequence-line-comment", "[c % ]",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "\n"
       "ERROR: parse error (line 1, char 5)\n"},
      {"sequence", "[c d",
       "na_segmInit()\n"
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_seqAppendNote(pc=2,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=1,durPosD=4)\n"
       "\n"
       "ERROR: parse error (line 1, char 4)\n"},
  };
  for (const Case& c : cases) {
    files::Run r = files::tvna(files::write("eoi-" + std::string(c.where) + ".tav", c.input));
    // A parse error still exits with 0 and leaves the error output empty, since its report belongs
    // to the trace.
    EXPECT_EQ(r.status, 0) << c.where;
    EXPECT_EQ(r.err, "") << c.where;
    EXPECT_EQ(r.out, c.trace) << c.where;
  }
}
