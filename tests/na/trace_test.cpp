// trace_test.cpp - the trace lines against the formatted-output formats they stand for, their
// bounds, the argument listing from both sources, the sink, and tv-na's output order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "files.h"
#include "na_recorder.h"
#include "natavro_trace.h"
#include "trace.h"

namespace {

// An output that hands out exactly the room asked for, followed by guard bytes, and fails
// the test when a line is longer than its bound or writes past it.
class Checked {
 public:
  static constexpr std::size_t kGuard = 64;

  char* reserve(std::size_t n) {
    room_ = n;
    buf_.assign(n + kGuard, '\x7f');
    return &buf_[0];
  }
  void commit(char* end) {
    std::size_t n = static_cast<std::size_t>(end - &buf_[0]);
    EXPECT_LE(n, room_) << "line longer than its bound: " << std::string(&buf_[0], n);
    EXPECT_EQ(buf_.substr(room_), std::string(kGuard, '\x7f')) << "written past the bound";
    text += buf_.substr(0, n < room_ ? n : room_);
  }

  std::string text;

 private:
  std::string buf_;
  std::size_t room_ = 0;
};

// One line: the bound, then the formatter at the room handed out.
template <class F>
std::string line(std::size_t bound, F&& format) {
  Checked out;
  out.commit(format(out.reserve(bound)));
  return out.text;
}

std::string format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char buf[2048];
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return std::string(buf, static_cast<std::size_t>(n));
}

// Every width of a number, both signs, and the edges of the small-number table.
const int32_t kLongs[] = {0,         1,         -1,         9,          10,
                          -10,       99,        100,        -100,       999,
                          -999,      1000,      -1000,      9999,       12345,
                          -99999,    999999,    -1000000,   1000000,    9999999,
                          -12345678, 999999999, 1000000000, 2147483647, -2147483647 - 1};
const int16_t kShorts[] = {0, 1, -1, 2, 11, -2, 999, -999, 1000, -1000, 32767, -32768};

}  // namespace

TEST(TraceLines, MatchTheirFormats) {
  for (int32_t a : kLongs)
    for (int16_t s : kShorts) {
      int32_t b = static_cast<int32_t>(0u - static_cast<uint32_t>(a));
      EXPECT_EQ(line(trace::kSeqAppendNoteMax,
                     [&](char* p) { return trace::seqAppendNote(p, s, s, s, a, b, s, b, a); }),
                format("na_seqAppendNote(pc=%i,oct=%i,acc=%i, durN=%li,durD=%li,dots=%i, "
                       "durPosN=%li,durPosD=%li)\n",
                       s, s, s, long(a), long(b), s, long(b), long(a)));
      EXPECT_EQ(line(trace::kSeqAppendChordMax,
                     [&](char* p) { return trace::seqAppendChord(p, s, a, b, s, a, b); }),
                format("na_seqAppendChord(voices=%i, durN=%li,durD=%li, dots=%i, "
                       "durPosN=%li,durPosD=%li)\n",
                       s, long(a), long(b), s, long(a), long(b)));
      EXPECT_EQ(line(trace::kTagAddHeadMax, [&](char* p) { return trace::tagAddHead(p, a, s); }),
                format("na_tagAdd(tagno=%li, nargs=%i)\n%s", long(a), s,
                       s > 0 ? "  tag parameters:\n" : ""));
    }
  for (int32_t a : kLongs) {
    int32_t b = static_cast<int32_t>(0u - static_cast<uint32_t>(a));
    EXPECT_EQ(
        line(trace::tagStartMax(2), [&](char* p) { return trace::tagStart(p, "\\x", a, b, a, b); }),
        format("na_tagStart(s=\"%s\",no=%li,tagno=%li, durPosN=%li,durPosD=%li)\n", "\\x", long(a),
               long(b), long(a), long(b)));
    EXPECT_EQ(line(trace::kTagEndMax, [&](char* p) { return trace::tagEnd(p, a, b, a, b, a); }),
              format("na_tagEnd(tagno=%li, durPosN=%li,durPosD=%li, ", long(a), long(b), long(a)) +
                  format("beforeDurPosN=%li,beforeDurPosD=%li)\n", long(b), long(a)));
    EXPECT_EQ(line(trace::kChordInitMax, [&](char* p) { return trace::chordInit(p, a, b); }),
              format("na_chordInit(durPosN=%li,durPosD=%li)\n", long(a), long(b)));
    EXPECT_EQ(line(trace::parseErrorMax(11),
                   [&](char* p) { return trace::parseError(p, a, b, "parse error"); }),
              format("\nERROR: %s (line %li, char %li)\n", "parse error", long(a), long(b)));
    EXPECT_EQ(line(trace::kTagIntArgMax, [&](char* p) { return trace::tagIntArg(p, a); }),
              format("na_tagIntArg(n=%li)\n", long(a)));
  }
  EXPECT_EQ(line(trace::tagStrArgMax(3), [](char* p) { return trace::tagStrArg(p, "s t"); }),
            "na_tagStrArg(s=\"s t\")\n");
  Checked out;
  out.commit(trace::segmInit(out.reserve(trace::kSegmInitMax)));
  out.commit(trace::seqInit(out.reserve(trace::kSeqInitMax)));
  out.commit(trace::chordInitVoice(out.reserve(trace::kChordInitVoiceMax)));
  out.commit(trace::seqExit(out.reserve(trace::kSeqExitMax)));
  out.commit(trace::segmExit(out.reserve(trace::kSegmExitMax)));
  EXPECT_EQ(out.text,
            "na_segmInit()\nna_seqInit()\nna_chordInitVoice()\nna_seqExit()\nna_segmExit()\n");
}

