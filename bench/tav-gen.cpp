// tav-gen.cpp - writes deterministic notation files of a given size for the benchmarks.
//
// Usage: tav-gen SIZE [SEED] > file.tav                a realistic score
//        tav-gen --shape NAME SIZE [SEED] > file.tav   a file of one input shape
//        tav-gen --shapes                             the shapes' names, one a line
//        tav-gen --metered SIZE [SEED] > file.tav     music whose bars fit their meter
// SIZE is in bytes, or with a K, M or G suffix. The same arguments always give the same
// bytes, on every platform: the random numbers come from our own generator, not from the
// standard distributions. Every file parses with result 0 and no error report.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// splitmix64: small, fast and identical everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }
  bool permille(unsigned p) { return below(1000) < p; }
  template <class T, unsigned N>
  const T& pick(const T (&a)[N]) {
    return a[below(N)];
  }

 private:
  uint64_t s_;
};

const char* const kClefs[] = {"treble", "treble", "bass", "alto"};
const char* const kMeters[] = {"3,4", "4,4", "4,4", "2,4", "6,8"};
const char* const kKeys[] = {"-3", "-2", "-1", "0", "0", "1", "2", "3"};
const char* const kNames[] = {"c", "d", "e", "f", "g", "a", "h", "b"};
const char* const kDurations[] = {"/8", "/8", "/4", "/4", "/16", "/2", "*3/8", "*3/16"};
const char* const kAbsolute[] = {"*250ms", "*500ms", "*750ms"};
const char* const kDynamics[] = {"p", "pp", "mf", "f", "ff"};
const char* const kRemarks[] = {"verse", "repeat", "coda", "tutti", "solo"};

// Writes one sequence at a time: about 160 notes and rests, in bars of three or four events.
class SeqWriter {
 public:
  SeqWriter(Rng& r, std::string& out) : r_(r), o_(out) {}

  void sequence() {
    o_ += "[\\clef<\"";
    o_ += r_.pick(kClefs);
    o_ += "\"> \\meter<";
    o_ += r_.pick(kMeters);
    o_ += "> \\key<";
    o_ += r_.pick(kKeys);
    o_ += ">\n";
    notes_ = 0;
    const unsigned length = 150 + r_.below(21);
    for (unsigned bars = 0;;) {
      bar();
      if (notes_ >= length) break;
      o_ += '|';
      if (++bars % 4 == 0) {
        if (r_.permille(60)) {
          o_ += " % ";
          o_ += r_.pick(kRemarks);
        }
        o_ += '\n';
      } else {
        o_ += ' ';
      }
    }
    o_ += ']';
  }

 private:
  // Three or four events; the bar line itself is written by the caller.
  void bar() {
    for (unsigned n = 3 + r_.below(2); n > 0; --n) {
      item();
      o_ += ' ';
    }
  }

  // Per thousand items: a tenth chords and a tenth slurs, 4 nested ranges, 3 dynamic
  // marks, 2 block comments before a note, and notes or rests for the rest.
  void item() {
    unsigned k = r_.below(1000);
    if (k < 100) return chord();
    if (k < 200) return slur();
    if (k < 204) return nested();
    if (k < 207) return text();
    if (k < 209) {
      o_ += "(* ";
      o_ += r_.pick(kRemarks);
      o_ += " *) ";
    }
    note();
  }

  void note() {
    ++notes_;
    if (r_.permille(60)) {
      o_ += '_';
    } else {
      o_ += r_.pick(kNames);
      if (r_.permille(90)) o_ += r_.below(2) ? '#' : '&';
      if (r_.permille(5)) o_ += r_.below(2) ? '#' : '&';
    }
    unsigned k = r_.below(1000);
    if (k < 25) o_ += static_cast<char>('2' + r_.below(3));
    else if (k < 35) o_ += "-1";
    else if (k < 40) o_ += "+2";
    if (r_.permille(3)) {
      o_ += r_.pick(kAbsolute);
      return;
    }
    if (r_.permille(90)) o_ += r_.pick(kDurations);
    k = r_.below(1000);
    if (k < 25) o_ += '.';
    else if (k < 30) o_ += "..";
  }

