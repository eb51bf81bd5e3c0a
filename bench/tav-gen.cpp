// tav-gen.cpp - writes a deterministic, realistic notation file of a given size for the benchmarks.
//
// Usage: tav-gen SIZE [SEED] > file.tav   (SIZE in bytes, or with a K, M or G suffix)
// The same SIZE and SEED always give the same bytes, on every platform: the random
// numbers come from our own generator, not from the standard distributions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  uint64_t size = 0;
  if (argc < 2 || argc > 3 || !parseSize(argv[1], &size) || size < 2) {
    std::fprintf(stderr, "usage: tav-gen SIZE[K|M|G] [SEED] > file.tav\n");
    return 2;
  }
  Rng rng(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);

  // Whole sequences while they fit; the rest is padding, so the size is exact.
  // Files too small for the frame below get an empty segment.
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
    SeqWriter writer(rng, seq);
    for (bool first = true;; first = false) {
      seq.assign(first ? "" : ",\n");
      writer.sequence();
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
  return std::fflush(stdout) == 0 ? 0 : 1;
}
