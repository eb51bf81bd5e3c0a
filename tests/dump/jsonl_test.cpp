// jsonl_test.cpp - the JSON lines writer: string and real encodings, the objects, and writers
// that share nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "jsonl.h"

namespace {

// Returns the JSON string for the bytes, quotes included. The buffer is sized for the worst case,
// where each byte grows to a six-character escape and two quotes are added: the two bytes 80 BF
// need 6 * 2 + 2 = 14 characters and fill it exactly. A smaller buffer would let putString write
// past its end.
std::string json(const std::string& bytes) {
  std::string out(6 * bytes.size() + 2, '\0');
  char* end = jsonl::putString(&out[0], bytes.data(), bytes.size());
  // putString returns a pointer just past its last character, so the unused rest of the worst-case
  // buffer is cut off here.
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

// putReal returns the length it wrote, which bounds the string, so no terminator is needed in the
// buffer.
std::string json(double d) {
  char buf[jsonl::kMaxReal];
  return std::string(buf, jsonl::putReal(buf, d));
}

// What the objects of one writer write, collected in memory.
template <class F>
std::string lines(F&& f) {
  // The memory is declared outside the block because the sink keeps its address. Writer and sink
  // are gone before the bytes are read.
  trace::Memory memory;
  {
    trace::Sink out(trace::Memory::append, &memory);
    jsonl::Writer w(out);
    f(w);
    // The writer is finished before the sink is flushed, so that whatever it still holds, such as
    // strays with no object after them, is part of what the flush hands on.
    w.finish();
    EXPECT_TRUE(out.flush());
  }
  return std::string(memory.data(), memory.size());
}

}  // namespace

TEST(JsonlString, BytesAndTheirEscapes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string expected;
  };
  // The row with the zero byte gives its length, since a string built from the bare literal would
  // end at that byte and test nothing.
  const Case cases[] = {
      {"printable ASCII", "a b~", "\"a b~\""},
      {"quote and backslash", "\"\\", "\"\\\"\\\\\""},
      {"short control escapes", "\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
      {"other control bytes and DEL", std::string("\x00\x01\x1f\x7f", 4),
       "\"\\u0000\\u0001\\u001f\\u007f\""},
      {"two-byte sequences, U+0080 and U+00FF", "\xc2\x80\xc3\xbf", "\"\xc2\x80\xc3\xbf\""},
      {"three-byte sequences, U+D7FF, U+E000, U+FFFF", "\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf",
       "\"\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\""},
      {"four-byte sequences, U+1D11E and U+10FFFF", "\xf0\x9d\x84\x9e\xf4\x8f\xbf\xbf",
       "\"\xf0\x9d\x84\x9e\xf4\x8f\xbf\xbf\""},
      {"lone continuation bytes", "\x80\xbf", "\"\\udc80\\udcbf\""},
      {"bytes that never start a sequence", "\xc0\xc1\xf5\xff", "\"\\udcc0\\udcc1\\udcf5\\udcff\""},
      {"overlong two-byte slash", "\xc0\xaf", "\"\\udcc0\\udcaf\""},
      {"overlong three-byte", "\xe0\x80\x80", "\"\\udce0\\udc80\\udc80\""},
      {"overlong four-byte", "\xf0\x80\x80\x80", "\"\\udcf0\\udc80\\udc80\\udc80\""},
      {"an encoded surrogate", "\xed\xa0\x80", "\"\\udced\\udca0\\udc80\""},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\"\\udcf4\\udc90\\udc80\\udc80\""},
      {"a sequence cut by the end", "a\xe2\x82", "\"a\\udce2\\udc82\""},
      {"a sequence cut by ASCII", "\xe2\x82z\xc3", "\"\\udce2\\udc82z\\udcc3\""},
      {"a valid sequence after invalid bytes", "\xff\xe2\x82\xac", "\"\\udcff\xe2\x82\xac\""},
      {"empty", "", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(json(c.bytes), c.expected) << c.what;
}

TEST(JsonlString, EveryByteAloneIsEscapedOrItself) {
  for (int b = 0; b < 256; ++b) {
    std::string s = json(std::string(1, static_cast<char>(b)));
    // s[1] is the first character after the opening quote. DEL (0x7f) is left out of the range
    // that stands for itself and so falls to the last branch with the control bytes, the quote and
    // the backslash.
    if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\')
      EXPECT_EQ(s, std::string("\"") + static_cast<char>(b) + "\"") << b;
    else if (b >= 0x80) EXPECT_EQ(s.substr(0, 5), "\"\\udc") << b;  // no lone byte is valid UTF-8
    else EXPECT_EQ(s[1], '\\') << b;
  }
}

// A whole number keeps ".0", so 4.0 does not read as an integer, but a form with an exponent needs
// no fraction, as in 1e+22. JSON has no numbers for the infinities and NaN, so they are written as
// strings.
TEST(JsonlReal, ShortestFormWithAFractionOrAnExponent) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.5, "1.5"},
      {4.0, "4.0"},
      {-3.0, "-3.0"},
      {0.1, "0.1"},
      {123456789.0, "123456789.0"},
      {1e22, "1e+22"},
      {1e300, "1e+300"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {HUGE_VAL, "\"inf\""},
      {-HUGE_VAL, "\"-inf\""},
      {std::nan(""), "\"nan\""},
  };
  for (const Case& c : cases) EXPECT_EQ(json(c.value), c.expected) << c.value;
}