  // A chord of two or three voices, one note each.
  void chord() {
    o_ += '{';
    for (unsigned n = 2 + r_.below(2); n > 0; --n) {
      note();
      o_ += ',';
    }
    o_.back() = '}';
  }

  void notes(unsigned n) {
    for (; n > 0; --n) {
      note();
      o_ += ' ';
    }
    o_.pop_back();
  }

  void slur() {
    o_ += "\\slur(";
    notes(2 + r_.below(2));
    o_ += ')';
  }

  // A crescendo whose range holds a slur.
  void nested() {
    o_ += "\\cresc(";
    notes(1);
    o_ += " \\slur(";
    notes(2);
    o_ += ") ";
    notes(1);
    o_ += ')';
  }

  // A dynamic mark with a named real argument and a unit, before a note.
  void text() {
    o_ += "\\text<\"";
    o_ += r_.pick(kDynamics);
    o_ += "\",size=";
    o_ += static_cast<char>('1' + r_.below(3));
    o_ += '.';
    o_ += static_cast<char>('0' + r_.below(10));
    o_ += "mm> ";
    note();
  }

  Rng& r_;
  std::string& o_;
  unsigned notes_ = 0;
};

// --- Input shapes: files that hold one construct over and over, as densely as a writer
// would put it, to find the constructs that cost the reader most per input byte. Each
// function writes one sequence, brackets included.

using SequenceFn = void (*)(Rng&, std::string&);

constexpr unsigned kBarsPerSequence = 1024;
constexpr unsigned kChordsPerSequence = 512;
constexpr unsigned kVoices = 10000;  // voices of each chord of "bigchord"
constexpr unsigned kRealArgs = 200;  // real arguments of each tag of "realargs"
constexpr unsigned kNesting = 35;    // the deepest nesting of ranges the parser takes
constexpr unsigned kItemsPerSequence = 512;
constexpr unsigned kPerLine = 16;  // items between two line ends where lines are cut

const char* const kPointTags[] = {"\\tie", "\\ten",     "\\t",      "\\i",     "\\bm",
                                  "\\sl",  "\\fermata", "\\accent", "\\stacc", "\\mark"};
const char* const kRangeTags[] = {"\\slur", "\\cresc", "\\dim", "\\beam", "\\stacc", "\\grace"};
const char* const kWords[] = {"the",  "second", "violins", "enter",  "here", "softly", "and",
                              "hold", "until",  "bar",     "twelve", "then", "repeat", "from",
                              "sign", "with",   "mutes",   "off,",   "as",   "before."};

void typical(Rng& r, std::string& o) { SeqWriter(r, o).sequence(); }

// "| | |": bar lines, each the tag \bar, 32 to a line, after one note.
void bars(Rng&, std::string& o) {
  o += "[c";
  for (unsigned i = 0; i < kBarsPerSequence; ++i) o += i % 32 == 0 ? "\n|" : " |";
  o += "\n]";
}

// "{c,e}{d,g}": chords of two plain notes, nothing between them.
void chords2(Rng& r, std::string& o) {
  o += '[';
  for (unsigned i = 1; i <= kChordsPerSequence; ++i) {
    o += '{';
    o += r.pick(kNames);
    o += ',';
    o += r.pick(kNames);
    o += '}';
    if (i % kPerLine == 0) o += '\n';
  }
  o += ']';
}

// One chord of kVoices plain notes per sequence, 32 voices to a line.
void bigchord(Rng& r, std::string& o) {
  o += "[{";
  for (unsigned i = 1; i <= kVoices; ++i) {
    o += r.pick(kNames);
    if (i < kVoices) o += i % 32 == 0 ? ",\n" : ",";
  }
  o += "}]";
}

