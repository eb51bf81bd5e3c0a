// scanner_test.cpp - token streams of the scanner: rules, values, counters, echo and reading.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "reader.h"

using namespace tav;

namespace {

// A token as the tables write it. A note name is delivered as its pitch class; it is shown by
// the text it was scanned from, once its value has been checked against that text.
std::string tokenName(int t, const TokenValue& v, const Reader* R) {
  switch (t) {
    case 0: return "END";
    case NUMBER: return "NUMBER(" + std::to_string(v.num) + ")";
    case ABSDUR: return "ABSDUR(" + std::to_string(v.num) + ")";
    case FLOAT: {
      char b[64];
      std::snprintf(b, sizeof b, "FLOAT(%.17g)", v.real);
      return b;
    }
    case STRING: return "STRING(" + std::string(v.str) + ")";
    case UNIT: return "UNIT(" + std::string(v.str) + ")";
    case TAGNAME: return "TAGNAME(" + std::string(v.str) + ")";
    case IDENT: return "IDENT(" + std::string(v.str) + ")";
    case NOTENAME: {
      std::string text(R->scan.tokStart, R->scan.pos);
      EXPECT_EQ(v.num, tv_noteName2pc(text.data(), text.size())) << text;
      return "NOTENAME(" + text + ")";
    }
    default: return std::string(1, static_cast<char>(t));
  }
}

bool hasString(int t) { return t == STRING || t == UNIT || t == TAGNAME || t == IDENT; }

// What the scanner reports besides its tokens, in order: errors and stray bytes.
struct Side {
  std::string out;
  static int error(void* u, const tav_error* e) {
    static_cast<Side*>(u)->add("<error " + std::to_string(e->line) + " " +
                               std::to_string(e->character) + " " + e->message + ">");
    return TAV_CONTINUE;
  }
  static int stray(void* u, const char* b, size_t n) {
    static_cast<Side*>(u)->add("echo(" + std::string(b, n) + ")");
    return TAV_CONTINUE;
  }
  void add(const std::string& s) {
    if (!out.empty()) out += ' ';
    out += s;
  }
};

// tv_nextKind with the code as its kind: the tokens of tv_nextToken.
int codeAsKind(int code) { return code; }
int nextKindAsCode(TokenValue* v, Reader* R) { return tv_nextKind(v, R, codeAsKind); }

// Scans text from the start, as a parse run would, until the end of the input (and calls
// once more to see the end again). Tokens, errors and stray bytes come out in order,
// separated by spaces; with positions, every token carries @line:char as it stood when the
// token was returned.
using Lexer = int (*)(TokenValue*, Reader*);

std::string scan(const std::string& text, bool positions = false, Lexer lex = tv_nextToken) {
  tav_reader* R = tav_reader_create();
  Side side;
  tav_handlers h = TAV_HANDLERS_INIT;
  h.error = Side::error;
  h.stray = Side::stray;
  tav_reader_set_handlers(R, &h, &side);
  R->run.h = R->run.given;
  R->run.user = R->run.givenUser;
  R->input = tv_input{};
  R->input.mem = text.data();
  R->input.memLen = text.size();
  R->scan.input = &R->input;
  std::string& out = side.out;
  for (int calls = 0; calls < 100000; ++calls) {
    TokenValue v;
    v.str = nullptr;
    int t = lex(&v, R);
    side.add(tokenName(t, v, R) + (positions ? "@" + std::to_string(R->scan.lnr) + ":" +
                                                   std::to_string(tv_charNumber(R->scan))
                                             : std::string()));
    if (hasString(t)) tv_tokFree(R, v.str);
    if (t == 0) {
      TokenValue again;
      EXPECT_EQ(lex(&again, R), 0) << "the end of input is returned again";
      break;
    }
  }
  tav_reader_destroy(R);
  return out;
}

struct Case {
  const char* input;
  const char* tokens;
};

void expectAll(const Case* begin, const Case* end, bool positions = false) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(scan(c->input, positions), c->tokens) << "input: " << c->input;
}

}  // namespace