TEST(JsonlReal, ReadsBackToTheSameDouble) {
  // The seed is fixed, so each run tries the same bit patterns and a failure can be repeated.
  // Random bits, unlike random values, reach the whole range of exponents and both signs.
  std::mt19937_64 bits(20240611);
  for (int i = 0; i < 100000; ++i) {
    uint64_t u = bits();
    double d;
    std::memcpy(&d, &u, sizeof d);
    // Infinities and NaNs are written as quoted strings, which strtod cannot read back.
    if (!std::isfinite(d)) continue;
    std::string s = json(d);
    double back = std::strtod(s.c_str(), nullptr);
    // Comparing the bytes also catches a lost sign of zero, which == would let pass.
    ASSERT_EQ(std::memcmp(&back, &d, sizeof d), 0) << s;
  }
}

TEST(JsonlObjects, OneLinePerCallbackWithNamedFields) {
  EXPECT_EQ(lines([](jsonl::Writer& w) {
              w.begin("a.tav");
              w.segmInit();
              w.seqInit();
              // The extremes of the 16-bit and 32-bit arguments. The smallest 32-bit value is
              // written as a difference because 2147483648 does not fit an int before the minus is
              // applied.
              w.seqAppendNote(-1, -32768, 32767, -2147483647 - 1, 2147483647, 2, 0, 1);
              w.chordInit(3, 8);
              w.chordInitVoice();
              w.seqAppendChord(2, 1, 4, 1, 3, 8);
              w.tagStart("\\slur", 5, 12, 7, 16);
              w.tagEnd(12, 1, 2, 3, 8);
              w.seqExit();
              w.segmExit();
              w.parseError(tav_error{sizeof(tav_error),
                                     TAV_ERR_SYNTAX,
                                     "parse error",
                                     2,
                                     14,
                                     30,
                                     2,
                                     13,
                                     0,
                                     {},
                                     nullptr,
                                     nullptr,
                                     0,
                                     nullptr,
                                     0,
                                     nullptr});
              w.end("a.tav", -1);
            }),
            "{\"event\":\"begin\",\"file\":\"a.tav\"}\n"
            "{\"event\":\"segment\"}\n"
            "{\"event\":\"sequence\"}\n"
            "{\"event\":\"note\",\"pc\":-1,\"oct\":-32768,\"acc\":32767,"
            "\"dur\":[-2147483648,2147483647],\"dots\":2,\"pos\":[0,1]}\n"
            "{\"event\":\"chord\",\"pos\":[3,8]}\n"
            "{\"event\":\"voice\"}\n"
            "{\"event\":\"chordEnd\",\"voices\":2,\"dur\":[1,4],\"dots\":1,\"pos\":[3,8]}\n"
            "{\"event\":\"tagStart\",\"name\":\"\\\\slur\",\"no\":5,\"tagno\":12,\"pos\":[7,16]}\n"
            "{\"event\":\"tagEnd\",\"tagno\":12,\"pos\":[1,2],\"before\":[3,8]}\n"
            "{\"event\":\"sequenceEnd\"}\n"
            "{\"event\":\"segmentEnd\"}\n"
            "{\"event\":\"error\",\"line\":2,\"char\":14,\"message\":\"parse error\","
            "\"code\":\"syntax\",\"offset\":30,\"at\":[2,13]}\n"
            "{\"event\":\"end\",\"file\":\"a.tav\",\"result\":-1}\n");
}