// A real argument as people write them: "12.5", "-0.25", "3.125".
void real(Rng& r, std::string& o) {
  if (r.permille(200)) o += '-';
  o += std::to_string(r.below(100));
  o += '.';
  for (unsigned n = 1 + r.below(3); n > 0; --n) o += static_cast<char>('0' + r.below(10));
}

// Tags of kRealArgs real arguments each, 20 to a line, a note after each tag.
void realargs(Rng& r, std::string& o) {
  o += '[';
  for (unsigned t = 0; t < 8; ++t) {
    o += "\\curve<";
    for (unsigned i = 1; i <= kRealArgs; ++i) {
      real(r, o);
      if (i < kRealArgs) o += i % 20 == 0 ? ",\n" : ",";
    }
    o += "> ";
    o += r.pick(kNames);
    o += '\n';
  }
  o += ']';
}

// Tags of one or two short arguments, each before a note: "\staff<2> c \t<"p"> d".
void tagargs(Rng& r, std::string& o) {
  o += '[';
  for (unsigned i = 1; i <= kItemsPerSequence / 2; ++i) {
    switch (r.below(4)) {
      case 0: o += "\\staff<" + std::to_string(1 + r.below(4)) + '>'; break;
      case 1:
        o += "\\t<\"";
        o += r.pick(kDynamics);
        o += "\">";
        break;
      case 2: o += "\\key<" + std::to_string(r.below(7)) + '>'; break;
      default:
        o += "\\text<\"";
        o += r.pick(kDynamics);
        o += "\",dy=" + std::to_string(r.below(10)) + '.' + std::to_string(r.below(10)) + "mm>";
        break;
    }
    o += ' ';
    o += r.pick(kNames);
    o += i % 8 == 0 ? '\n' : ' ';
  }
  o += ']';
}

// Ranges kNesting deep, a note at every level: "\slur(c \cresc(d ... g))".
void nested(Rng& r, std::string& o) {
  o += '[';
  for (unsigned g = 0; g < 16; ++g) {
    for (unsigned i = 0; i < kNesting; ++i) {
      o += r.pick(kRangeTags);
      o += '(';
      o += r.pick(kNames);
      o += ' ';
    }
    o += r.pick(kNames);
    o.append(kNesting, ')');
    o += '\n';
  }
  o += ']';
}

// Point tags without arguments, one after the other.
void baretags(Rng& r, std::string& o) {
  o += '[';
  for (unsigned i = 1; i <= kItemsPerSequence; ++i) {
    o += r.pick(kPointTags);
    o += i % kPerLine == 0 ? '\n' : ' ';
  }
  o += ']';
}

// Plain notes, each followed by one to eight line ends (eol: "\n" or "\r\n").
void lineEndsWith(Rng& r, std::string& o, const char* eol) {
  o += '[';
  for (unsigned i = 0; i < kItemsPerSequence; ++i) {
    o += r.pick(kNames);
    for (unsigned n = 1 + r.below(8); n > 0; --n) o += eol;
  }
  o += ']';
}
void lineends(Rng& r, std::string& o) { lineEndsWith(r, o, "\n"); }
void crlf(Rng& r, std::string& o) { lineEndsWith(r, o, "\r\n"); }

// n random digits, the first not zero.
void digitRun(Rng& r, std::string& o, unsigned n) {
  o += static_cast<char>('1' + r.below(9));
  for (; n > 1; --n) o += static_cast<char>('0' + r.below(10));
}

