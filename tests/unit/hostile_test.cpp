// hostile_test.cpp - inputs meant to break the reader: every byte in every start condition,
// truncated files, deep nesting, huge files, huge numbers and counts, odd file names. Each
// must end with a clean result and a stream that keeps the order rules; nothing may crash,
// hang, leak or grow without bound (the sanitizer build runs these too).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "recorder.h"
#include "stream_check.h"

namespace {

using Events = std::vector<std::string>;
namespace fs = std::filesystem;
// A match may hold at most this many bytes of the scanner's buffer: longer inputs of one token end
// the parse, which the cases below do not look at.
constexpr std::size_t kMatchLimit = 16382;

// --- Running parses ---------------------------------------------------------------------------

// Each parse has a reader of its own, so nothing of one case shows in the next. The recording
// client and the stream checker (stream_check.h) see every event side by side; stray bytes of
// argument lists are kept apart by the recorder.
std::string lastFault;

// Both handlers, one after the other, for every event.
struct Both {
  rec::Recorder& r;
  check::Stream& s;
  template <class E>
  void operator()(const E& e) {
    r(e);
    s(e);
  }
};

class Hostile : public ::testing::Test {
 protected:
  static int16_t parse(const std::string& text, int16_t mode = 0) {
    check::InputFacts facts = check::factsOf(check::textMode(text));
    check::Stream stream(mode, facts);
    rec::shared.clear();
    Both both{rec::shared, stream};
    tav::reader reader;
    tav::result result = reader.parse_buffer(text, both, mode);
    stream.finish(result);
    lastFault = stream.fault();
    return static_cast<int16_t>(result);
  }
  // What the checker found wrong with the last parse's stream, empty when nothing.
  static std::string fault() { return lastFault; }
};

// --- Every byte, alone and in every start condition -------------------------------------------

struct Outcome {
  int16_t result;
  Events events;
};

bool lower(int b) { return (b >= 'a' && b <= 'z') || b == '_'; }
bool digit(int b) { return b >= '0' && b <= '9'; }
bool letter(int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); }
bool in(int b, const char* set) { return b != 0 && std::strchr(set, b) != nullptr; }

constexpr int kCR = 13, kEOT = 0x1A;
const char* const kUnknown = "error 1 1 Unknown character";

Events cat(Events a, const Events& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The byte alone: the bare-sequence form is assumed on any first token but "{".
Outcome alone(int b) {
  Events start = {"segmInit"};
  if (b == kCR || b == kEOT || b == '%') return {1, {"segmInit", "error 1 0 parse error"}};
  if (b == '\n') return {1, {"segmInit", "error 2 1 parse error"}};
  if (in(b, " \t\x01{,}")) return {1, {"segmInit", "error 1 1 parse error"}};
  if (b == '[') return {1, {"segmInit", "seqInit", "error 1 1 parse error"}};
  return {1, {"error 1 0 Unknown character", "segmInit", "error 1 1 parse error"}};
}

// "{" b "}": outside a sequence.
Outcome outside(int b) {
  if (in(b, " \t\x01\n") || b == kCR) return {0, {"segmInit", "segmExit"}};
  if (b == kEOT) return {1, {"segmInit", "error 1 1 parse error"}};
  if (b == '{') return {1, {"segmInit", "error 1 2 parse error"}};
  if (b == '}') return {1, {"segmInit", "segmExit", "error 1 3 parse error"}};
  if (b == ',') return {1, {"segmInit", "error 1 3 parse error"}};
  if (b == '[') return {1, {"segmInit", "seqInit", "error 1 3 parse error"}};
  if (b == '%') return {1, {"segmInit", "error 1 2 parse error"}};  // the comment eats "}"
  return {0, {"segmInit", kUnknown, "segmExit"}};
}

int pitchClass(int b) {
  switch (b) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'h':
    case 'b': return 11;
    case '_': return -1;
    default: return INT_MIN;  // a name no table holds
  }
}

