// score/fraction.h - exact fractions with 64-bit terms for the score tools: positions and
// durations in whole notes, times in MIDI ticks. No operation overflows: intermediate
// products are formed in 128 bits, and a result whose lowest terms do not fit in 64 bits
// becomes the nearest ratio of 63-bit terms (and says so through its `exact` flag).
#ifndef TAV_SCORE_FRACTION_H
#define TAV_SCORE_FRACTION_H

#include <cstdint>
#include <string>

#include <tav/reader.h>

namespace tav::score {

class Fraction {
 public:
  // Invariant: lowest terms, 0 < den, |num| <= INT64_MAX (so negation is always defined).
  constexpr Fraction() noexcept = default;
  constexpr Fraction(int64_t whole) noexcept  // NOLINT: a whole number is a fraction
      : num_(whole == INT64_MIN ? -INT64_MAX : whole) {}

  // n/d in lowest terms. A zero denominator gives 0: a note written with one does not move
  // the time position. *exact becomes false when the value had to be rounded.
  static Fraction of(int64_t n, int64_t d, bool* exact = nullptr) noexcept;
  static Fraction of(tav_frac f) noexcept { return of(f.num, f.den); }

  constexpr int64_t num() const noexcept { return num_; }
  constexpr int64_t den() const noexcept { return den_; }
  constexpr bool is_zero() const noexcept { return num_ == 0; }
  constexpr bool is_integer() const noexcept { return den_ == 1; }
  constexpr int sign() const noexcept { return num_ < 0 ? -1 : num_ > 0 ? 1 : 0; }

  // The operations behind the operators, with the flag that tells a rounded result.
  static Fraction add(Fraction a, Fraction b, bool* exact = nullptr) noexcept;
  static Fraction mul(Fraction a, Fraction b, bool* exact = nullptr) noexcept;
  // a / b; division by zero gives 0 (and *exact false).
  static Fraction div(Fraction a, Fraction b, bool* exact = nullptr) noexcept;
  // -1, 0 or 1. Signs and a common denominator are settled here, the cross products out of
  // line: the ordered containers of the writers compare often.
  static int compare(Fraction a, Fraction b) noexcept {
    if (a.sign() != b.sign()) return a.sign() < b.sign() ? -1 : 1;
    if (a.den_ == b.den_) return a.num_ < b.num_ ? -1 : a.num_ > b.num_ ? 1 : 0;
    return compareCross(a, b);
  }

  int64_t floor() const noexcept;
  // To the nearest integer, halves upwards; a whole number (the common case of ticks) as is.
  int64_t round() const noexcept { return den_ == 1 ? num_ : roundFraction(); }
  double to_double() const noexcept {
    return static_cast<double>(num_) / static_cast<double>(den_);
  }
  // "3/4", "-1/2", "2" (a whole number without a denominator).
  std::string str() const;

  friend Fraction operator-(Fraction a) noexcept { return raw(-a.num_, a.den_); }
  friend Fraction operator+(Fraction a, Fraction b) noexcept { return add(a, b); }
  friend Fraction operator-(Fraction a, Fraction b) noexcept { return add(a, -b); }
  friend Fraction operator*(Fraction a, Fraction b) noexcept { return mul(a, b); }
  friend Fraction operator/(Fraction a, Fraction b) noexcept { return div(a, b); }
  Fraction& operator+=(Fraction b) noexcept { return *this = add(*this, b); }
  Fraction& operator-=(Fraction b) noexcept { return *this = add(*this, -b); }

  friend bool operator==(Fraction a, Fraction b) noexcept {
    return a.num_ == b.num_ && a.den_ == b.den_;
  }
  friend bool operator!=(Fraction a, Fraction b) noexcept { return !(a == b); }
  friend bool operator<(Fraction a, Fraction b) noexcept { return compare(a, b) < 0; }
  friend bool operator>(Fraction a, Fraction b) noexcept { return compare(a, b) > 0; }
  friend bool operator<=(Fraction a, Fraction b) noexcept { return compare(a, b) <= 0; }
  friend bool operator>=(Fraction a, Fraction b) noexcept { return compare(a, b) >= 0; }

 private:
  static int compareCross(Fraction a, Fraction b) noexcept;  // of the same sign
  int64_t roundFraction() const noexcept;                    // round() of a non-integer
  static constexpr Fraction raw(int64_t n, int64_t d) noexcept {
    Fraction f;
    f.num_ = n;
    f.den_ = d;
    return f;
  }
  int64_t num_ = 0;
  int64_t den_ = 1;
};

inline Fraction max(Fraction a, Fraction b) noexcept { return a < b ? b : a; }
inline Fraction min(Fraction a, Fraction b) noexcept { return b < a ? b : a; }

}  // namespace tav::score

#endif  // TAV_SCORE_FRACTION_H