// Numbers of 12 to 24 digits: octaves, numerators and denominators of notes, integer and
// real arguments (all wrap or round as the notation says; none is an error).
void longnumbers(Rng& r, std::string& o) {
  o += '[';
  for (unsigned i = 1; i <= kItemsPerSequence / 4; ++i) {
    o += r.pick(kNames);
    digitRun(r, o, 12 + r.below(13));
    o += '*';
    digitRun(r, o, 12 + r.below(13));
    o += '/';
    digitRun(r, o, 12 + r.below(13));
    o += ' ';
    if (i % 8 == 0) {
      o += "\\x<";
      digitRun(r, o, 12 + r.below(13));
      o += ',';
      digitRun(r, o, 12 + r.below(13));
      o += '.';
      digitRun(r, o, 12 + r.below(13));
      o += ">\n";
    }
  }
  o += ']';
}

// Prose of about n bytes, a line end every 70 or so.
void prose(Rng& r, std::string& o, unsigned n) {
  for (std::size_t start = o.size(), line = 0; o.size() - start < n;) {
    o += r.pick(kWords);
    if (o.size() - start - line > 70) {
      o += '\n';
      line = o.size() - start;
    } else {
      o += ' ';
    }
  }
}

// Block comments of 1 to 4 KB, one before each sequence and one inside it, now and then
// with a nested one; line comments of a few lines; a few notes between them.
void comments(Rng& r, std::string& o) {
  o += "(* ";
  prose(r, o, 1024 + r.below(3072));
  o += "*)\n[";
  for (unsigned i = 0; i < 4; ++i) {
    o += r.pick(kNames);
    o += ' ';
  }
  o += "(* ";
  prose(r, o, 512 + r.below(1536));
  o += "(* ";
  prose(r, o, 64 + r.below(256));
  o += "*) ";
  prose(r, o, 512 + r.below(1536));
  o += "*)\n";
  for (unsigned n = 1 + r.below(4); n > 0; --n) {
    o += '%';
    for (std::size_t start = o.size(); o.size() - start < 60;) {
      o += ' ';
      o += r.pick(kWords);
    }
    o += '\n';
  }
  o += r.pick(kNames);
  o += ']';
}

// String arguments of 200 to 2000 bytes of prose, a note after each.
void strings(Rng& r, std::string& o) {
  o += '[';
  for (unsigned i = 0; i < 8; ++i) {
    o += "\\text<\"";
    prose(r, o, 200 + r.below(1800));
    o += "\"> ";
    o += r.pick(kNames);
    o += '\n';
  }
  o += ']';
}

// --- Metered music: sequences side by side whose bars all fit one meter (the tests of the
// score writers engrave and play them): notes, rests, dotted notes, chords of one length,
// triplets, ties over the bar, slurs, accents, dynamics, key, clef and tempo.

struct MeterChoice {
  const char* text;
  unsigned sixteenths;  // of one bar
};
const MeterChoice kMetered[] = {{"3,4", 12}, {"4,4", 16}, {"2,4", 8}, {"6,8", 12}};
const char* const kMeteredKeys[] = {"-3", "-2", "-1", "0", "1", "2", "3", "4"};

class MeteredWriter {
 public:
  MeteredWriter(Rng& r, std::string& out, const MeterChoice& m, unsigned bars, bool first)
      : r_(r), o_(out), meter_(m), bars_(bars), first_(first) {}

  void sequence() {
    o_ += "[\\clef<\"";
    bool bass = r_.below(3) == 0;
    o_ += bass ? "bass" : "treble";
    o_ += "\"> \\meter<";
    o_ += meter_.text;
    o_ += "> \\key<";
    o_ += r_.pick(kMeteredKeys);
    o_ += '>';
    if (first_ && r_.permille(300)) {
      o_ += " \\tempo<";
      o_ += std::to_string(60 + 4 * r_.below(30));
      o_ += '>';
      tempoWritten() = true;
    }
    o_ += ' ';
    octave_ = bass ? "0" : "1";
    for (unsigned b = 0; b < bars_; ++b) {
      bar(b + 1 == bars_);
      o_ += b + 1 == bars_ ? "]" : b % 4 == 3 ? "|\n" : "| ";
    }
  }