// The lines written through a Recent are those written without one, whatever came before:
// parts kept or not, tag numbers stepped or not, values inside the pitch table and outside.
TEST(TraceLines, ThroughARecentAsWithout) {
  const int16_t pcs[] = {-32768, -3, -2, -1, 0, 7, 11, 13, 14, 999, 32767};
  const int16_t octs[] = {-32768, -5, -4, -1, 0, 1, 4, 11, 12, 32767};
  const int16_t accs[] = {-32768, -5, -4, -2, 0, 2, 3, 4, 32767};
  const int16_t dots[] = {0, 1, 2, -1, 32767, -32768};
  const int32_t fractions[] = {
      0, 1, 2, 3, 4, 8, 16, 999, -999, 1000, -1000, -1, 999999, -2147483647 - 1, 2147483647};
  trace::Recent r;
  std::mt19937 rng(5);
  auto pick = [&](const auto& values) { return values[rng() % std::size(values)]; };
  // A fresh one holds no duration part, and tag number 0.
  EXPECT_EQ(line(trace::kSeqAppendNoteMax,
                 [&](char* p) { return trace::seqAppendNote(p, r, 0, 0, 0, 0, 0, 0, 0, 0); }),
            line(trace::kSeqAppendNoteMax,
                 [&](char* p) { return trace::seqAppendNote(p, 0, 0, 0, 0, 0, 0, 0, 0); }));
  EXPECT_EQ(line(trace::kTagEndMax, [&](char* p) { return trace::tagEnd(p, r, 0, 0, 1, 0, 1); }),
            "na_tagEnd(tagno=0, durPosN=0,durPosD=1, beforeDurPosN=0,beforeDurPosD=1)\n");
  int16_t pc = 0, oct = 0, acc = 0, dot = 0;
  int32_t durN = 0, durD = 0;
  int usual = 0;
  for (int k = 0; k < 20000; ++k) {
    // Mostly the duration of the note before, as in music.
    if (rng() % 4 == 0) {
      durN = pick(fractions);
      durD = pick(fractions);
      dot = pick(dots);
    }
    pc = rng() % 2 ? pick(pcs) : static_cast<int16_t>(static_cast<int>(rng() % 20) - 4);
    oct = rng() % 2 ? pick(octs) : static_cast<int16_t>(static_cast<int>(rng() % 20) - 6);
    acc = rng() % 2 ? pick(accs) : static_cast<int16_t>(static_cast<int>(rng() % 12) - 6);
    const int32_t n = pick(fractions), d = pick(fractions);
    const std::string expected = format(
        "na_seqAppendNote(pc=%i,oct=%i,acc=%i, durN=%li,durD=%li,dots=%i, "
        "durPosN=%li,durPosD=%li)\n",
        pc, oct, acc, long(durN), long(durD), dot, long(n), long(d));
    // The usual line in steps, as tv-na writes it, before the line that may keep a new part.
    if (trace::pitchInTable(pc, oct, acc) && r.sameDuration(durN, durD, dot) &&
        trace::smallPosition(n, d)) {
      ++usual;
      ASSERT_EQ(line(trace::kSeqAppendNoteMax,
                     [&](char* p) {
                       p = trace::notePitch(p, pc, oct, acc);
                       return trace::smallPositionEnd(r.duration(p), n, d);
                     }),
                expected);
    }
    ASSERT_EQ(line(trace::kSeqAppendNoteMax,
                   [&](char* p) {
                     return trace::seqAppendNote(p, r, pc, oct, acc, durN, durD, dot, n, d);
                   }),
              expected);
  }
  EXPECT_GT(usual, 1000);
  // Tags counted up from every kind of number, across the ends in 9 and the wrap, each start
  // followed by its listing and, now and then, by the end of another tag.
  const int32_t firsts[] = {0,   1,  5,    95,         995,        99990,
                            -25, -1, -100, 2147483630, 1999999990, -2147483647 - 1};
  const tav_arg arg = {TAV_ARG_INT, "", 0.0, 7, nullptr, ""};
  int usualStarts = 0;
  for (int32_t first : firsts)
    for (int k = 0; k < 30; ++k) {
      const int32_t t =
          static_cast<int32_t>(static_cast<uint32_t>(first) + static_cast<uint32_t>(k));
      const int32_t other = k % 3 == 0 ? static_cast<int32_t>(static_cast<uint32_t>(t) - 7u) : t;
      const int16_t nargs = static_cast<int16_t>(k % 4 == 0 ? 1 : k % 7 == 0 ? -1 : 0);
      // Every other tag has no number after a colon.
      const int32_t no = k % 2 ? k : 0;
      const std::string start =
          format("na_tagStart(s=\"\\bar\",no=%i,tagno=%li, durPosN=3,durPosD=4)\n", no, long(t));
      // The usual start as tv-na writes it, on a copy: it steps the number kept.
      if (trace::usualTagStart(r, 4, no, t, 3, 4)) {
        ++usualStarts;
        trace::Recent copy = r;
        ASSERT_EQ(
            line(trace::tagStartMax(trace::kShortName),
                 [&](char* p) { return trace::usualTagStartLine(p, copy, "\\bar", t, 3, 4); }),
            start);
      }
      ASSERT_EQ(line(trace::tagStartMax(4),
                     [&](char* p) { return trace::tagStart(p, r, "\\bar", no, t, 3, 4); }),
                start);
      Checked with, without;
      trace::tagAdd(with, r, t, nargs, trace::RecordArgs{&arg});
      trace::tagAdd(without, t, nargs, trace::RecordArgs{&arg});
      ASSERT_EQ(with.text, without.text);
      const std::string end =
          format("na_tagEnd(tagno=%li, durPosN=3,durPosD=4, beforeDurPosN=1,beforeDurPosD=2)\n",
                 long(other));
      // The usual end as tv-na writes it: only for the number kept.
      ASSERT_EQ(trace::usualTagEnd(r, other, 3, 4, 1, 2), other == t);
      if (other == t) {
        ASSERT_EQ(line(trace::kTagEndMax,
                       [&](char* p) { return trace::usualTagEndLine(p, r, 3, 4, 1, 2); }),
                  end);
      }
      ASSERT_EQ(
          line(trace::kTagEndMax, [&](char* p) { return trace::tagEnd(p, r, other, 3, 4, 1, 2); }),
          end);
    }
  EXPECT_GT(usualStarts, 100);
}

