// tavro_frac.cpp - the greatest common divisor behind fractions that do not reduce by twos, and
// the effective duration of the interface.
#include "tavro_frac.h"

namespace tav {

// Binary method: no division, a few steps for musical values.
uint64_t tv_gcd(uint64_t a, uint64_t b) {
  int shift = tv_ctz64(a | b);
  a >>= tv_ctz64(a);
  do {
    b >>= tv_ctz64(b);
    if (a > b) {
      uint64_t t = a;
      a = b;
      b = t;
    }
    b -= a;
  } while (b);
  return a << shift;
}

}  // namespace tav

tav_frac tav_effective_duration(const tav_note* note) {
  return tav::tv_effectiveDuration(note->duration, note->dots);
}