 private:
  // Pitches within a ninth of the clef's middle: names without octaves but now and then one.
  void pitch() {
    o_ += r_.pick(kNames);
    if (r_.permille(80)) o_ += r_.below(2) ? '#' : '&';
    o_ += octave_;  // the first note's, which the others inherit
    octave_ = "";
  }

  // Sixteenths written: 1 /16, 2 /8, 3 /8., 4 /4, 6 /4., 8 /2, 12 /2., 16 *1/1.
  static const char* duration(unsigned sixteenths) {
    switch (sixteenths) {
      case 1: return "/16";
      case 2: return "/8";
      case 3: return "/8.";
      case 4: return "/4";
      case 6: return "/4.";
      case 8: return "/2";
      case 12: return "/2.";
      default: return "*1";
    }
  }

  void bar(bool last) {
    unsigned left = meter_.sixteenths;
    if (!tied_.empty()) {  // the second half of a note tied over the bar line
      o_ += tied_ + "/8 ";
      tied_.clear();
      left -= 2;
    }
    while (left > 0) {
      unsigned k = r_.below(1000);
      // A triplet of eighths on a quarter's room, under a slur now and then.
      if (k < 60 && left >= 4 && left % 4 == 0) {
        bool slur = r_.below(2);
        if (slur) o_ += "\\slur(";
        for (int i = 0; i < 3; ++i) {
          pitch();
          if (i == 0) o_ += "/12";
          if (i < 2) o_ += ' ';
        }
        o_ += slur ? ") " : " ";
        left -= 4;
        continue;
      }
      static const unsigned kLengths[] = {1, 2, 2, 3, 4, 4, 4, 6, 8, 12, 16};
      unsigned n = r_.pick(kLengths);
      while (n > left) n = n == 3 ? 2 : n == 6 ? 4 : n == 12 ? 8 : n / 2;
      const char* d = duration(n);
      if (k < 120) {  // a rest
        o_ += '_';
        o_ += d;
      } else if (k < 220) {  // a chord of one length
        // Thirds upwards from a root: notes of different pitch.
        static const char* const kSteps[] = {"c", "d", "e", "f", "g", "a", "h"};
        unsigned root = r_.below(7);
        o_ += '{';
        for (unsigned v = 0, voices = 2 + r_.below(2); v < voices; ++v) {
          o_ += kSteps[(root + 2 * v) % 7];
          o_ += octave_;
          octave_ = "";
          if (v == 0) o_ += d;  // the voices after the first inherit it
          if (v + 1 < voices) o_ += ',';
        }
        o_ += '}';
      } else if (k < 300 && !last && n == left && n >= 2) {  // tied over the bar line
        std::size_t from = o_.size();
        pitch();
        tied_ = o_.substr(from);
        o_ += d;
        o_ += " \\tie";
      } else if (k < 360 && n >= 2) {
        o_ += "\\accent(";
        pitch();
        o_ += d;
        o_ += ')';
      } else if (k < 380) {
        static const char* const kLevels[] = {"0.3", "0.5", "0.7", "0.9"};
        o_ += "\\i<";
        o_ += r_.pick(kLevels);
        o_ += "> ";
        pitch();
        o_ += d;
      } else if (k < 385 && !tempoWritten() && n == 2) {
        pitch();
        o_ += "*250ms";  // an eighth at the tempo of 120 quarters that a file has by default
      } else {
        pitch();
        o_ += d;
      }
      o_ += ' ';
      left -= n;
    }
  }

  Rng& r_;
  std::string& o_;
  const MeterChoice& meter_;
  unsigned bars_;
  bool first_;
  // Whether the piece has a \tempo: notes in milliseconds only at the tempo of 120 it has
  // without one, where they are whole eighths.
  static bool& tempoWritten() {
    static bool written = false;
    return written;
  }
  const char* octave_ = "";
  std::string tied_;  // the pitch the next bar opens with, tied to the last note of this one
};
// Sequences of one meter and number of bars, chosen at the first: the parts of one piece.
void metered(Rng& r, std::string& o) {
  static const MeterChoice& m = r.pick(kMetered);
  static const unsigned bars = 4 + r.below(9);
  static bool first = true;
  MeteredWriter(r, o, m, bars, first).sequence();
  first = false;
}