// "[" b "]": in a sequence.
Outcome sequence(int b) {
  const Events open = {"segmInit", "seqInit"}, close = {"seqExit", "segmExit"};
  if (in(b, " \t\n") || b == kCR) return {0, cat(open, close)};
  if (b == kEOT) return {1, cat(open, {"error 1 1 parse error"})};
  if (lower(b)) {
    int pc = pitchClass(b);
    Events e = open;
    if (pc == INT_MIN) e.push_back("error 1 3 Unknown notename, replaced by rest.");
    e.push_back("note " + std::to_string(pc == INT_MIN ? -1 : pc) + " 1 0 1/4 0 @0/1");
    return {0, cat(e, close)};
  }
  if (digit(b) || in(b, "(<#&*/+-},.:=)") || b == '%')  // no symbol begins so
    return {1, cat(open, {"error 1 2 parse error"})};
  if (b == '{') return {1, cat(open, {"chord @0/1", "voice", "error 1 3 parse error"})};
  if (b == ']') return {0, cat(cat(open, close), {"error 1 2 Unknown character"})};
  if (b == '|')
    return {0, cat(cat(open, {"tagStart \\bar 0 1 @0/1", "tagAdd 1 0", "tagEnd 1 @0/1 before 0/1"}),
                   close)};
  return {0, cat(cat(open, {kUnknown}), close)};
}

// "[\t<" b ">]": in the argument list of a tag.
Outcome arguments(int b) {
  const Events open = {"segmInit", "seqInit", "tagStart \\t 0 1 @0/1"};
  const Events close = {"tagEnd 1 @0/1 before 0/1", "seqExit", "segmExit"};
  const Events empty = cat(cat(open, {"tagAdd 1 0"}), close);
  if (b == kEOT) return {1, cat(open, {"error 1 4 parse error"})};
  if (digit(b))
    return {0, cat(cat(open, {"tagAdd 1 1 [i '' " + std::string(1, char(b)) + " '']"}), close)};
  if (b == 'm') return {1, cat(open, {"error 1 5 parse error"})};  // a unit, no value before it
  if (letter(b) || in(b, "_$")) return {1, cat(open, {"error 1 6 parse error"})};  // no "="
  if (in(b, "+-")) return {1, cat(open, {"error 1 6 parse error"})};  // a sign without a number
  if (in(b, ",=")) return {1, cat(open, {"error 1 5 parse error"})};
  if (b == '>') return {0, cat(cat(open, {"error 1 5 Unknown character", "tagAdd 1 0"}), close)};
  return {0, empty};  // blanks, line ends, and every byte written out unread
}

// "[c(*" b "*)]": in a block comment.
Outcome blockComment(int b) {
  const Events note = {"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1"};
  const Events close = {"seqExit", "segmExit"};
  if (b == 1)
    return {
        0, cat({"segmInit", "seqInit", "error 1 4 '*)' missing.", "note 0 1 0 1/4 0 @0/1"}, close)};
  if (b == kEOT) return {1, cat(note, {"error 1 4 parse error"})};
  if (b == '(') return {1, cat(note, {"error 1 8 parse error"})};  // "(*(*" leaves one level open
  return {0, cat(note, close)};
}

// "[c%" b "\n]": in a line comment.
Outcome lineComment(int b) {
  const Events note = {"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1"};
  if (b == kEOT) return {1, cat(note, {"error 1 2 parse error"})};
  return {0, cat(note, {"seqExit", "segmExit"})};
}

struct Context {
  const char* name;
  const char* before;
  const char* after;
  Outcome (*expected)(int);
};

const Context kContexts[] = {
    {"alone", "", "", alone},
    {"outside", "{", "}", outside},
    {"sequence", "[", "]", sequence},
    {"arguments", "[\\t<", ">]", arguments},
    {"block comment", "[c(*", "*)]", blockComment},
    {"line comment", "[c%", "\n]", lineComment},
};

TEST_F(Hostile, EveryByteInEveryStartCondition) {
  for (const Context& c : kContexts)
    for (int b = 0; b < 256; ++b) {
      std::string text = std::string(c.before) + char(b) + c.after;
      Outcome want = c.expected(b);
      int16_t got = parse(text);
      EXPECT_EQ(got, want.result) << c.name << ", byte " << b;
      EXPECT_EQ(rec::events, want.events) << c.name << ", byte " << b;
      EXPECT_EQ(fault(), "") << c.name << ", byte " << b;
    }
}

// --- Truncated files --------------------------------------------------------------------------

