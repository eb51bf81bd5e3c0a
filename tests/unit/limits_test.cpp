// limits_test.cpp - the parser's stack of 150 entries: how deep each kind of nesting may go, and
// where the one level more is reported. Generated inputs, at the limit and one beyond.
//
// The stack holds the start state and one entry for every symbol not yet reduced into a larger
// one. A bare sequence holds five before its first event: the start state, the segment's
// opening action, "[", the sequence's opening action and the empty symbol list. A push that
// fills the 150th entry is the overflow; the counters then stand after the token just read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "recorder.h"

namespace {

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Limit {
  const char* what;
  int deepest;                           // the most levels that parse
  std::function<std::string(int)> text;  // the input with n levels
  int overflowAt;                        // the character counter at the report, one level more
};

}  // namespace

TEST(StackLimits, EachKindOfNestingAtItsLimitAndOneBeyond) {
  const Limit limits[] = {
      // Four entries a level (the tag head, its action, "(", the symbol list): 5 + 35 * 4 = 145
      // entries; the 36th level takes four more, 149, and its note the 150th: reported once
      // "c" is read, at 1 + 36 * 3 + 1.
      {"ranges in a sequence", 35,
       [](int n) { return "[" + times("\\t(", n) + "c" + times(")", n) + "]"; }, 110},
      // With an empty argument list seven a level ("<", the empty list and ">" besides): 5 +
      // 20 * 7 = 145; the 21st level's tag head, "<", list and ">" make 149, and the range's
      // action, pushed once "(" is read, the 150th: at 1 + 21 * 5.
      {"ranges with arguments", 20,
       [](int n) { return "[" + times("\\t<>(", n) + "c" + times(")", n) + "]"; }, 106},
      // A chord's first voice starts with eight ("{", the chord's action, the voice's action
      // besides the five), and a front range takes three (the tag head, its action, "("):
      // 8 + 45 * 3 = 143. In the 46th the note's voice holds three more (the note, its action,
      // the empty trailing tags), 149; once ")" closes it the range's end action and the empty
      // trailing tags after it push the 150th, before the next token is read: at 2 + 138 + 1 + 1.
      {"front ranges in a chord voice", 45,
       [](int n) { return "[{" + times("\\t(", n) + "c" + times(")", n) + "}]"; }, 142},
      // A plain front tag takes two (the tag head and its action): 8 + 69 * 2 = 146. The 70th
      // and its note make 149; the voice's action after the note, run once "}" is read, pushes
      // the 150th: at 2 + 70 * 3 + 1 + 1.
      {"plain front tags in a chord voice", 69,
       [](int n) { return "[{" + times("\\t ", n) + "c}]"; }, 214},
  };
  for (const Limit& l : limits) {
    rec::Recorder at, beyond;
    EXPECT_EQ(at.parse(l.text(l.deepest)), tav::result::ok) << l.what;
    EXPECT_EQ(at.events.back(), "segmExit") << l.what;
    EXPECT_EQ(beyond.parse(l.text(l.deepest + 1)), tav::result::too_deep) << l.what;
    ASSERT_FALSE(beyond.errors.empty()) << l.what;
    EXPECT_EQ(beyond.events.back(),
              "error 1 " + std::to_string(l.overflowAt) + " parser stack overflow")
        << l.what;
    EXPECT_EQ(beyond.errors.back().code, tav::error_code::stack_overflow) << l.what;
  }
  // Lists of any length cost no stack: sequences, voices, trailing tags, arguments.
  const std::string longOnes[] = {
      "[" + times("c ", 5000) + "]",      "[{" + times("c,", 5000) + "c}]",
      "[{c" + times(" \\t", 5000) + "}]", "[\\t<" + times("1,", 5000) + "1>]",
      "{" + times("[c],", 5000) + "[c]}",
  };
  for (const std::string& text : longOnes) {
    rec::Recorder r;
    EXPECT_EQ(r.parse(text), tav::result::ok) << text.substr(0, 12);
  }
}
