// calc_compare_test.cpp - the direct-coded driver does what bison's does on calc.y too, a grammar
// with the features the notation grammar leaves out (no pure parser, a prefix, values and
// destructors of nonterminals, control macros in actions, stacks that bison grows): every
// token sequence up to four tokens long, nesting past the stack limit, and random sequences.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The tokens of calc.y, and two codes no state accepts or the scanner's YYerror stands for.
constexpr int kNum = 300, kName = 301, kAccept = 302, kAbort = 303, kFail = 304;
constexpr int kAbandon = 256, kUnknown = 999;
const int kAlphabet[] = {kNum, kName, kAccept, kAbort,   kFail,   '(',
                         ')',  '+',   '-',     kAbandon, kUnknown};

std::vector<int> input;
std::size_t pos = 0;
std::vector<std::string> trace;

}  // namespace

void calc_note(const char* what, long value) {
  trace.push_back(std::string(what) + " " + std::to_string(value));
}

void calcerror(const char* msg) { trace.push_back(std::string("error ") + msg); }

// NUMs count from 1 in the input; NAMEs are as long as their position is, modulo 7, plus one.
int calc_next(int* num, const char** name) {
  static const char* const kNames[] = {"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "ggggggg"};
  int code = pos < input.size() ? input[pos] : 0;
  ++pos;
  *num = static_cast<int>(pos);
  *name = kNames[pos % 7];
  trace.push_back("lex " + std::to_string(code));
  return code;
}

int bison_calcparse();
int direct_calcparse();
int switch_calcparse();

namespace {

std::vector<std::string> run(int (*parse)(), const std::vector<int>& tokens) {
  input = tokens;
  pos = 0;
  trace.clear();
  int r = parse();
  trace.push_back("result " + std::to_string(r));
  return trace;
}

std::string listed(const std::vector<int>& tokens) {
  std::string s;
  for (int t : tokens) s += std::to_string(t) + " ";
  return s;
}

// Runs the tokens through the three parsers; counts the results of bison's.
struct Checker {
  int results[3] = {0, 0, 0};
  bool ok = true;
  void operator()(const std::vector<int>& tokens) {
    if (!ok) return;
    std::vector<std::string> want = run(bison_calcparse, tokens);
    ++results[std::stoi(want.back().substr(7))];
    for (auto parse : {direct_calcparse, switch_calcparse}) {
      std::vector<std::string> got = run(parse, tokens);
      if (got != want) {
        ok = false;
        std::size_t i = 0;
        while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
        ADD_FAILURE() << "tokens " << listed(tokens) << ": step " << i + 1 << " is \""
                      << (i < want.size() ? want[i] : "(end)") << "\" with bison's driver, \""
                      << (i < got.size() ? got[i] : "(end)") << "\" with the direct-coded one"
                      << (parse == switch_calcparse ? " built with switches" : "");
        return;
      }
    }
  }
};

TEST(CalcCompare, EverySequenceOfUpToFourTokens) {
  Checker check;
  std::vector<int> tokens;
  const int n = sizeof kAlphabet / sizeof kAlphabet[0];
  for (int len = 0; len <= 4; ++len) {
    tokens.assign(len, 0);
    long total = 1;
    for (int i = 0; i < len; ++i) total *= n;
    for (long k = 0; k < total; ++k) {
      long v = k;
      for (int i = 0; i < len; ++i, v /= n) tokens[i] = kAlphabet[v % n];
      check(tokens);
    }
  }
  // Accepted, rejected and overflowing parses all occur.
  EXPECT_GT(check.results[0], 0);
  EXPECT_GT(check.results[1], 0);
}

TEST(CalcCompare, NestingPastTheStackLimit) {
  Checker check;
  const std::vector<std::vector<int>> kInner = {{kNum},          {kName},           {kName, kName},
                                                {'-', kNum},     {kNum, '+', kNum}, {kNum, kAccept},
                                                {kName, kAbort}, {kNum, kFail},     {}};
  for (int depth = 0; depth <= 14; ++depth)
    for (const auto& inner : kInner)
      for (bool closed : {false, true}) {
        std::vector<int> tokens(depth, '(');
        tokens.insert(tokens.end(), inner.begin(), inner.end());
        if (closed) tokens.insert(tokens.end(), depth, ')');
        check(tokens);
      }
  EXPECT_GT(check.results[2], 0);
}

TEST(CalcCompare, RandomSequences) {
  Checker check;
  uint32_t state = 2024;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  };
  // Mostly tokens that let a parse go on, so that long parses occur.
  const int kCommon[] = {kNum, kName, '(', ')', kNum, '+'};
  const std::size_t n = sizeof kAlphabet / sizeof kAlphabet[0];
  for (int i = 0; i < 20000; ++i) {
    std::vector<int> tokens(5 + next() % 20);
    for (int& t : tokens) t = next() % 8 ? kCommon[next() % 6] : kAlphabet[next() % n];
    check(tokens);
  }
  EXPECT_GT(check.results[0] + check.results[1] + check.results[2], 0);
}

}  // namespace
