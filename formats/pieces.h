// pieces.h - the numbers and strings that the trace lines and the JSON lines are built of,
// written at a position in a caller's buffer; each returns the end of what it wrote. Also the
// parts both keep from one line to the next: a tag's number and a note's duration part.
//
// A number of 32 bits takes at most kIntMax bytes and may store scratch bytes up to kSlack
// past its end; a string of n bytes takes n bytes and stores nothing past them. A kept part
// is copied as 16 or 32 bytes, within the room of the number or line it stands for.
#ifndef TAV_FORMATS_PIECES_H
#define TAV_FORMATS_PIECES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pieces {

constexpr std::size_t kIntMax = 11;    // "-2147483648"
constexpr std::size_t kSlack = 8;      // a number is stored as one 8-byte word
constexpr std::size_t kRealMax = 317;  // %f of -DBL_MAX: sign, 309 digits, point, six decimals

// Numbers. The values of a trace are mostly below 1000 in magnitude: those are one entry
// of a table, stored as one word; longer ones are built from groups of three digits.
constexpr int32_t kSmallLimit = 1000;  // the table holds -999 to 999

struct Small {
  char text[7];  // up to four characters: "-999"
  uint8_t length;
};
static_assert(sizeof(Small) == kSlack, "a small number is stored as one word");

struct SmallTable {
  Small entry[2 * kSmallLimit - 1];  // entry[v + 999] for v
};

constexpr SmallTable smallTable() {
  SmallTable t{};
  for (int32_t v = 1 - kSmallLimit; v < kSmallLimit; ++v) {
    Small& e = t.entry[v + kSmallLimit - 1];
    int32_t u = v < 0 ? -v : v;
    const int digits = u < 10 ? 1 : u < 100 ? 2 : 3;
    const int sign = v < 0 ? 1 : 0;
    e.text[0] = '-';  // the first digit's place when v >= 0
    for (int d = sign + digits - 1; d >= sign; --d) {
      e.text[d] = static_cast<char>('0' + u % 10);
      u /= 10;
    }
    e.length = static_cast<uint8_t>(sign + digits);
  }
  return t;
}
inline constexpr SmallTable kSmall = smallTable();

// Three digits with leading zeros, 000 to 999, in four bytes each.
struct GroupTable {
  char digits[1000][4];
};

constexpr GroupTable groupTable() {
  GroupTable t{};
  for (int v = 0; v < 1000; ++v) {
    t.digits[v][0] = static_cast<char>('0' + v / 100);
    t.digits[v][1] = static_cast<char>('0' + v / 10 % 10);
    t.digits[v][2] = static_cast<char>('0' + v % 10);
  }
  return t;
}
inline constexpr GroupTable kGroups = groupTable();

// The entry of v, -999 <= v + 999 < 1999 given as index i = v + 999.
inline char* small(char* p, uint32_t i) {
  const Small& e = kSmall.entry[i];
  std::memcpy(p, &e, sizeof e);
  return p + e.length;
}

inline char* group(char* p, uint32_t v) {
  std::memcpy(p, kGroups.digits[v], 4);
  return p + 3;
}

constexpr uint32_t kBias = static_cast<uint32_t>(kSmallLimit - 1);

// Values of 1000 and more in magnitude.
inline char* large(char* p, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  if (v < 0) {
    *p++ = '-';
    u = 0u - u;
  }
  if (u < 1000000u) {
    const uint32_t hi = u / 1000u;
    return group(small(p, hi + kBias), u - hi * 1000u);
  }
  const uint32_t lo = u % 1000u;
  u /= 1000u;
  const uint32_t mid = u % 1000u;
  u /= 1000u;
  if (u < 1000u) return group(group(small(p, u + kBias), mid), lo);
  const uint32_t top = u / 1000u;  // at most 4
  return group(group(group(small(p, top + kBias), u - top * 1000u), mid), lo);
}

// As %i and %li print a value.
inline char* num(char* p, int32_t v) {
  const uint32_t i = static_cast<uint32_t>(v) + kBias;  // one comparison for -999..999
  return i < 2 * kBias + 1 ? small(p, i) : large(p, v);
}