// A name's length as the usual tag start counts it: the length up to kShortName, else one more.
TEST(TraceLines, ShortNameLength) {
  const std::string names[] = {"",
                               "a",
                               "\\bar",
                               std::string(15, 'x'),
                               std::string(16, 'x'),
                               std::string(17, 'x'),
                               std::string(40, 'x')};
  for (const std::string& n : names)
    EXPECT_EQ(trace::shortLength(n.c_str()), std::min(n.size(), trace::kShortName + 1)) << n;
}

TEST(TraceLines, NumbersMatchPercentI) {
  // Random values of every magnitude, through the shortest line that holds a number.
  std::mt19937 rng(7);
  for (int k = 0; k < 20000; ++k) {
    int32_t v = static_cast<int32_t>(rng() >> (rng() % 32));
    if (rng() & 1) v = static_cast<int32_t>(0u - static_cast<uint32_t>(v));
    ASSERT_EQ(line(trace::kTagIntArgMax, [&](char* p) { return trace::tagIntArg(p, v); }),
              format("na_tagIntArg(n=%li)\n", long(v)));
  }
}

TEST(TraceLines, StringsOfEveryShortLengthAndTheLongest) {
  // Short strings are copied in overlapping words: every length up to 40, and then the
  // longest tag name the scanner passes, 16381 bytes.
  std::string all;
  for (int c = 0; c < 40; ++c) all += static_cast<char>('a' + c % 26);
  for (std::size_t n = 0; n <= all.size(); ++n) {
    std::string s = all.substr(0, n);
    EXPECT_EQ(
        line(trace::tagStartMax(n), [&](char* p) { return trace::tagStart(p, s, 1, 2, 3, 4); }),
        "na_tagStart(s=\"" + s + "\",no=1,tagno=2, durPosN=3,durPosD=4)\n");
    EXPECT_EQ(line(trace::tagStrArgMax(n), [&](char* p) { return trace::tagStrArg(p, s); }),
              "na_tagStrArg(s=\"" + s + "\")\n");
  }
  std::string name = "\\" + std::string(16380, 'x');
  EXPECT_EQ(line(trace::tagStartMax(name.size()),
                 [&](char* p) { return trace::tagStart(p, name, 1, 2, 3, 4); }),
            "na_tagStart(s=\"" + name + "\",no=1,tagno=2, durPosN=3,durPosD=4)\n");
  // A string with a zero byte inside is passed as its length says.
  EXPECT_EQ(line(trace::tagStrArgMax(3),
                 [](char* p) { return trace::tagStrArg(p, std::string_view("a\0b", 3)); }),
            std::string("na_tagStrArg(s=\"a\0b\")\n", 22));
}