// A writer copies the tag number and a note's duration part from the objects before: the
// numbers stay those of the values, across ends in 9, the wrap and long parts.
TEST(JsonlObjects, RepeatedPartsAsTheirValues) {
  // Each value starts a run of four consecutive tag numbers: 8 crosses from 9 to 10, 98 gains a
  // digit at 100, -3 climbs to 0, and 2147483646 wraps to -2147483648 at its third step.
  const int32_t firsts[] = {0, 8, 98, -3, 2147483646, 99999};
  // Indexed by k: 1/4 comes twice so that a repeat can be copied, then the part changes, then it
  // takes its longest form. The next run starts again at 1/4, a short part after a long one.
  const int32_t durations[][2] = {{1, 4}, {1, 4}, {3, 8}, {-2147483647 - 1, 2147483647}, {1, 4}};
  std::string expected;
  char buf[512];
  const std::string got = lines([&](jsonl::Writer& w) {
    for (int32_t first : firsts)
      for (int k = 0; k < 4; ++k) {
        // The sum is made in unsigned arithmetic because signed overflow would be undefined when
        // the run wraps.
        const auto t =
            static_cast<int32_t>(static_cast<uint32_t>(first) + static_cast<uint32_t>(k));
        // In the third round the end tag names the run's first number instead of the one just
        // written: with 98, start and add say 100 and the end says 98. A writer that copied the
        // last number without comparing would fail here.
        const int32_t other = k == 2 ? first : t;
        const int32_t* d = durations[k];
        w.tagStart("\\x", k % 2, t, 1, 2);
        w.tagAdd(t, nullptr, 0);
        w.seqAppendNote(0, 1, 0, d[0], d[1], static_cast<int16_t>(k % 2), 3, 4);
        w.tagEnd(other, 1, 2, 3, 4);
        // The expected text is formatted afresh from the values each time, so it cannot share a
        // mistake in the writer's copying.
        std::snprintf(
            buf, sizeof buf,
            "{\"event\":\"tagStart\",\"name\":\"\\\\x\",\"no\":%d,\"tagno\":%ld,"
            "\"pos\":[1,2]}\n{\"event\":\"tagAdd\",\"tagno\":%ld,\"nargs\":0,\"args\":[]}\n"
            "{\"event\":\"note\",\"pc\":0,\"oct\":1,\"acc\":0,\"dur\":[%ld,%ld],\"dots\":%d,"
            "\"pos\":[3,4]}\n{\"event\":\"tagEnd\",\"tagno\":%ld,\"pos\":[1,2],"
            "\"before\":[3,4]}\n",
            k % 2, long(t), long(t), long(d[0]), long(d[1]), k % 2, long(other));
        expected += buf;
      }
  });
  EXPECT_EQ(got, expected);
}

// Strays are gathered until an object comes: ";" and the two bytes after it form one stray object
// ahead of sequenceEnd. The final "#" has no object after it and still comes out once the writer
// is finished.
TEST(JsonlObjects, StrayBytesGoBeforeTheNextObjectAsOne) {
  EXPECT_EQ(lines([](jsonl::Writer& w) {
              w.seqInit();
              w.stray(";", 1);
              w.stray(".\x01", 2);
              w.seqExit();
              w.stray("#", 1);
            }),
            "{\"event\":\"sequence\"}\n"
            "{\"event\":\"stray\",\"text\":\";.\\u0001\"}\n"
            "{\"event\":\"sequenceEnd\"}\n"
            "{\"event\":\"stray\",\"text\":\"#\"}\n");
}

TEST(JsonlObjects, LongStringsPassWhole) {
  // Each 0x80 is invalid alone and grows to six characters, so a name of about 100 KB becomes some
  // 600 KB of output.
  std::string name = "\\" + std::string(100000, '\x80');
  std::string escaped;
  for (int i = 0; i < 100000; ++i) escaped += "\\udc80";
  EXPECT_EQ(lines([&](jsonl::Writer& w) { w.tagStart(name.c_str(), 0, 1, 0, 1); }),
            "{\"event\":\"tagStart\",\"name\":\"\\\\" + escaped +
                "\",\"no\":0,\"tagno\":1,\"pos\":[0,1]}\n");
}

TEST(JsonlObjects, TagArguments) {
  // The type decides which field is written as the value: the integer 4, the text or the real
  // -1.5. An empty name stays an empty string, while a null name becomes null.
  const tav_arg args[] = {
      {TAV_ARG_INT, "a", 0.0, 4, nullptr, ""},
      {TAV_ARG_STRING, "", 0.0, 0, "x\n", ""},
      {TAV_ARG_FLOAT, "w", -1.5, 0, nullptr, "mm"},
      {'-', nullptr, 0.0, 0, nullptr, nullptr},  // no kind of value: type and name only
  };
  EXPECT_EQ(lines([&](jsonl::Writer& w) { w.tagAdd(3, args, 4); }),
            "{\"event\":\"tagAdd\",\"tagno\":3,\"nargs\":4,\"args\":["
            "{\"type\":\"i\",\"name\":\"a\",\"value\":4,\"unit\":\"\"},"
            "{\"type\":\"s\",\"name\":\"\",\"value\":\"x\\n\",\"unit\":\"\"},"
            "{\"type\":\"f\",\"name\":\"w\",\"value\":-1.5,\"unit\":\"mm\"},"
            "{\"type\":\"-\",\"name\":null}]}\n");
  // With a count of 0 the argument pointer may be null, and the list is written empty.
  EXPECT_EQ(lines([](jsonl::Writer& w) { w.tagAdd(7, nullptr, 0); }),
            "{\"event\":\"tagAdd\",\"tagno\":7,\"nargs\":0,\"args\":[]}\n");
}