TEST(Scanner, PositionsOfASegment) {
  EXPECT_EQ(scan("{[c d e]}\n", true),
            "{@1:1 [@1:2 NOTENAME(c)@1:3 NOTENAME(d)@1:5 NOTENAME(e)@1:7 ]@1:8 }@1:9 END@2:1");
  // The first line counts from 0, every later line from 1; errors carry the counters as they
  // stood before the byte.
  EXPECT_EQ(scan("[c X]\n[X", true),
            "[@1:1 NOTENAME(c)@1:2 <error 1 3 Unknown character> ]@1:5 [@2:2 "
            "<error 2 2 Unknown character> END@2:3");
  // A string's whole length counts, its line ends do not advance the line.
  EXPECT_EQ(scan("[\"a\nb\" c", true), "[@1:1 STRING(a\nb)@1:6 NOTENAME(c)@1:8 END@1:8");
  // "%" is not counted, the line end still counts as a line.
  EXPECT_EQ(scan("% x\n[", true), "[@2:2 END@2:2");
  EXPECT_EQ(scan("[c % x\nd", true), "[@1:1 NOTENAME(c)@1:2 NOTENAME(d)@2:2 END@2:2");
}

TEST(Scanner, NumbersAndDurationsInASequence) {
  const Case cases[] = {
      {"[12ms", "[ ABSDUR(12) END"},
      {"[12s", "[ ABSDUR(12000) END"},
      {"[12m", "[ NUMBER(12) NOTENAME(m) END"},
      {"[12mss", "[ ABSDUR(12) NOTENAME(s) END"},
      {"[1.5s", "[ FLOAT(1.5) NOTENAME(s) END"},
      {"[1.5ms", "[ FLOAT(1.5) NOTENAME(ms) END"},
      {"[12.", "[ NUMBER(12) . END"},
      {"[12.c", "[ NUMBER(12) . NOTENAME(c) END"},
      {"[12..5", "[ NUMBER(12) . . NUMBER(5) END"},
      {"[.5", "[ . NUMBER(5) END"},
      {"[c-1", "[ NOTENAME(c) - NUMBER(1) END"},
      {"[c#&2*1/4..", "[ NOTENAME(c) # & NUMBER(2) * NUMBER(1) / NUMBER(4) . . END"},
      {"[cis _ c2", "[ NOTENAME(cis) NOTENAME(_) NOTENAME(c) NUMBER(2) END"},
      {"[4294967297", "[ NUMBER(1) END"},
      {"[2147483648", "[ NUMBER(-2147483648) END"},
      {"[4294967295", "[ NUMBER(-1) END"},
      {"[5000000s", "[ ABSDUR(705032704) END"},
      {"[00012", "[ NUMBER(12) END"},
      {"[0.1", "[ FLOAT(0.10000000000000001) END"},
  };
  expectAll(std::begin(cases), std::end(cases));
}

TEST(Scanner, NamesTagsAndUnknownBytesInASequence) {
  const Case cases[] = {
      {"[\\tag2 \\Tag \\_x \\$", "[ TAGNAME(\\tag2) TAGNAME(\\Tag) TAGNAME(\\_x) TAGNAME(\\$) END"},
      {"[\\$x$", "[ TAGNAME(\\$x) <error 1 4 Unknown character> END"},
      {"[\\2", "[ <error 1 1 Unknown character> NUMBER(2) END"},
      {"[| \\bar|", "[ TAGNAME(\\bar) TAGNAME(\\bar) TAGNAME(\\bar) END"},
      {"[cD", "[ NOTENAME(c) <error 1 2 Unknown character> END"},
      {"[$", "[ <error 1 1 Unknown character> END"},
      {"[!'?;>^~@`[",
       "[ <error 1 1 Unknown character> <error 1 2 Unknown character> "
       "<error 1 3 Unknown character> <error 1 4 Unknown character> "
       "<error 1 5 Unknown character> <error 1 6 Unknown character> "
       "<error 1 7 Unknown character> <error 1 8 Unknown character> "
       "<error 1 9 Unknown character> <error 1 10 Unknown character> END"},
      {"[{}(),.:=+-*/#&<>]", "[ { } ( ) , . : = + - * / # & < > ] END"},
      {"[\x01\x7f\xff",
       "[ <error 1 1 Unknown character> <error 1 2 Unknown character> "
       "<error 1 3 Unknown character> END"},
      {"[\"abc d", "[ <error 1 1 Unknown character> NOTENAME(abc) NOTENAME(d) END"},
  };
  expectAll(std::begin(cases), std::end(cases));
  // A zero byte is an unknown character too.
  EXPECT_EQ(scan(std::string("[\0c", 3)), "[ <error 1 1 Unknown character> NOTENAME(c) END");
}

