// trace_test.cpp - the hand-made trace lines against the formatted-output formats they stand
// for, over edge values of every width.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "na_recorder.h"
#include "trace.h"

namespace {

// Collects what a trace function writes.
template <class F>
std::string written(F&& f) {
  char* buf = nullptr;
  std::size_t len = 0;
  std::FILE* out = open_memstream(&buf, &len);
  f(out);
  std::fclose(out);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

std::string format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  char buf[2048];
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return std::string(buf, static_cast<std::size_t>(n));
}

const int32_t kLongs[] = {0, 1, -1, 9, 10, 99, 100, -100, 12345, 1000000, 2147483647,
                          -2147483647 - 1, 999999999, 1000000000};
const int16_t kShorts[] = {0, 1, -1, 2, 11, -2, 32767, -32768, 100};

}  // namespace

TEST(Trace, LinesMatchTheirFormats) {
  for (int32_t a : kLongs)
    for (int16_t s : kShorts) {
      int32_t b = static_cast<int32_t>(0u - static_cast<uint32_t>(a));
      EXPECT_EQ(written([&](std::FILE* o) { trace::seqAppendNote(o, s, s, s, a, b, s, b, a); }),
                format("na_seqAppendNote(pc=%i,oct=%i,acc=%i, durN=%li,durD=%li,dots=%i, "
                       "durPosN=%li,durPosD=%li)\n",
                       s, s, s, long(a), long(b), s, long(b), long(a)));
      EXPECT_EQ(written([&](std::FILE* o) { trace::seqAppendChord(o, s, a, b, s, a, b); }),
                format("na_seqAppendChord(voices=%i, durN=%li,durD=%li, dots=%i, "
                       "durPosN=%li,durPosD=%li)\n",
                       s, long(a), long(b), s, long(a), long(b)));
      EXPECT_EQ(written([&](std::FILE* o) { trace::tagStart(o, "\\x", a, b, a, b); }),
                format("na_tagStart(s=\"%s\",no=%li,tagno=%li, durPosN=%li,durPosD=%li)\n",
                       "\\x", long(a), long(b), long(a), long(b)));
      EXPECT_EQ(written([&](std::FILE* o) { trace::tagEnd(o, a, b, a, b, a); }),
                format("na_tagEnd(tagno=%li, durPosN=%li,durPosD=%li, "
                       "beforeDurPosN=%li,beforeDurPosD=%li)\n",
                       long(a), long(b), long(a), long(b), long(a)));
    }
  for (int32_t a : kLongs) {
    EXPECT_EQ(written([&](std::FILE* o) { trace::chordInit(o, a, a / -2); }),
              format("na_chordInit(durPosN=%li,durPosD=%li)\n", long(a), long(a / -2)));
    EXPECT_EQ(written([&](std::FILE* o) { trace::parseError(o, a, a / 3, "parse error"); }),
              format("\nERROR: %s (line %li, char %li)\n", "parse error", long(a), long(a / 3)));
    EXPECT_EQ(written([&](std::FILE* o) { trace::tagIntArg(o, a); }),
              format("na_tagIntArg(n=%li)\n", long(a)));
  }
  for (double r : {0.0, 0.25, -1.5, 1e-7, 123456789.123456789, 1e300, -0.0, HUGE_VAL, -HUGE_VAL})
    EXPECT_EQ(written([&](std::FILE* o) { trace::tagFloatArg(o, r); }),
              format("na_tagIntArg(r=%f)\n", r));
  EXPECT_EQ(written([](std::FILE* o) { trace::tagStrArg(o, "s t"); }), "na_tagStrArg(s=\"s t\")\n");
  EXPECT_EQ(written([](std::FILE* o) {
              trace::segmInit(o);
              trace::seqInit(o);
              trace::chordInitVoice(o);
              trace::seqExit(o);
              trace::segmExit(o);
            }),
            "na_segmInit()\nna_seqInit()\nna_chordInitVoice()\nna_seqExit()\nna_segmExit()\n");
}

TEST(Trace, LongStringsPassWhole) {
  std::string name = "\\" + std::string(16380, 'x');
  EXPECT_EQ(written([&](std::FILE* o) { trace::tagStart(o, name.c_str(), 1, 2, 3, 4); }),
            "na_tagStart(s=\"" + name + "\",no=1,tagno=2, durPosN=3,durPosD=4)\n");
}

TEST(Trace, ArgumentListing) {
  // The listing reads the arguments of the running parse through the argument getters.
  std::string big(3000, 'y');
  std::string listing, empty, outside;
  narec::onTagAdd = [&](int32_t tagno, int16_t nargs) {
    (nargs ? listing : empty) = written([&](std::FILE* o) { trace::tagAdd(o, tagno, nargs); });
  };
  ASSERT_EQ(narec::parse("[\\t:9 \\t<a=4,\"x\",w=0.25mm,-2147483648pt,long=\"" + big + "\">]"), 0);
  narec::onTagAdd = nullptr;
  EXPECT_EQ(listing,
            "na_tagAdd(tagno=2, nargs=5)\n"
            "  tag parameters:\n"
            "  #1: na_getTagArgName(1)=\"a\"  na_getTagArgInt(1)=4, na_getTagArgUnit(1)=\"\"\n"
            "  #2: na_getTagArgName(2)=\"\"  na_getTagArgString(2)=\"x\"\n"
            "  #3: na_getTagArgName(3)=\"w\"  na_getTagArgFloat(3)=0.250000, "
            "na_getTagArgUnit(3)=\"mm\"\n"
            "  #4: na_getTagArgName(4)=\"\"  na_getTagArgInt(4)=-2147483648, "
            "na_getTagArgUnit(4)=\"pt\"\n"
            "  #5: na_getTagArgName(5)=\"long\"  na_getTagArgString(5)=\"" + big + "\"\n");
  // No parameters line for an empty list; outside a parse the store is empty.
  EXPECT_EQ(empty, "na_tagAdd(tagno=1, nargs=0)\n");
  EXPECT_EQ(written([](std::FILE* o) { trace::tagAdd(o, 1, -1); }), "na_tagAdd(tagno=1, nargs=-1)\n");
  EXPECT_EQ(written([](std::FILE* o) { trace::tagAdd(o, 1, 1); }),
            "na_tagAdd(tagno=1, nargs=1)\n  tag parameters:\n"
            "  #1: na_getTagArgName(1)=\"\"      invalid tag arg type!! na_getTagArgType(1)=-\n");
}