std::vector<fs::path> sampleFiles() {
  std::vector<fs::path> found;
  const fs::path root(TAV_SOURCE_DIR);
  for (const fs::path& dir : {root / "examples", root / "tests" / "golden"}) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".tav" && fs::is_regular_file(it->path(), ec))
        found.push_back(it->path());
  }
  return found;
}

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST_F(Hostile, EverySampleTruncatedAtEveryByte) {
  std::vector<fs::path> samples = sampleFiles();
  ASSERT_FALSE(samples.empty()) << "no examples found under " << TAV_SOURCE_DIR;
  for (const fs::path& p : samples) {
    std::string text = slurp(p);
    // A token of 16382 bytes or more ends the process by design; such a sample is for tv-na.
    if (text.size() >= kMatchLimit) continue;
    int16_t whole = parse(text);
    for (std::size_t n = 0; n <= text.size(); ++n) {
      int16_t r = parse(text.substr(0, n));
      // Cutting the text shortens nesting, never deepens it.
      EXPECT_TRUE(r == 0 || r == 1 || (r == 2 && whole == 2)) << p << " cut at " << n;
      EXPECT_EQ(fault(), "") << p << " cut at " << n;
      if (!fault().empty()) break;  // one report per sample is enough
    }
  }
}

// --- Deep nesting -----------------------------------------------------------------------------