template <std::size_t N>
inline char* lit(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// A literal and a number after it. A small number's end is computed from p in one step.
template <std::size_t N>
inline char* field(char* p, const char (&s)[N], int32_t v) {
  std::memcpy(p, s, N - 1);
  const uint32_t i = static_cast<uint32_t>(v) + kBias;
  if (i >= 2 * kBias + 1) return large(p + (N - 1), v);
  const Small& e = kSmall.entry[i];
  std::memcpy(p + (N - 1), &e, sizeof e);
  return p + ((N - 1) + e.length);
}

// The bytes of s. Short strings, such as tag names, are copied as two overlapping words
// without a call; no byte outside s is read.
inline char* str(char* p, std::string_view s) {
  const char* b = s.data();
  const std::size_t n = s.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(p, b, 8);
    std::memcpy(p + n - 8, b + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(p, b, 4);
    std::memcpy(p + n - 4, b + n - 4, 4);
  } else if (n > 0 && n < 4) {
    p[0] = b[0];
    p[n / 2] = b[n / 2];
    p[n - 1] = b[n - 1];
  } else if (n > 16) {
    std::memcpy(p, b, n);
  }
  return p + n;
}

// A tag's number as the last lines printed it. The lines of one tag print its number again,
// and each tag's number is the last one's plus one: the text kept is copied for the first,
// and stepped for the second when only its last digit changes. A new one holds 0.
class TagNumber {
 public:
  TagNumber() { keep(0); }

  // The number of a tag that starts, which is then the one kept.
  char* start(char* p, int32_t v) {
    if (__builtin_expect(v != next_, 0)) return restart(p, v);
    return step(p, v);
  }

  // Whether v is the one after the number kept with only its last digit changed, and the
  // start of that number, which is then the one kept.
  bool steps(int32_t v) const { return v == next_; }
  char* step(char* p, int32_t v) {
    const std::size_t n = length_;
    const char last = static_cast<char>(text_[n - 1] + 1);
    text_[n - 1] = last;
    value_ = v;
    next_ = last != '9' ? next_ + 1 : kNoStep;
    std::memcpy(p, text_, kRoom);
    return p + n;
  }

  // The number v printed again.
  char* again(char* p, int32_t v) const {
    if (__builtin_expect(v != value_, 0)) return num(p, v);
    return copy(p);
  }

  // Whether v is the number kept, and its text.
  bool holds(int32_t v) const { return v == value_; }
  char* copy(char* p) const {
    std::memcpy(p, text_, kRoom);
    return p + length_;
  }

 private:
  static constexpr std::size_t kRoom = 16;       // the bytes copied: a number and scratch
  static constexpr int64_t kNoStep = INT64_MIN;  // no number is one more than the last

  char* restart(char* p, int32_t v) {
    keep(v);
    std::memcpy(p, text_, kRoom);
    return p + length_;
  }

  // A negative number, or one that ends in 9, is not stepped: its next has other digits.
  void keep(int32_t v) {
    char* const end = num(text_, v);
    value_ = v;
    length_ = static_cast<uint8_t>(end - text_);
    next_ = v >= 0 && end[-1] != '9' ? int64_t{v} + 1 : kNoStep;
  }

  int32_t value_;  // the number kept
  int64_t next_;   // the one after it when only its last digit changes, else kNoStep
  uint8_t length_;
  char text_[kRoom + kSlack];  // room for a number's scratch bytes
};

// A note's duration part (its durN, durD and dots with the words of one format around them)
// as the last line wrote it, for the next line of the same duration to copy: most notes have
// the duration of the note before them. A new one holds nothing.
class DurationPart {
 public:
  static constexpr std::size_t kRoom = 32;  // the bytes copied: a longer part is not kept

  bool holds(int32_t durN, int32_t durD, int16_t dots) const {
    return key(durN, durD) == key_ && dots == dots_;
  }
  char* copy(char* p) const {
    std::memcpy(p, text_, kRoom);
    return p + length_;
  }
  // The part of these values was just written from start to end, and kRoom bytes from start
  // may be read: it is kept if it fits.
  void keep(const char* start, const char* end, int32_t durN, int32_t durD, int16_t dots) {
    const auto n = static_cast<std::size_t>(end - start);
    if (n > kRoom) return;
    std::memcpy(text_, start, kRoom);
    key_ = key(durN, durD);
    dots_ = dots;
    length_ = static_cast<uint8_t>(n);
  }

 private:
  static uint64_t key(int32_t durN, int32_t durD) {
    return static_cast<uint32_t>(durN) | static_cast<uint64_t>(static_cast<uint32_t>(durD)) << 32;
  }

  uint64_t key_ = 0;
  int32_t dots_ = INT32_MIN;  // no int16_t: nothing is held
  uint8_t length_ = 0;
  char text_[kRoom] = {};
};

// Fixed point with six decimals, exactly as %f prints it: at most kRealMax bytes.
char* real(char* p, double d);

}  // namespace pieces

#endif  // TAV_FORMATS_PIECES_H