// --- Reals: the six-decimal fixed point of %f, for every kind of double.

namespace {

std::string printedReal(double d) {
  return line(trace::kTagFloatArgMax, [&](char* p) { return trace::tagFloatArg(p, d); });
}

std::string expectedReal(double d) { return format("na_tagIntArg(r=%f)\n", d); }

double fromBits(uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace

TEST(TraceReals, EdgeValuesMatchPercentF) {
  const double values[] = {0.0,
                           -0.0,
                           0.25,
                           -1.5,
                           1e-7,
                           5e-7,
                           4.9999999e-7,
                           5.0000001e-7,
                           123456789.123456789,
                           0.0078125,  // 7 decimals ending in 5: the tie goes to the even 0.007812
                           0.0234375,  // and up to the even 0.023438
                           2.5e-6,
                           0.9999995,
                           0.99999949999999,
                           999999.9999995,
                           9007199254740993.0,
                           1e15,
                           1e16,
                           1e22,
                           1e23,
                           1e300,
                           DBL_MAX,
                           -DBL_MAX,
                           DBL_MIN,
                           DBL_TRUE_MIN,
                           -DBL_TRUE_MIN,
                           HUGE_VAL,
                           -HUGE_VAL,
                           std::nan(""),
                           -std::nan(""),
                           4294967295.5,
                           4294967296.5,
                           0.5,
                           1.5,
                           2.5};
  for (double d : values) EXPECT_EQ(printedReal(d), expectedReal(d)) << d;
  // The longest: sign, 309 digits, point and six decimals, within the bound.
  EXPECT_EQ(printedReal(-DBL_MAX).size(), 15 + trace::kRealMax + 2);
}

TEST(TraceReals, RandomDoublesMatchPercentF) {
  std::mt19937_64 rng(11);
  for (int k = 0; k < 20000; ++k) {
    // Any bit pattern: every exponent, subnormals, infinities and NaNs included.
    double any = fromBits(rng());
    ASSERT_EQ(printedReal(any), expectedReal(any)) << any;
    // Values of the sizes tag arguments have, with every fraction.
    double near = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 90) - 80);
    ASSERT_EQ(printedReal(near), expectedReal(near)) << near;
  }
  // The doubles next to the rounding points of the sixth decimal, (m + 1/2) / 10^6.
  for (int k = 0; k < 5000; ++k) {
    double half = (static_cast<double>(rng() % 100000000) + 0.5) / 1e6;
    for (double d : {std::nextafter(half, 0.0), half, std::nextafter(half, 1e9)})
      ASSERT_EQ(printedReal(d), expectedReal(d)) << d;
  }
}

// --- The argument listing.

