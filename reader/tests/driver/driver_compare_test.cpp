// driver_compare_test.cpp - the direct-coded driver does exactly what bison's driver does:
// the same events, scanner calls, releases of token strings and results, over every cut of
// the golden inputs, parses abandoned at every point (a handler stopping, an allocation
// failing, a token the scanner never produces), nesting around every stack limit, and a
// deterministic stream of random fragments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compare.h"

namespace {

std::vector<std::string> goldenInputs() {
  std::vector<std::string> texts;
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::recursive_directory_iterator(TAV_GOLDEN_DIR))
    if (e.path().extension() == ".tav") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    texts.push_back(s.str());
  }
  return texts;
}

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Fails with the first input on which the drivers part, and counts the inputs tried.
struct Checker {
  int inputs = 0;
  bool ok = true;
  void operator()(const std::string& input, const drv::Options& options = {}) {
    ++inputs;
    if (!ok) return;
    std::string d = drv::difference(input, options);
    if (!d.empty()) {
      ok = false;
      ADD_FAILURE() << d;
    }
  }
};

TEST(DriverCompare, GoldenInputsThere) { EXPECT_GE(goldenInputs().size(), 50u); }

// Every prefix, and every input with one byte left out: syntax errors at every position.
TEST(DriverCompare, EveryCutOfTheGoldenInputs) {
  Checker check;
  for (const std::string& text : goldenInputs()) {
    for (std::size_t n = 0; n <= text.size(); ++n) check(text.substr(0, n));
    for (std::size_t i = 0; i < text.size(); ++i) check(text.substr(0, i) + text.substr(i + 1));
  }
  EXPECT_GT(check.inputs, 5000);
}

// Codes the scanner does not produce, handed to the parser before each of the scanner's
// tokens: YYerror abandons the parse without a report, the others are an end of input or a
// token no state accepts (after the default reductions the state before it allows).
TEST(DriverCompare, ForeignTokensAtEveryPoint) {
  const int kCodes[] = {256, 0, -2, 'a', 262, 100000};
  Checker check;
  for (const std::string& text : goldenInputs()) {
    int calls = drv::run(drv::Driver::kBison, text).calls;
    for (int at = 1; at <= calls; ++at)
      for (int code : kCodes) {
        drv::Options o;
        o.injectAt = at;
        o.injectCode = code;
        check(text, o);
      }
  }
  EXPECT_GT(check.inputs, 5000);
}

// The scanner's own abandon token: after a handler asks to stop at each event in turn, and
// after each allocation in turn fails.
TEST(DriverCompare, AbandonedAtEveryEventAndAllocation) {
  Checker check;
  for (const std::string& text : goldenInputs()) {
    drv::Run whole = drv::run(drv::Driver::kBison, text);
    for (int at = 1; at <= whole.events; ++at) {
      drv::Options o;
      o.stopAt = at;
      check(text, o);
    }
    for (int at = 1; at <= whole.allocations; ++at) {
      drv::Options o;
      o.failAt = at;
      check(text, o);
    }
  }
  EXPECT_GT(check.inputs, 1000);
}

// The nesting of each construct around the depth where the stack overflows, whole and cut
// at every byte; the overflow must come at the same token, with the same strings released.
TEST(DriverCompare, NestingAroundEveryStackLimit) {
  // Entries in use, counting the start state: a bare sequence holds 5 before its first
  // symbol (start, segment action, '[', sequence action, symbol list), a chord's first voice
  // 8 (those, '{', chord action, voice action). Per level and at the innermost point:
  //  - a range in a sequence: tag head, range action, '(' and symbol list; the innermost
  //    note's name one more: 6 + 4d <= 149 up to d = 35;
  //  - with an argument list: tag head, '<', arguments, '>', action, '(' and symbol list;
  //    6 + 7d up to d = 20, whatever the arguments (the longest, "tag head '<' IDENT '='
  //    STRING", stays within the level's seven);
  //  - a front range in a chord voice: tag head, action, '('; after the innermost ')' its
  //    voice, ')', action and trailing tags: 12 + 3d up to d = 45; with an argument list
  //    three more per level: 12 + 6d up to d = 22;
  //  - a plain front tag: tag head and action; the note, its action and trailing tags:
  //    11 + 2d up to d = 69; with an argument list 5 per tag: 11 + 5d up to d = 27 (at 28
  //    the note's action overflows with the trailing tag's name as the lookahead).
  struct Nest {
    const char* name;
    std::string open, inner, close, before, after;
    int limit;  // the deepest nesting that parses
  };
  const Nest kNests[] = {
      {"ranges in a sequence", "\\t(", "c", ")", "[", "]", 35},
      {"ranges with empty argument lists", "\\t<>(", "c", ")", "[", "]", 20},
      {"ranges with arguments", "\\tag:2<x=\"s\", -1pt>(", "c", ")", "[", "]", 20},
      {"front ranges in a chord voice", "\\t(", "c", ")", "[{", "}]", 45},
      {"front ranges with arguments", "\\t<\"a\">(", "c", ")", "[{", "}]", 22},
      {"plain front tags in a chord voice", "\\t ", "c", "", "[{", "}]", 69},
      {"front tags with arguments", "\\tg<n=2.5mm> ", "d \\u", "", "[{", "}]", 27},
  };
  Checker check;
  for (const Nest& n : kNests) {
    for (int depth = n.limit - 2; depth <= n.limit + 2; ++depth) {
      std::string text =
          n.before + times(n.open, depth) + n.inner + times(n.close, depth) + n.after;
      int result = drv::run(drv::Driver::kBison, text).result;
      EXPECT_EQ(result, depth <= n.limit ? 0 : 2) << n.name << ", depth " << depth;
      for (std::size_t len = 0; len <= text.size(); ++len) check(text.substr(0, len));
    }
  }
  EXPECT_GT(check.inputs, 5000);
}

// Random runs of the grammar's pieces, from a fixed seed: states and tokens in combinations
// the golden inputs do not reach.
TEST(DriverCompare, RandomFragments) {
  static const char* const kPieces[] = {
      "[",      "]",   "{",   "}",      ",",   "(",  ")",     "<",  ">",  " ",   "c",
      "d#",     "e&",  "f2",  "g-1",    "a+2", "*",  "*3",    "/",  "/8", ".",   "..",
      "*250ms", "<7>", "\\t", "\\slur", ":3",  "x=", "1",     "-2", "+3", "2.5", "mm",
      "\"s\"",  "=",   "#",   "&",      "%",   "\n", "(*c*)", "_",  "|",  "$",   ":",
  };
  const std::size_t n = sizeof kPieces / sizeof kPieces[0];
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  Checker check;
  for (int i = 0; i < 20000; ++i) {
    std::string text = next() % 2 ? "[" : "{[";
    int pieces = static_cast<int>(next() % 24);
    for (int k = 0; k < pieces; ++k) text += kPieces[next() % n];
    check(text);
  }
  EXPECT_EQ(check.inputs, 20000);
}

}  // namespace