TEST(Scanner, Outside) {
  const Case cases[] = {
      {"{,}[", "{ , } [ END"},
      {"a(x)",
       "<error 1 0 Unknown character> <error 1 1 Unknown character> "
       "<error 1 2 Unknown character> <error 1 3 Unknown character> END"},
      {"*)", "<error 1 0 Unknown character> <error 1 1 Unknown character> END"},
      {" \t\x01[", "[ END"},
      {"(", "<error 1 0 Unknown character> END"},
  };
  expectAll(std::begin(cases), std::end(cases));
  EXPECT_EQ(scan(" \t\x01[", true), "[@1:4 END@1:4");
}

TEST(Scanner, ArgumentLists) {
  const Case cases[] = {
      {"[<in=3>", "[ < UNIT(in) = NUMBER(3) > END"},
      {"[<5cm 5cmx", "[ < NUMBER(5) UNIT(cm) NUMBER(5) IDENT(cmx) END"},
      {"[<m m2 $x", "[ < UNIT(m) IDENT(m2) IDENT($x) END"},
      {"[<mm pt pc hs rl cm in",
       "[ < UNIT(mm) UNIT(pt) UNIT(pc) UNIT(hs) UNIT(rl) UNIT(cm) "
       "UNIT(in) END"},
      {"[<M mmm ptx Cm a$", "[ < IDENT(M) IDENT(mmm) IDENT(ptx) IDENT(Cm) IDENT(a) IDENT($) END"},
      {"[<-3 +2.5", "[ < - NUMBER(3) + FLOAT(2.5) END"},
      {"[<500ms", "[ < NUMBER(500) IDENT(ms) END"},
      {"[<.5", "[ < echo(.) NUMBER(5) END"},
      {"[<a;b", "[ < IDENT(a) echo(;) IDENT(b) END"},
      {"[<\\x", "[ < echo(\\) IDENT(x) END"},
      {"[<(*%|#", "[ < echo((*%|#) END"},
      {"[<12.>", "[ < NUMBER(12) echo(.) > END"},
      {"[<\"s\" \"x", "[ < STRING(s) echo(\") IDENT(x) END"},
      {"[<a>b", "[ < IDENT(a) > NOTENAME(b) END"},
  };
  expectAll(std::begin(cases), std::end(cases));
  // Echoed bytes are not counted.
  EXPECT_EQ(scan("[<;;a", true), "[@1:1 <@1:2 echo(;;) IDENT(a)@1:3 END@1:3");
  EXPECT_EQ(scan(std::string("[<\0\x01\xff", 5)), std::string("[ < echo(\0\x01\xff) END", 17));
}

