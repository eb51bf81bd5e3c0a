// natavro_test.cpp - the existing interface over its default reader: results, what one parse
// leaves for the next, the refused nested and concurrent parse, the argument getters, and the
// same stream as the reader object's interface gives.
#include <gtest/gtest.h>

#include <tav/natavro.h>
#include <tav/reader.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "na_recorder.h"

namespace {

using Events = std::vector<std::string>;

std::string write(const std::string& name, const std::string& bytes) {
  std::string path = std::string(TAV_TEST_TMP) + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

TEST(ExistingInterface, Results) {
  EXPECT_EQ(narec::parseFile(write("na-ok.tav", "[c]")), 0);
  EXPECT_EQ(narec::parseFile(write("na-syntax.tav", "[c")), 1);
  std::string deep = "[";
  for (int i = 0; i < 40; ++i) deep += "\\t(";
  EXPECT_EQ(narec::parse(deep), 2);
  EXPECT_EQ(narec::events.back(), "error 1 111 parser stack overflow");
  for (const char* name : {"", "no/such/file.tav"}) {
    EXPECT_EQ(narec::parseFile(name), -1) << name;
    EXPECT_EQ(narec::events, Events({"error 1 0 Could not open file"})) << name;
  }
  EXPECT_EQ(na_parseTAVFile(nullptr), -1);
  EXPECT_EQ(na_parseTAVBuffer(nullptr, 5), 1);  // no bytes: an empty input
  // A directory reads as an empty input, and a read error is not reported.
  EXPECT_EQ(narec::parseFile(TAV_TEST_TMP), 1);
  EXPECT_EQ(narec::events, Events({"segmInit", "error 1 0 parse error"}));
}

TEST(ExistingInterface, LastEventStartCarriesOverToTheNextParse) {
  EXPECT_EQ(narec::parse("[c d/2 e]"), 0);  // e starts at 3/4
  EXPECT_EQ(narec::parse("[\\x()]"), 0);
  EXPECT_EQ(narec::events[4], "tagEnd 1 @0/1 before 3/4");
  EXPECT_EQ(narec::parse("[c]"), 0);  // back to 0/1
}

TEST(ExistingInterface, OneParseAtATime) {
  // A callback that starts another parse is refused; the running parse is unharmed.
  std::string path = write("na-nested.tav", "[c d]");
  int16_t inner = 99;
  narec::onSeqInit = [&] { inner = na_parseTAVFile(path.c_str()); };
  EXPECT_EQ(narec::parseFile(path), 0);
  narec::onSeqInit = nullptr;
  EXPECT_EQ(inner, -1);
  EXPECT_EQ(narec::events, Events({"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1",
                                   "note 2 1 0 1/4 0 @1/4", "seqExit", "segmExit"}));
}

// Threads that call the entry points at the same time: each call either runs alone or gets -1
// with nothing else happening. The recording callbacks are shared, so while one parse runs
// the others must not have made a single callback.
TEST(ExistingInterface, ConcurrentCallsAreRefused) {
  constexpr int kThreads = 8, kCalls = 300;
  std::atomic<int> inside{0}, overlaps{0}, parsed{0}, refused{0};
  narec::onSeqInit = [&] {
    if (inside.fetch_add(1) != 0) overlaps.fetch_add(1);
    inside.fetch_sub(1);
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kCalls; ++i) {
        int16_t r = na_parseTAVBuffer("[c]", 3);
        (r == 0 ? parsed : refused).fetch_add(1);
        EXPECT_TRUE(r == 0 || r == -1) << r;
      }
    });
  for (std::thread& t : threads) t.join();
  narec::onSeqInit = nullptr;
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(parsed + refused, kThreads * kCalls);
  EXPECT_GT(parsed.load(), 0);
  // The default reader is whole afterwards.
  EXPECT_EQ(narec::parse("[c d]"), 0);
  EXPECT_EQ(narec::events.size(), 6u);
}

