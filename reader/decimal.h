// decimal.h - the value of a written decimal number: the nearest double, in every locale.
#ifndef TAV_DECIMAL_H
#define TAV_DECIMAL_H

#include <cstddef>

namespace tav {

// The double nearest to the decimal number in s[0..n): digits with at most one "." among
// them, as the scanner's FLOAT token is written ("12.5"; no sign, no exponent). It is
// rounded to nearest with ties to even, exactly as strtod rounds in the C locale: a value
// too large for a double is infinity, one too small zero. The text need not end in a zero
// byte and may have any length; it is read in place. No state is kept between calls, so
// any number of threads may call it at once.
double tv_decimalValue(const char* s, std::size_t n);

}  // namespace tav

#endif  // TAV_DECIMAL_H
