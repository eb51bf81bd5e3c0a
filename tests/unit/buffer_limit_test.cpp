// buffer_limit_test.cpp - the longest tokens the scanner's 16 KB buffer takes, and the one byte
// more that ends tv-na, run through the real program. For every kind of long match the input
// is tried before a following byte and as the last bytes of the file, once at the size that
// fits and once a byte longer.
#include <gtest/gtest.h>

#include <string>

#include "files.h"

namespace {

// A match may hold 16382 bytes, counting the byte looked at beyond it, or the end of the input:
// a token of 16381 bytes is still scanned, one of 16382 is fatal.
constexpr std::size_t kFits = 16381;
constexpr std::size_t kTooLong = kFits + 1;

const std::string kOverflow = "fatal error - scanner input buffer overflow\n";
const std::string kOpen = "na_segmInit()\nna_seqInit()\n";
const std::string kClose = "na_seqExit()\nna_segmExit()\n";
const std::string kZero = "durPosN=0,durPosD=1";

std::string rep(std::size_t n, char c) { return std::string(n, c); }

std::string error(const std::string& msg, std::size_t cnr) {
  return "\nERROR: " + msg + " (line 1, char " + std::to_string(cnr) + ")\n";
}

std::string quarter(int pc) {
  return "na_seqAppendNote(pc=" + std::to_string(pc) + ",oct=1,acc=0, durN=1,durD=4,dots=0, " +
         kZero + ")\n";
}

// A tag at the start of the first sequence, reported at 0/1 with nothing before it.
std::string tagStart(const std::string& name) {
  return "na_tagStart(s=\"" + name + "\",no=0,tagno=1, " + kZero + ")\n";
}
const std::string kTagEnd = "na_tagEnd(tagno=1, " + kZero + ", beforeDurPosN=0,beforeDurPosD=1)\n";

std::string oneArg(const std::string& name, const std::string& value) {
  return "na_tagAdd(tagno=1, nargs=1)\n  tag parameters:\n  #1: na_getTagArgName(1)=\"" + name +
         "\"  " + value + "\n";
}

struct Run {
  const char* what;
  std::string input;
  std::string out;  // the whole trace; on overflow what was printed before it
  bool overflow;
};

void expectRuns(const char* kind, std::initializer_list<Run> runs) {
  int n = 0;
  for (const Run& r : runs) {
    std::string file = std::string("buffer-") + kind + "-" + std::to_string(n++) + ".tav";
    files::Run got = files::tvna(files::write(file, r.input));
    EXPECT_EQ(got.status, r.overflow ? 1 : 0) << kind << ": " << r.what;
    EXPECT_EQ(got.err, r.overflow ? kOverflow : "") << kind << ": " << r.what;
    EXPECT_TRUE(got.out == r.out) << kind << ": " << r.what << "\nexpected:\n"
                                  << r.out.substr(0, 400) << "\ngot:\n"
                                  << got.out.substr(0, 400);
  }
}

}  // namespace

TEST(BufferLimit, NoteName) {
  // The whole name reaches the note table, which does not know it: a rest.
  const std::string fits = rep(kFits, 'a'), tooLong = rep(kTooLong, 'a'), pad = rep(9000, ' ');
  const std::string rest =
      "na_seqAppendNote(pc=-1,oct=1,acc=0, durN=1,durD=4,dots=0, " + kZero + ")\n";
  const std::string unknown = "Unknown notename, replaced by rest.";
  expectRuns(
      "note",
      {
          {"before ]", "[" + fits + "]", kOpen + error(unknown, kFits + 2) + rest + kClose, false},
          {"at the end, after 9000 blanks", "[" + pad + fits,
           kOpen + error(unknown, 9001 + kFits) + rest + error("parse error", 9001 + kFits), false},
          {"one byte more, before ]", "[" + tooLong + "]", kOpen, true},
          {"one byte more, at the end", "[" + pad + tooLong, kOpen, true},
      });
}