TEST(Scanner, Strings) {
  const Case cases[] = {
      {"[\"\"", "[ STRING() END"},
      {"[\"a\\\"b\"", "[ STRING(a\\\"b) END"},
      {"[\"a\\\"", "[ STRING(a\\) END"},  // a quote after a backslash may end the string
      {"[\"a\\\" b", "[ STRING(a\\) NOTENAME(b) END"},
      {"[\"a\\\" \"c", "[ STRING(a\\\" ) NOTENAME(c) END"},
      {"[\"a\\\"b\" \"c\"", "[ STRING(a\\\"b) STRING(c) END"},
      {"[\"(* %\"", "[ STRING((* %) END"},
  };
  expectAll(std::begin(cases), std::end(cases));
  // A zero byte cuts the value; the whole string still counts.
  EXPECT_EQ(scan(std::string("[\"a\0b\" c", 8), true),
            "[@1:1 STRING(a)@1:6 NOTENAME(c)@1:8 END@1:8");
}

TEST(Scanner, Comments) {
  const Case cases[] = {
      {"(* a (* b *) c *)[", "[ END"},
      {"(*)[", "END"},  // "(*" opens, so the comment is still open
      {"(**)[", "[ END"},
      {"[*)", "[ * ) END"},
      {"[(* x *)c", "[ NOTENAME(c) END"},
      {"[(*", "[ END"},
      {"[(*)c*)d", "[ NOTENAME(d) END"},
      {"%[\n[", "[ END"},
      {"[%]\n]", "[ ] END"},
      {"[c(d", "[ NOTENAME(c) ( NOTENAME(d) END"},
  };
  expectAll(std::begin(cases), std::end(cases));
  // 0x01 in a block comment: reported where the counters stand, never counted.
  EXPECT_EQ(scan("(*\x01\x01*)[", true),
            "<error 1 2 '*)' missing.> <error 1 2 '*)' missing.> [@1:5 END@1:5");
  EXPECT_EQ(scan("[(*\n\x01*)c", true), "[@1:1 <error 2 1 '*)' missing.> NOTENAME(c)@2:4 END@2:4");
}

TEST(Scanner, EndOfInput) {
  EXPECT_EQ(scan(""), "END");
  EXPECT_EQ(scan("[<a"), "[ < IDENT(a) END");
  EXPECT_EQ(scan("[% c"), "[ END");
  EXPECT_EQ(scan("[c"), "[ NOTENAME(c) END");
  EXPECT_EQ(scan("[12"), "[ NUMBER(12) END");
  EXPECT_EQ(scan("[12m"), "[ NUMBER(12) NOTENAME(m) END");
  EXPECT_EQ(scan("[1."), "[ NUMBER(1) . END");
  EXPECT_EQ(scan("[\\"), "[ <error 1 1 Unknown character> END");
}

TEST(Scanner, TextModeReading) {
  // Carriage returns never reach the scanner; 0x1A ends the input.
  EXPECT_EQ(scan("[c\r\nX\r\n", true), scan("[c\nX\n", true));
  EXPECT_EQ(scan("[c\rd", true), "[@1:1 NOTENAME(cd)@1:3 END@1:3");
  EXPECT_EQ(scan("[c\x1a d e"), "[ NOTENAME(c) END");
  EXPECT_EQ(scan(std::string(20000, '\r') + "[c"), "[ NOTENAME(c) END");
  EXPECT_EQ(scan("\x1a[c"), "END");
}

TEST(Scanner, TokensAcrossReadBlocks) {
  // Every split point of a token across two reads gives the same token.
  for (int pad = 8180; pad <= 8200; ++pad) {
    std::string blanks(static_cast<std::size_t>(pad), ' ');
    EXPECT_EQ(scan("[" + blanks + "abcdef 123ms 1.25 \"x\\\"y\" \\tag12 <cm> ]"),
              "[ NOTENAME(abcdef) ABSDUR(123) FLOAT(1.25) STRING(x\\\"y) TAGNAME(\\tag12) < "
              "UNIT(cm) > ] END")
        << "pad " << pad;
    EXPECT_EQ(scan("[" + blanks + "| 42 ( ) 7. c\\t2 4294967297 (* *)|\\X ]"),
              "[ TAGNAME(\\bar) NUMBER(42) ( ) NUMBER(7) . NOTENAME(c) TAGNAME(\\t2) NUMBER(1) "
              "TAGNAME(\\bar) TAGNAME(\\X) ] END")
        << "pad " << pad;
    EXPECT_EQ(scan("[" + blanks + "(* *) 12.x"), "[ NUMBER(12) . NOTENAME(x) END") << pad;
  }
  // Tokens of the largest size that fits scan whole, wherever they stand.
  std::string name(static_cast<std::size_t>(kMatchLimit - 1), 'a');
  EXPECT_EQ(scan("[" + name), "[ NOTENAME(" + name + ") END");
  EXPECT_EQ(scan("[" + std::string(5000, ' ') + name + " c"),
            "[ NOTENAME(" + name + ") NOTENAME(c) END");
  std::string str = "\"" + std::string(static_cast<std::size_t>(kMatchLimit - 3), 'x') + "\"";
  EXPECT_EQ(scan("[" + str), "[ STRING(" + str.substr(1, str.size() - 2) + ") END");
}