TEST(JsonlObjects, LongStrayRunsComeInBoundedPieces) {
  // Two full pieces and ten bytes over, so the run must split into exactly three stray objects,
  // all ahead of the sequenceEnd that follows.
  std::string run(jsonl::Writer::kStrayPiece * 2 + 10, ';');
  std::string out = lines([&](jsonl::Writer& w) {
    w.stray(run.data(), run.size());
    w.seqExit();
  });
  std::string piece(jsonl::Writer::kStrayPiece, ';');
  EXPECT_EQ(out, "{\"event\":\"stray\",\"text\":\"" + piece +
                     "\"}\n"
                     "{\"event\":\"stray\",\"text\":\"" +
                     piece +
                     "\"}\n"
                     "{\"event\":\"stray\",\"text\":\";;;;;;;;;;\"}\n"
                     "{\"event\":\"sequenceEnd\"}\n");
}

// Two writers at the same time, each on its own output, interleaved: nothing is shared, so
// each output holds its own objects and strays in order.
TEST(JsonlWriters, ShareNothing) {
  trace::Memory a, b;
  {
    trace::Sink outA(trace::Memory::append, &a), outB(trace::Memory::append, &b);
    jsonl::Writer wa(outA), wb(outB);
    wa.seqInit();
    wa.stray("x", 1);
    // Both writers now hold a stray at once. If they shared the place where strays gather, the
    // next object of wb would bring out the "x" as well.
    wb.stray("y", 1);
    wb.segmInit();
    wa.seqExit();
    wb.finish();
    wa.finish();
  }
  EXPECT_EQ(std::string(a.data(), a.size()),
            "{\"event\":\"sequence\"}\n{\"event\":\"stray\",\"text\":\"x\"}\n"
            "{\"event\":\"sequenceEnd\"}\n");
  EXPECT_EQ(std::string(b.data(), b.size()),
            "{\"event\":\"stray\",\"text\":\"y\"}\n{\"event\":\"segment\"}\n");
}

// An object larger than the output's block, arguments of 40 KB each: handed on in pieces,
// the bytes are those of one line.
TEST(JsonlWriters, ObjectsLargerThanTheBlock) {
  const std::string big(40000, 'v');
  // All five arguments point into the same string, so it must outlive the call and stay unchanged.
  std::vector<tav_arg> args(5, tav_arg{TAV_ARG_STRING, "n", 0.0, 0, big.c_str(), ""});
  std::string expected = "{\"event\":\"tagAdd\",\"tagno\":1,\"nargs\":5,\"args\":[";
  for (int i = 0; i < 5; ++i)
    expected += std::string(i ? "," : "") + "{\"type\":\"s\",\"name\":\"n\",\"value\":\"" + big +
                "\",\"unit\":\"\"}";
  expected += "]}\n";
  EXPECT_EQ(lines([&](jsonl::Writer& w) { w.tagAdd(1, args.data(), 5); }), expected);
}

// A destination that fails is told nothing more, and the Sink reports the failure.
TEST(JsonlWriters, AFailedDestinationIsReported) {
  // A destination with limited room: a piece that would pass the limit is refused whole, with
  // errno set as the reason the sink is expected to report. The calls are counted so that the test
  // can see whether it is asked again.
  struct Full {
    std::size_t room = 100000, got = 0, calls = 0;
    static bool take(void* self, const char*, std::size_t n) {
      Full& f = *static_cast<Full*>(self);
      ++f.calls;
      if (f.got + n > f.room) {
        errno = ENOSPC;
        return false;
      }
      f.got += n;
      return true;
    }
  } full;
  trace::Sink out(Full::take, &full);
  jsonl::Writer w(out);
  // Each note takes at least 73 bytes, so 20000 of them come to over 1.4 MB, far past the room of
  // 100000, and the failure happens while objects are still being written.
  for (int i = 0; i < 20000; ++i) w.seqAppendNote(1, 2, 3, 4, 5, 0, i, 1);
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.error(), ENOSPC);
  // The count is taken after the failure is known. The object and flush that follow must leave it
  // unchanged, and the second flush must still report failure.
  const std::size_t calls = full.calls;
  w.seqExit();
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(full.calls, calls);
  EXPECT_LE(full.got, full.room);
}
