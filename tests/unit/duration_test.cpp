// duration_test.cpp - tav_effective_duration: the dots applied and reduced as the reader moves
// the position by them, zero denominators, dot counts outside 0 to 2, and 32-bit narrowing.
#include <gtest/gtest.h>

#include <tav/reader.h>
#include <tav/reader.hpp>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

struct Case {
  int32_t num, den;
  int16_t dots;
  int32_t wantNum, wantDen;
};

// Expected values worked out by hand: times 1, 3/2 or 7/4, lowest terms, positive denominator.
const Case kCases[] = {
    {1, 4, 0, 1, 4},
    {2, 8, 0, 1, 4},
    {1, 4, 1, 3, 8},
    {1, 4, 2, 7, 16},
    {1, 2, 2, 7, 8},
    {2, 3, 1, 1, 1},
    {4, 7, 2, 1, 1},
    {0, 5, 1, 0, 1},
    {1, -4, 0, -1, 4},
    {-3, -6, 1, 3, 4},
    {500, 1000, 1, 3, 4},
    // Dot counts the reader never gives count as none.
    {1, 4, 3, 1, 4},
    {1, 4, -1, 1, 4},
    {3, 6, 32767, 1, 2},
    // A zero denominator is left alone: it moves no position.
    {1, 0, 0, 1, 0},
    {1, 0, 1, 3, 0},
    {2, 0, 2, 14, 0},
    // Formed in 64 bits: 3 * 2^30 / 2^31 reduces to 3/2 instead of overflowing.
    {1 << 30, INT32_MAX, 0, 1 << 30, INT32_MAX},
    {1 << 30, 1 << 30, 1, 3, 2},
    // Narrowed only when the lowest terms do not fit: 3 * (2^31 - 1) / 2 wraps.
    {INT32_MAX, 1, 1, static_cast<int32_t>(3u * 2147483647u), 2},
};

TEST(EffectiveDuration, TableOfCases) {
  for (const Case& c : kCases) {
    tav_note n{};
    n.duration = {c.num, c.den};
    n.dots = c.dots;
    const tav_frac e = tav_effective_duration(&n);
    EXPECT_EQ(e.num, c.wantNum) << c.num << "/" << c.den << " dots " << c.dots;
    EXPECT_EQ(e.den, c.wantDen) << c.num << "/" << c.den << " dots " << c.dots;
    const tav::fraction w = tav::effective_duration(n);  // the C++ header says the same
    EXPECT_EQ(w.num, e.num);
    EXPECT_EQ(w.den, e.den);
  }
}

// The position after each note is the position before it plus its effective duration.
TEST(EffectiveDuration, IsWhatMovesThePosition) {
  std::vector<tav_note> notes;
  tav::reader r;
  const char text[] = "[ c*3/8 d. e/6.. f*2/0 g*7/12 a*500ms h ]";
  ASSERT_EQ(r.parse_buffer(text, [&](const tav::note& n) { notes.push_back(n); }), tav::result::ok);
  ASSERT_EQ(notes.size(), 7u);
  for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
    const tav_frac e = tav_effective_duration(&notes[i]);
    const tav_frac p = notes[i].position, q = notes[i + 1].position;
    if (e.den == 0) {
      EXPECT_EQ(q.num, p.num);
      EXPECT_EQ(q.den, p.den);
      continue;
    }
    // p + e == q, cross-multiplied in 64 bits: every value here is small.
    const int64_t sum = static_cast<int64_t>(p.num) * e.den + static_cast<int64_t>(e.num) * p.den;
    const int64_t lhs = sum * q.den;
    EXPECT_EQ(lhs, static_cast<int64_t>(q.num) * p.den * e.den) << "note " << i;
  }
}

}  // namespace