TEST(ExistingInterface, GettersAnswerNeutrallyOutsideTheStore) {
  for (int16_t n : {int16_t(-1), int16_t(0), int16_t(1), int16_t(32767)}) {
    EXPECT_EQ(na_getTagArgType(n), '-');
    EXPECT_EQ(na_getTagArgName(n), nullptr);
    EXPECT_EQ(na_getTagArgInt(n), 0);
    EXPECT_EQ(na_getTagArgFloat(n), 0.0);
    EXPECT_EQ(na_getTagArgUnit(n), nullptr);
    EXPECT_EQ(na_getTagArgStr(n), nullptr);
  }
  // Value getters on a record of another type answer neutrally, never undefined; the store
  // stays readable from the callbacks of the range that follows, until the tag ends.
  std::vector<std::string> seen;
  auto read = [&] {
    seen.push_back(std::to_string(na_getTagArgFloat(1)) + "|" + na_getTagArgStr(1) + "|" +
                   na_getTagArgName(1) + "|" + std::to_string(na_getTagArgInt(2)) + "|" +
                   na_getTagArgUnit(2) + "|" + std::to_string(na_getTagArgInt(3)) + "|" +
                   std::to_string(na_getTagArgFloat(3)) + "|" + na_getTagArgUnit(3) + "|" +
                   na_getTagArgName(3) + "|" + na_getTagArgType(0) + na_getTagArgType(4));
  };
  narec::onTagAdd = [&](int32_t, int16_t) { read(); };
  narec::onNote = [&] { read(); };
  EXPECT_EQ(narec::parse("[\\t<n=7,-2.5mm,\"text\">( c )]"), 0);
  narec::onTagAdd = nullptr;
  narec::onNote = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "0.000000||n|0|mm|0|0.000000|||--");
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(na_getTagArgType(1), '-');  // released when the parse ended
}

namespace {

// The stream of the reader object's interface in the recorder's words.
struct Lines {
  Events events;
  static std::string frac(tav_frac f) {
    return std::to_string(f.num) + "/" + std::to_string(f.den);
  }
  void operator()(const tav::segment_begin&) { events.push_back("segmInit"); }
  void operator()(const tav::segment_end&) { events.push_back("segmExit"); }
  void operator()(const tav::sequence_begin&) { events.push_back("seqInit"); }
  void operator()(const tav::sequence_end&) { events.push_back("seqExit"); }
  void operator()(const tav::note& n) {
    events.push_back("note " + std::to_string(n.pitch_class) + " " + std::to_string(n.octave) +
                     " " + std::to_string(n.accidentals) + " " + frac(n.duration) + " " +
                     std::to_string(n.dots) + " @" + frac(n.position));
  }
  void operator()(const tav::chord_begin& c) { events.push_back("chord @" + frac(c.position)); }
  void operator()(const tav::chord_voice&) { events.push_back("voice"); }
  void operator()(const tav::chord_end& c) {
    events.push_back("chordEnd " + std::to_string(c.voices) + " " + frac(c.duration) + " " +
                     std::to_string(c.dots) + " @" + frac(c.position));
  }
  void operator()(const tav::tag_start& t) {
    events.push_back("tagStart " + std::string(t.name) + " " + std::to_string(t.number) + " " +
                     std::to_string(t.tagno) + " @" + frac(t.position));
  }
  void operator()(const tav::tag_end& t) {
    events.push_back("tagEnd " + std::to_string(t.tagno) + " @" + frac(t.position) + " before " +
                     frac(t.before));
  }
  void operator()(const tav::error& e) {
    if (e.code == tav::error_code::read) return;  // the existing interface does not report it
    events.push_back("error " + std::to_string(e.line) + " " + std::to_string(e.character) + " " +
                     std::string(e.message));
  }
};

// The recorder's lines without the argument listing, which Lines does not write.
Events withoutTagAdd(const Events& events) {
  Events out;
  for (const std::string& e : events)
    if (e.rfind("tagAdd", 0) != 0) out.push_back(e);
  return out;
}

}  // namespace

TEST(ExistingInterface, SameStreamAsTheReaderObject) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TAV_SOURCE_DIR "/tests/golden")) {
    if (entry.path().extension() != ".tav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    for (int16_t mode : {0, 2, 11, 13, 5}) {
      narec::parse("[c]", 5);  // a fresh last event start, as a new reader has
      int16_t old = narec::parse(bytes.str(), mode);
      Lines now;
      tav::reader r;
      tav::result result = r.parse_buffer(bytes.str(), now, mode);
      EXPECT_EQ(static_cast<int>(result), old) << entry.path() << " mode " << mode;
      EXPECT_EQ(now.events, withoutTagAdd(narec::events)) << entry.path() << " mode " << mode;
    }
    ++files;
  }
  EXPECT_GT(files, 50);
}