TEST(Scanner, LongInputsKeepCounting) {
  std::string text = "[";
  for (int i = 0; i < 30000; ++i) text += "c ";
  text += "\n]";
  std::string s = scan(text, true);
  const std::string tail = "]@2:2 END@2:2";
  EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
  // 60,000 "(*" open 60,000 levels; as many "*)" close them.
  std::string deep;
  for (int i = 0; i < 60000; ++i) deep += "(*";
  for (int i = 0; i < 60000; ++i) deep += "*)";
  EXPECT_EQ(scan(deep + "["), "[ END");
}

TEST(Scanner, FastPathAgreesWithTheGeneralRules) {
  // The frequent tokens of a sequence are taken by a fast path in tv_nextToken; the general rules
  // take them too. Both give the same tokens, values, positions, errors and stray bytes, at
  // every place in the buffer: blanks and runs of tokens of every kind the fast path knows,
  // with the kinds it hands on in between.
  const char* pieces[] = {
      "c",     "cis", "abcdefgh", " ",  "  ",    "\n", "|",     "||",   "\\tag", "\\t2",
      "\\X_1", "\\",  "\\3",      "(",  "(*x*)", ")",  "{",     "}",    ",",     "*",
      "/",     ".",   "..",       "'",  "-",     "#",  "&",     "1",    "42",    "4294967297",
      "12ms",  "5s",  "1.5",      "7.", "<",     ">",  "\"s\"", "%c\n", "~",     "\x01",
      "]",     "[",   "m",        "s",  "3m",    "4.", "\n\n",  "%",    "mm",    "size"};
  std::mt19937 rng(17);
  for (int round = 0; round < 300; ++round) {
    std::string text = "[";
    // Some inputs long enough to cross the read blocks at many places.
    std::size_t length = round % 10 == 0 ? 20000 : 1 + rng() % 200;
    while (text.size() < length) text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
    std::string general = scan(text, true, tv_lexGeneral);
    EXPECT_EQ(scan(text, true, tv_nextToken), general) << "input: " << text;
    // The driver's entry, which hands on kind(code), runs the same fast path.
    EXPECT_EQ(scan(text, true, nextKindAsCode), general) << "input: " << text;
  }
}

TEST(Scanner, NoteNamesOfOneByte) {
  // Names of one byte are looked up in a table of their own, by the fast path and the general
  // rules alike: every byte that begins a name gives the value the name lookup gives, with an
  // unknown name queued for its report (tokenName checks each value against the text).
  std::string text = "[";
  for (int b = 'a'; b <= 'z'; ++b) text += std::string(1, static_cast<char>(b)) + " ";
  text += "_ ]";
  std::string expected = "[";
  for (int b = 'a'; b <= 'z'; ++b)
    expected += " NOTENAME(" + std::string(1, static_cast<char>(b)) + ")";
  expected += " NOTENAME(_) ] END";
  EXPECT_EQ(scan(text, false, tv_nextToken), expected);
  EXPECT_EQ(scan(text, false, tv_lexGeneral), expected);
}