namespace {

std::string expectedListing(const std::string& big) {
  return "na_tagAdd(tagno=3, nargs=5)\n"
         "  tag parameters:\n"
         "  #1: na_getTagArgName(1)=\"a\"  na_getTagArgInt(1)=4, na_getTagArgUnit(1)=\"\"\n"
         "  #2: na_getTagArgName(2)=\"\"  na_getTagArgString(2)=\"x\"\n"
         "  #3: na_getTagArgName(3)=\"w\"  na_getTagArgFloat(3)=0.250000, "
         "na_getTagArgUnit(3)=\"mm\"\n"
         "  #4: na_getTagArgName(4)=\"\"  na_getTagArgInt(4)=-2147483648, "
         "na_getTagArgUnit(4)=\"pt\"\n"
         "  #5: na_getTagArgName(5)=\"long\"  na_getTagArgString(5)=\"" +
         big + "\"\n";
}

// A source whose type letter changes between the two reads of an unknown letter.
struct Fickle {
  mutable int reads = 0;
  char type(int16_t) const { return ++reads == 1 ? '?' : 'q'; }
  const char* name(int16_t) const { return "n"; }
  int32_t intValue(int16_t) const { return 0; }
  double floatValue(int16_t) const { return 0; }
  const char* unit(int16_t) const { return ""; }
  const char* string(int16_t) const { return nullptr; }
};

}  // namespace

TEST(TraceListing, FromTheGetters) {
  // The getters answer for the arguments of the running parse's tag.
  std::string big(3000, 'y');
  Checked out, none;
  narec::onTagAdd = [&](int32_t, int16_t nargs) {
    if (nargs) trace::tagAdd(out, 3, nargs, trace::GetterArgs());
    else trace::tagAdd(none, 7, 0, trace::GetterArgs());
  };
  ASSERT_EQ(narec::parse("[\\t \\t<a=4,\"x\",w=0.25mm,-2147483648pt,long=\"" + big + "\">]"), 0);
  narec::onTagAdd = nullptr;
  EXPECT_EQ(out.text, expectedListing(big));
  // No parameters line for an empty list.
  trace::tagAdd(none, 1, -1, trace::GetterArgs());
  EXPECT_EQ(none.text, "na_tagAdd(tagno=7, nargs=0)\nna_tagAdd(tagno=1, nargs=-1)\n");
  // Beyond the store the type letter is '-', reported as unknown.
  Checked beyond;
  trace::tagAdd(beyond, 2, 1, trace::GetterArgs());
  EXPECT_EQ(beyond.text,
            "na_tagAdd(tagno=2, nargs=1)\n  tag parameters:\n"
            "  #1: na_getTagArgName(1)=\"\"      invalid tag arg type!! "
            "na_getTagArgType(1)=-\n");
}

TEST(TraceListing, FromRecords) {
  std::string big(3000, 'y');
  const tav_arg args[] = {
      {TAV_ARG_INT, "a", 0.0, 4, nullptr, ""},
      {TAV_ARG_STRING, "", 0.0, 0, "x", ""},
      {TAV_ARG_FLOAT, "w", 0.25, 0, nullptr, "mm"},
      {TAV_ARG_INT, "", 0.0, -2147483647 - 1, nullptr, "pt"},
      {TAV_ARG_STRING, "long", 0.0, 0, big.c_str(), ""},
  };
  Checked out;
  trace::tagAdd(out, 3, 5, trace::RecordArgs{args});
  EXPECT_EQ(out.text, expectedListing(big));
}

TEST(TraceListing, UnknownTypeLetterIsReadAgain) {
  Checked out;
  trace::tagAdd(out, 1, 1, Fickle());
  EXPECT_EQ(out.text,
            "na_tagAdd(tagno=1, nargs=1)\n  tag parameters:\n"
            "  #1: na_getTagArgName(1)=\"n\"      invalid tag arg type!! "
            "na_getTagArgType(1)=q\n");
}

// --- The sink.

namespace {

// A file in the test directory, opened for writing from its start.
struct TempFile {
  std::string path;
  int fd;
  explicit TempFile(const char* name) : path(std::string(TAV_TEST_TMP) + "/" + name) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  }
  ~TempFile() { ::close(fd); }
};

}  // namespace