TEST(BufferLimit, TagName) {
  // The backslash counts: "\T" and digits up to the limit.
  const std::string fits = "\\T" + rep(kFits - 2, '9'), tooLong = fits + "9";
  const std::string point = tagStart(fits) + "na_tagAdd(tagno=1, nargs=0)\n" + kTagEnd;
  expectRuns("tag",
             {
                 {"before ]", "[" + fits + "]", kOpen + point + kClose, false},
                 {"at the end", "[" + fits, kOpen + point + error("parse error", 1 + kFits), false},
                 {"one byte more, before ]", "[" + tooLong + "]", kOpen, true},
                 {"one byte more, at the end", "[" + tooLong, kOpen, true},
             });
}

TEST(BufferLimit, StringArgument) {
  // Both quotes belong to the token.
  const std::string body = rep(kFits - 2, 'x');
  const std::string fits = "\"" + body + "\"", tooLong = "\"" + body + "x\"";
  const std::string head = kOpen + tagStart("\\t");
  expectRuns(
      "string",
      {
          {"before >", "[\\t<" + fits + ">]",
           head + oneArg("", "na_getTagArgString(1)=\"" + body + "\"") + kTagEnd + kClose, false},
          {"at the end", "[\\t<" + fits, head + error("parse error", 4 + kFits), false},
          {"one byte more, before >", "[\\t<" + tooLong + ">]", head, true},
          {"one byte more, at the end", "[\\t<" + tooLong, head, true},
      });
}

TEST(BufferLimit, ArgumentName) {
  const std::string fits = rep(kFits, 'a'), tooLong = rep(kTooLong, 'a');
  const std::string head = kOpen + tagStart("\\t");
  expectRuns(
      "ident",
      {
          {"before =", "[\\t<" + fits + "=1>]",
           head + oneArg(fits, "na_getTagArgInt(1)=1, na_getTagArgUnit(1)=\"\"") + kTagEnd + kClose,
           false},
          {"at the end", "[\\t<" + fits, head + error("parse error", 4 + kFits), false},
          {"one byte more, before =", "[\\t<" + tooLong + "=1>]", head, true},
          {"one byte more, at the end", "[\\t<" + tooLong, head, true},
      });
}

TEST(BufferLimit, LoneQuoteInASequence) {
  // A quote without a closing one is followed to the end of the input before it falls back to
  // an unknown character; what follows it is then scanned as usual. The run counted is the
  // quote and every byte after it.
  expectRuns("seq-quote",
             {
                 {"then ] as the last byte", "[c \"" + rep(kFits - 2, ' ') + "]",
                  kOpen + error("Unknown character", 3) + quarter(0) + kClose, false},
                 {"then blanks only", "[\"" + rep(kFits - 1, ' '),
                  kOpen + error("Unknown character", 1) + error("parse error", 1 + kFits), false},
                 {"one byte more, then ]", "[c \"" + rep(kFits - 1, ' ') + "]", kOpen, true},
                 {"one byte more, blanks only", "[\"" + rep(kFits, ' '), kOpen, true},
             });
}

TEST(BufferLimit, LoneQuoteInAnArgumentList) {
  // Here the quote falls back to being written out, uncounted.
  const std::string head = kOpen + tagStart("\\t");
  expectRuns("args-quote",
             {
                 {"then 1>] as the last bytes", "[\\t<\"" + rep(kFits - 4, ' ') + "1>]",
                  head + "\"" + oneArg("", "na_getTagArgInt(1)=1, na_getTagArgUnit(1)=\"\"") +
                      kTagEnd + kClose,
                  false},
                 {"then blanks only", "[\\t<\"" + rep(kFits - 1, ' '),
                  head + "\"" + error("parse error", 3 + kFits), false},
                 {"one byte more, then 1>]", "[\\t<\"" + rep(kFits - 3, ' ') + "1>]", head, true},
                 {"one byte more, blanks only", "[\\t<\"" + rep(kFits, ' '), head, true},
             });
}