struct Shape {
  const char* name;
  SequenceFn sequence;
};

const Shape kShapes[] = {
    {"typical", typical},         {"bars", bars},
    {"chords2", chords2},         {"bigchord", bigchord},
    {"realargs", realargs},       {"tagargs", tagargs},
    {"nested", nested},           {"baretags", baretags},
    {"lineends", lineends},       {"crlf", crlf},
    {"longnumbers", longnumbers}, {"comments", comments},
    {"strings", strings},
};

const Shape* findShape(const char* name) {
  for (const Shape& s : kShapes)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

bool parseSize(const char* s, uint64_t* size) {
  char* end = nullptr;
  uint64_t v = std::strtoull(s, &end, 10);
  if (end == s) return false;
  switch (*end) {
    case 'G': v <<= 10; [[fallthrough]];
    case 'M': v <<= 10; [[fallthrough]];
    case 'K':
      v <<= 10;
      ++end;
      break;
    default: break;
  }
  if (*end) return false;
  *size = v;
  return true;
}

void put(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

// The file of SIZE bytes: one braced segment of whole sequences while they fit, then
// padding. Files too small for the frame get an empty segment.
bool writeFile(uint64_t size, Rng& rng, SequenceFn sequence) {
  const std::string head = "(* benchmark score *)\n{\n";
  const std::string tail = "\n}\n";
  uint64_t written = 0;
  if (size < head.size() + tail.size()) {
    put("{}");
    written = 2;
  } else {
    put(head);
    written = head.size() + tail.size();
    std::string seq;
    for (bool first = true;; first = false) {
      seq.assign(first ? "" : ",\n");
      sequence(rng, seq);
      if (written + seq.size() > size) break;
      put(seq);
      written += seq.size();
    }
    put(tail);
  }
  // Padding: line comments, and blanks where too little room is left for one.
  for (std::string pad; written < size; written += pad.size(), put(pad)) {
    uint64_t room = size - written;
    if (room >= 3) pad = "%" + std::string(room > 72 ? 70 : room - 2, '-') + "\n";
    else pad.assign(room, '\n');
  }
  return std::fflush(stdout) == 0;
}

void usage() {
  std::fprintf(stderr,
               "usage: tav-gen SIZE[K|M|G] [SEED] > file.tav\n"
               "       tav-gen --shape NAME SIZE[K|M|G] [SEED] > file.tav\n"
               "       tav-gen --shapes\n"
               "       tav-gen --metered SIZE[K|M|G] [SEED] > file.tav\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--shapes") == 0) {
    for (const Shape& s : kShapes) std::printf("%s\n", s.name);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const Shape* shape = findShape("typical");
  static const Shape kMeteredShape = {"metered", metered};
  int a = 1;
  if (argc > 1 && std::strcmp(argv[1], "--metered") == 0) {
    shape = &kMeteredShape;
    a = 2;
  } else if (argc > 1 && std::strcmp(argv[1], "--shape") == 0) {
    if (argc < 3 || !(shape = findShape(argv[2]))) {
      std::fprintf(stderr, "tav-gen: unknown shape '%s' (tav-gen --shapes lists them)\n",
                   argc < 3 ? "" : argv[2]);
      return 2;
    }
    a = 3;
  }
  uint64_t size = 0;
  if (argc - a < 1 || argc - a > 2 || !parseSize(argv[a], &size) || size < 2) {
    usage();
    return 2;
  }
  Rng rng(argc - a > 1 ? std::strtoull(argv[a + 1], nullptr, 10) : 1);
  return writeFile(size, rng, shape->sequence) ? 0 : 1;
}