TEST(TraceSink, KeepsLinesAndBytesInOrderAcrossBlocks) {
  // Short lines and bytes in turn, past several blocks, then lines far longer than a block.
  TempFile f("sink-order.out");
  ASSERT_GE(f.fd, 0);
  std::string expected;
  {
    trace::Sink out(f.fd);
    for (int32_t k = 0; k < 20000; ++k) {
      out.commit(trace::tagIntArg(out.reserve(trace::kTagIntArgMax), k));
      expected += "na_tagIntArg(n=" + std::to_string(k) + ")\n";
      std::string bytes(static_cast<std::size_t>(k % 5), static_cast<char>('a' + k % 26));
      out.write(bytes.data(), bytes.size());
      expected += bytes;
    }
    for (std::size_t n : {std::size_t{70000}, std::size_t{10}, std::size_t{300000}}) {
      std::string s(n, 's');
      out.commit(trace::tagStrArg(out.reserve(trace::tagStrArgMax(n)), s));
      expected += "na_tagStrArg(s=\"" + s + "\")\n";
      std::string bytes(n / 2, 'b');
      out.write(bytes.data(), bytes.size());
      expected += bytes;
    }
    std::string huge(600000, 'h');  // more than the buffer holds: written through at once
    out.write(huge.data(), huge.size());
    out.commit(trace::seqExit(out.reserve(trace::kSeqExitMax)));
    expected += huge + "na_seqExit()\n";
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(out.error(), 0);
  }
  EXPECT_TRUE(files::read(f.path) == expected) << "sink output differs";
}

TEST(TraceSink, LineModeWritesEveryLineAtOnce) {
  TempFile f("sink-lines.out");
  ASSERT_GE(f.fd, 0);
  trace::Sink out(f.fd);
  out.setLineMode(true);
  out.commit(trace::seqInit(out.reserve(trace::kSeqInitMax)));
  EXPECT_EQ(files::read(f.path), "na_seqInit()\n");
  out.write(";", 1);
  EXPECT_EQ(files::read(f.path), "na_seqInit()\n;");
}

TEST(TraceSink, ReportsAFailedWrite) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[0]);  // no reader: the write fails with EPIPE (SIGPIPE is ignored here)
  void (*old)(int) = std::signal(SIGPIPE, SIG_IGN);
  {
    trace::Sink out(fds[1]);
    out.commit(trace::seqInit(out.reserve(trace::kSeqInitMax)));
    EXPECT_FALSE(out.flush());
    EXPECT_EQ(out.error(), EPIPE);
  }
  std::signal(SIGPIPE, old);
  ::close(fds[1]);
}

// --- tv-na: the reader's own bytes on standard output keep their place among the lines.

namespace {

const std::string kOpen = "na_segmInit()\nna_seqInit()\n";

std::string note(int pc, int64_t posN, int64_t posD) {
  int64_t g = std::gcd(posN, posD);
  return "na_seqAppendNote(pc=" + std::to_string(pc) + ",oct=1,acc=0, durN=1,durD=4,dots=0, " +
         "durPosN=" + std::to_string(posN / g) + ",durPosD=" + std::to_string(posD / g) + ")\n";
}

}  // namespace

TEST(TraceOutput, StrayBytesAmongManyBlocksOfLines) {
  // A stray byte in each note's argument list is written when the scanner meets it, before
  // the note's line; 3000 notes take several blocks of output.
  std::string input = "[", expected = kOpen;
  for (int k = 0; k < 3000; ++k) {
    input += "d<!5> ";
    expected += "!" + note(2, k, 4);
  }
  input += "]";
  expected += "na_seqExit()\nna_segmExit()\n";
  files::Run got = files::tvna(files::write("trace-strays.tav", input));
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.err, "");
  EXPECT_TRUE(got.out == expected) << got.out.substr(0, 600);
}

TEST(TraceOutput, StrayBytesBeforeAFatalToken) {
  // The stray bytes come after the line of the tag; then a token too long ends the process:
  // what was printed stays in order, and the message follows it on a shared stream.
  std::string input = "[c \\t<;;\"" + std::string(16382, ' ');
  std::string trace =
      kOpen + note(0, 0, 1) + "na_tagStart(s=\"\\t\",no=0,tagno=1, durPosN=1,durPosD=4)\n;;";
  std::string path = files::write("trace-fatal.tav", input);
  files::Run got = files::tvna(path);
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.out, trace);
  EXPECT_EQ(got.err, "fatal error - scanner input buffer overflow\n");
  std::string both = path + ".both";
  std::string cmd = std::string("'") + TV_NA_PATH + "' '" + path + "' >'" + both + "' 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0);
  EXPECT_EQ(files::read(both), trace + "fatal error - scanner input buffer overflow\n");
}