std::string times(const std::string& s, int n) {
  std::string r;
  r.reserve(s.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

long countOf(const Events& ev, const std::string& prefix) {
  long n = 0;
  for (const std::string& e : ev) n += e.rfind(prefix, 0) == 0;
  return n;
}

TEST_F(Hostile, DeepNestingStopsCleanly) {
  const int kDeep = 10000;
  struct Case {
    const char* what;
    std::string text;
    int16_t result;
    long maxTags;      // tags the stack can hold before it overflows
    const char* last;  // the last event, when derived
  };
  const Case cases[] = {
      // Four entries a level on top of five: the 37th tag name fills the 150th entry.
      {"range tags", "[" + times("\\t(", kDeep) + "c" + times(")", kDeep) + "]", 2, 36,
       "error 1 111 parser stack overflow"},
      // A chord inside a range needs six entries for a moment: it overflows in the 35th range.
      {"chords inside ranges", "[" + times("\\t({c}", kDeep) + times(")", kDeep) + "]", 2, 35,
       nullptr},
      // Three entries a level in front of a chord voice's note on top of eight: 47 tags fit.
      {"ranges in front of a chord voice",
       "[{" + times("\\t(", kDeep) + "c" + times(")", kDeep) + "}]", 2, 47, nullptr},
      // Two entries a plain tag: the 71st tag starts, its action no longer fits.
      {"plain tags in front of a chord voice", "[{" + times("\\t ", kDeep) + "c}]", 2, 71, nullptr},
      {"range tags with arguments", "[" + times("\\t<1>(", kDeep) + "c" + times(")", kDeep) + "]",
       2, 21, nullptr},
      {"braces outside a sequence", times("{", kDeep), 1, 0, "error 1 2 parse error"},
      {"braces in a sequence", "[" + times("{", kDeep) + "]", 1, 0, "error 1 3 parse error"},
  };
  for (const Case& c : cases) {
    int16_t r = parse(c.text);
    EXPECT_EQ(r, c.result) << c.what;
    EXPECT_EQ(fault(), "") << c.what;
    EXPECT_LE(countOf(rec::events, "tagStart"), c.maxTags) << c.what;
    if (c.last) {
      EXPECT_EQ(rec::events.back(), c.last) << c.what;
    }
  }
  // Comments nest in the scanner, not on the parser's stack: any depth is fine.
  EXPECT_EQ(parse("[" + times("(*", kDeep) + times("*)", kDeep) + "c]"), 0);
  EXPECT_EQ(rec::events,
            Events({"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1", "seqExit", "segmExit"}));
  EXPECT_EQ(parse(times("(*", kDeep) + times("*)", kDeep - 1) + "[c]"), 1);  // one left open
  EXPECT_EQ(rec::events, Events({"segmInit", "error 1 40001 parse error"}));
}

// --- Huge numbers and counts ------------------------------------------------------------------

// A run of digits as the scanner takes it: modulo 2^32, read as signed.
int32_t wrapped(const std::string& digits) {
  uint32_t v = 0;
  for (char d : digits) v = v * 10u + static_cast<uint32_t>(d - '0');
  return static_cast<int32_t>(v);
}

TEST_F(Hostile, NumbersOfThousandsOfDigits) {
  const std::string nines(5000, '9');                    // 10^5000 - 1: -1 modulo 2^32
  const std::string big = "7" + std::string(4999, '3');  // some other residue
  const std::string n = std::to_string(wrapped(big));
  const std::string small = std::to_string(static_cast<int16_t>(wrapped(big)));  // low 16 bits
  struct Case {
    std::string text;
    std::string event;  // the event that carries the number
  } cases[] = {
      {"[c/" + nines + "]", "note 0 1 0 1/-1 0 @0/1"},
      {"[c/" + big + "]", "note 0 1 0 1/" + n + " 0 @0/1"},
      {"[c*" + big + "]", "note 0 1 0 " + n + "/1 0 @0/1"},
      {"[c*" + big + "/" + nines + "]", "note 0 1 0 " + n + "/-1 0 @0/1"},
      {"[c*" + nines + "ms]", "note 0 1 0 -1/1000 0 @0/1"},
      {"[c*" + nines + "s]", "note 0 1 0 -1000/1000 0 @0/1"},
      {"[c" + big + "]", "note 0 " + small + " 0 1/4 0 @0/1"},
      {"[c-" + nines + "]", "note 0 1 0 1/4 0 @0/1"},
      {"[c/" + std::string(5000, '0') + "]", "note 0 1 0 1/0 0 @0/1"},
      {"[\\t<" + big + ">]", "tagAdd 1 1 [i '' " + n + " '']"},
      {"[\\t<-" + nines + ">]", "tagAdd 1 1 [i '' 1 '']"},
      {"[\\t<" + nines + "." + nines + ">]", "tagAdd 1 1 [f '' inf '']"},
      {"[\\t<0." + std::string(5000, '0') + "1>]", "tagAdd 1 1 [f '' 0 '']"},
      {"[\\t<1." + std::string(5000, '0') + "1 mm>]", "tagAdd 1 1 [f '' 1 'mm']"},
      {"[\\t<-" + nines + "." + nines + ">]", "tagAdd 1 1 [f '' -inf '']"},
      {"[\\t:" + big + "]", "tagStart \\t " + n + " 1 @0/1"},
  };
  for (const Case& c : cases) {
    int16_t r = parse(c.text);
    EXPECT_EQ(r, 0) << c.event;
    EXPECT_EQ(fault(), "") << c.event;
    EXPECT_NE(std::find(rec::events.begin(), rec::events.end(), c.event), rec::events.end())
        << c.event << "\n"
        << rec::joined().substr(0, 300);
  }
  // A duration with denominator 0 does not move the time position.
  EXPECT_EQ(parse("[c/" + std::string(3000, '0') + " d]"), 0);
  EXPECT_EQ(rec::events[3], "note 2 1 0 1/0 0 @0/1");
}

// The same input through tv-na: it ends normally and prints every given line.
void expectTraced(const std::string& name, const std::string& text,
                  std::initializer_list<std::string> lines) {
  files::Run r = files::tvna(files::write(name, text));
  EXPECT_EQ(r.status, 0) << name;
  EXPECT_EQ(r.err, "") << name;
  for (const std::string& line : lines)
    EXPECT_NE(r.out.find(line), std::string::npos) << name << ": no line " << line;
}

TEST_F(Hostile, CountsBeyondSixteenBits) {
  const int kMany = 40000;
  // 40,000 arguments: the count stays at 32767, and those 32767 are all readable in order.
  std::string args;
  for (int i = 0; i < kMany; ++i) args += (i ? "," : "") + std::to_string(i);
  ASSERT_EQ(parse("[\\t<" + args + ">]"), 0);
  ASSERT_EQ(rec::events.size(), 7u);
  const std::string& add = rec::events[3];
  ASSERT_EQ(add.rfind("tagAdd 1 32767 ", 0), 0u) << add.substr(0, 40);
  std::size_t pos = 0;
  int listed = 0;
  for (; (pos = add.find(" [i '' ", pos)) != std::string::npos; ++listed) {
    pos += 7;
    ASSERT_EQ(std::strtol(add.c_str() + pos, nullptr, 10), listed) << "argument " << listed + 1;
  }
  EXPECT_EQ(listed, 32767);
  EXPECT_EQ(rec::events[4], "tagEnd 1 @0/1 before 0/1");
  expectTraced("hostile-args.tav", "[\\t<" + args + ">]",
               {"na_tagAdd(tagno=1, nargs=32767)\n",
                "\n  #32767: na_getTagArgName(32767)=\"\"  na_getTagArgInt(32767)=32766, "
                "na_getTagArgUnit(32767)=\"\"\nna_tagEnd(tagno=1, "});

  // 40,000 voices: every note is reported, the chord says 32767.
  ASSERT_EQ(parse("[{" + times("c,", kMany - 1) + "c} d]"), 0);
  EXPECT_EQ(countOf(rec::events, "voice"), kMany);
  EXPECT_EQ(countOf(rec::events, "note 0 1 0 1/4 0 @0/1"), kMany);
  ASSERT_GE(rec::events.size(), 5u);
  EXPECT_EQ(rec::events[rec::events.size() - 4], "chordEnd 32767 1/4 0 @0/1");
  EXPECT_EQ(rec::events[rec::events.size() - 3], "note 2 1 0 1/4 0 @1/4");
  expectTraced("hostile-voices.tav", "[{" + times("c,", kMany - 1) + "c} d]",
               {"na_seqAppendChord(voices=32767, durN=1,durD=4, dots=0, durPosN=0,durPosD=1)\n"});

  // 40,000 sharp or flat signs: the accidental stays at the ends of 16 bits.
  for (const auto& [signs, acc] : {std::pair<char, int>{'#', 32767}, {'&', -32768}}) {
    ASSERT_EQ(parse("[c" + std::string(kMany, signs) + " d]"), 0) << signs;
    EXPECT_EQ(rec::events[2], "note 0 1 " + std::to_string(acc) + " 1/4 0 @0/1") << signs;
    EXPECT_EQ(rec::events[3], "note 2 1 0 1/4 0 @1/4") << signs;  // never inherited
    expectTraced("hostile-signs.tav", "[c" + std::string(kMany, signs) + " d]",
                 {"na_seqAppendNote(pc=0,oct=1,acc=" + std::to_string(acc) +
                  ", durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"});
  }
}

// --- Odd files and names ----------------------------------------------------------------------

TEST_F(Hostile, OddFilesAndNames) {
  struct Case {
    const char* what;
    std::string path;
    int16_t result;
    Events events;
  };
  const Events empty = {"segmInit", "error 1 0 parse error"};
  const Case cases[] = {
      {"only carriage returns", files::write("hostile-cr.tav", std::string(3 * 8192 + 5, '\r')), 1,
       empty},
      {"carriage returns, then a sequence",
       files::write("hostile-cr-seq.tav", std::string(3 * 8192 + 5, '\r') + "[c]"),
       0,
       {"segmInit", "seqInit", "note 0 1 0 1/4 0 @0/1", "seqExit", "segmExit"}},
      {"only 0x1A", files::write("hostile-eot.tav", "\x1a"), 1, empty},
      {"0x1A before a sequence", files::write("hostile-eot-seq.tav", "\x1a\x1a[c]"), 1, empty},
      {"a directory",
       TAV_TEST_TMP,
       8,  // it opens, and reading it fails: reported, the end
       {"error 1 0 Could not read input"}},
      {"an empty name", "", -1, {"error 1 0 Could not open file"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rec::parseFile(c.path), c.result) << c.what;
    EXPECT_EQ(rec::events, c.events) << c.what;
  }
}

// --- Huge files through tv-na: memory stays flat ----------------------------------------------

struct Child {
  int status;        // exit status, -1 when it did not exit normally
  long peakKb;       // peak resident set of tv-na itself, 0 when it could not be measured
  long lines;        // lines of standard output, when it was read
  std::string tail;  // its last lines
  std::string err;   // its error stream
};

// Runs tv-na on path under peak_rss, which reports tv-na's own peak resident memory. Standard
// output goes to /dev/null, or, when keep is set, through a pipe of which only the line count
// and the last lines are kept.
Child runTvna(const std::string& path, bool keep) {
  std::string errPath = path + ".stderr", peakPath = path + ".peak";
  int pipeFd[2] = {-1, -1};
  if (keep && pipe(pipeFd) != 0) return {-1, 0, 0, "", "pipe failed"};
  pid_t pid = fork();
  if (pid == 0) {
    int out = keep ? pipeFd[1] : open("/dev/null", O_WRONLY);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    if (keep) close(pipeFd[0]);
    // In a sanitizer build: freed blocks would be kept in quarantine and grow with the input;
    // leaks of tv-na are checked by the other tests that run it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string opts = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
                       "quarantine_size_mb=1:detect_leaks=0";
    setenv("ASAN_OPTIONS", opts.c_str(), 1);
    execl(PEAK_RSS_PATH, PEAK_RSS_PATH, peakPath.c_str(), TV_NA_PATH, path.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  Child c{-1, 0, 0, "", ""};
  std::string last;  // the last few kilobytes read
  if (keep) {
    close(pipeFd[1]);
    char buf[1 << 16];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      for (ssize_t i = 0; i < n; ++i) c.lines += buf[i] == '\n';
      last.append(buf, static_cast<std::size_t>(n));
      if (last.size() > 8192) last.erase(0, last.size() - 4096);
    }
    close(pipeFd[0]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) c.status = WEXITSTATUS(status);
  c.peakKb = std::strtol(slurp(peakPath).c_str(), nullptr, 10);
  c.tail = last;
  c.err = slurp(errPath);
  std::remove(errPath.c_str());
  std::remove(peakPath.c_str());
  return c;
}

// Writes head, then body repeated until the file holds about mb megabytes, then tail.
std::string writeLarge(const std::string& name, const std::string& head, const std::string& body,
                       const std::string& tail, int mb) {
  std::string path = std::string(TAV_TEST_TMP) + "/" + name;
  std::ofstream f(path, std::ios::binary);
  std::string chunk = times(body, static_cast<int>((1 << 20) / body.size()));
  f << head;
  for (int i = 0; i < mb; ++i) f.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  f << tail;
  return path;
}

std::string lastLines(const std::string& text, int n) {
  std::size_t pos = text.size();
  for (int i = 0; i <= n && pos != std::string::npos && pos > 0; ++i)
    pos = text.rfind('\n', pos - 1);
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr long kPeakSlackKb = 4096;
#else
constexpr long kPeakSlackKb = 1024;
#endif

TEST_F(Hostile, HugeFilesInConstantMemory) {
  struct Case {
    const char* what;
    std::string head, body, tail;
    long linesPerMb;       // trace lines for each megabyte of body
    std::string lastFour;  // the last lines of the trace of the small file
  };
  // Eight quarter notes on every line of 16 bytes: 65,536 lines per megabyte.
  const long notesPerMb = (1 << 20) / 16 * 8;
  const long notes10 = 10 * notesPerMb;
  const std::string lastPos = std::to_string(notes10 - 1) + ",durPosD=4";
  const Case cases[] = {
      {"block comment", "(* ", "a comment (* nested *) line\n", "*) [c]", 0,
       "na_seqInit()\n"
       "na_seqAppendNote(pc=0,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=0,durPosD=1)\n"
       "na_seqExit()\nna_segmExit()\n"},
      {"notes", "[\n", "c d e f g a h b\n", "]\n", notesPerMb,
       "na_seqAppendNote(pc=11,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=" +
           std::to_string((notes10 - 2) / 2) +
           ",durPosD=2)\n"
           "na_seqAppendNote(pc=11,oct=1,acc=0, durN=1,durD=4,dots=0, durPosN=" +
           lastPos +
           ")\n"
           "na_seqExit()\nna_segmExit()\n"},
  };
  for (const Case& c : cases) {
    std::string small = writeLarge("hostile-large-10.tav", c.head, c.body, c.tail, 10);
    Child s = runTvna(small, true);
    std::remove(small.c_str());
    std::string large = writeLarge("hostile-large-100.tav", c.head, c.body, c.tail, 100);
    Child l = runTvna(large, false);
    std::remove(large.c_str());

    EXPECT_EQ(s.status, 0) << c.what;
    EXPECT_EQ(l.status, 0) << c.what;
    EXPECT_EQ(s.err, "") << c.what;
    EXPECT_EQ(l.err, "") << c.what;
    EXPECT_EQ(lastLines(s.tail, 4), c.lastFour) << c.what;
    if (c.linesPerMb) {
      EXPECT_EQ(s.lines, 10 * c.linesPerMb + 4) << c.what;
    }
    EXPECT_EQ(s.tail.find("ERROR"), std::string::npos) << c.what;
    // Ten times the input, the same memory: at most a megabyte more than for the small file
    // (a few under AddressSanitizer, whose own bookkeeping moves a little from run to run).
    EXPECT_LE(l.peakKb, s.peakKb + kPeakSlackKb)
        << c.what << ": " << s.peakKb << " kB for 10 MB, " << l.peakKb << " kB for 100 MB";
    EXPECT_GT(s.peakKb, 0) << c.what << ": the peak could not be read";
  }
}

}  // namespace
