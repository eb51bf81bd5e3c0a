// tav-gen.cpp - writes deterministic notation files of a given size for the benchmarks.
//
// Usage: tav-gen SIZE [SEED] > file.tav                a realistic score
//        tav-gen --shape NAME SIZE [SEED] > file.tav   a file of one input shape
//        tav-gen --shapes                             the shapes' names, one a line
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
  const T& pick(const T (&a)[N]) { return a[below(N)]; }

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
constexpr unsigned kVoices = 10000;        // voices of each chord of "bigchord"
constexpr unsigned kRealArgs = 200;        // real arguments of each tag of "realargs"
constexpr unsigned kNesting = 35;          // the deepest nesting of ranges the parser takes
constexpr unsigned kItemsPerSequence = 512;
constexpr unsigned kPerLine = 16;          // items between two line ends where lines are cut

const char* const kPointTags[] = {"\\tie", "\\ten", "\\t", "\\i", "\\bm", "\\sl",
                                  "\\fermata", "\\accent", "\\stacc", "\\mark"};
const char* const kRangeTags[] = {"\\slur", "\\cresc", "\\dim", "\\beam", "\\stacc", "\\grace"};
const char* const kWords[] = {"the", "second", "violins", "enter", "here", "softly", "and",
                              "hold", "until", "bar", "twelve", "then", "repeat", "from",
                              "sign", "with", "mutes", "off,", "as", "before."};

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
      case 1: o += "\\t<\""; o += r.pick(kDynamics); o += "\">"; break;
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

struct Shape {
  const char* name;
  SequenceFn sequence;
};

const Shape kShapes[] = {
    {"typical", typical},         {"bars", bars},         {"chords2", chords2},
    {"bigchord", bigchord},       {"realargs", realargs}, {"tagargs", tagargs},
    {"nested", nested},           {"baretags", baretags}, {"lineends", lineends},
    {"crlf", crlf},               {"longnumbers", longnumbers}, {"comments", comments},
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
    case 'K': v <<= 10; ++end; break;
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
               "       tav-gen --shapes\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--shapes") == 0) {
    for (const Shape& s : kShapes) std::printf("%s\n", s.name);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const Shape* shape = findShape("typical");
  int a = 1;
  if (argc > 1 && std::strcmp(argv[1], "--shape") == 0) {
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
