// compat/charconv.h - std::to_chars for double where the C++ library lacks it (the libc++ 13 of
// Debian's Emscripten has only the integer forms): forced into every file of the WebAssembly
// build, so that the project's sources build there unchanged and print the same bytes.
//
// The two forms the project uses: the shortest form that reads back to the same double (the
// digits that round-trip, written like %f or like %e, whichever is shorter, %f on a tie; of
// the forms of that length, the closest to the double), and
// chars_format::fixed with a precision (%.*f). The C library's printf and strtod are exact,
// so the digits come from them: for each count of digits, the correctly rounded ones, and
// their neighbour away from zero (when the double is a power of two, the interval that reads
// back to it is wider on that side).
#ifndef TAV_WEB_COMPAT_CHARCONV_H
#define TAV_WEB_COMPAT_CHARCONV_H

#ifdef __cplusplus

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace tavweb_compat {

constexpr int kMaxDigits = 17;  // enough for every double to read back
constexpr int kMaxWhole = 320;  // %.0f of the largest double: 309 digits

// The bytes s[0, n) at [first, last), or value_too_large.
inline std::to_chars_result put(char* first, char* last, const char* s, std::size_t n) {
  if (static_cast<std::size_t>(last - first) < n) return {last, std::errc::value_too_large};
  std::memcpy(first, s, n);
  return {first + n, std::errc()};
}

// Adds one to the last of the digits d[0, n), carrying; true when they overflowed to 10^n
// (d then holds 1 followed by n - 1 zeros).
inline bool bumpLast(char* d, int n) {
  for (int i = n - 1; i >= 0; --i) {
    if (d[i] != '9') {
      ++d[i];
      return false;
    }
    d[i] = '0';
  }
  d[0] = '1';
  return true;
}

// The shortest digits of |v| (finite, not zero) that read back to v: digits[0, count) and the
// decimal exponent of the first digit.
inline void shortestDigits(double v, char* digits, int* count, int* exponent) {
  const double a = std::fabs(v);
  char text[64];
  for (int n = 1; n <= kMaxDigits; ++n) {
    std::snprintf(text, sizeof text, "%.*e", n - 1, a);
    // text is "D.DDDe+XX" (or "De+XX" for one digit)
    const char* e = std::strchr(text, 'e');
    int k = 0;
    for (const char* p = text; p < e; ++p)
      if (*p != '.') digits[k++] = *p;
    int x = std::atoi(e + 1);
    if (std::strtod(text, nullptr) == a) {
      *count = n, *exponent = x;
      return;
    }
    char up[kMaxDigits + 1];
    std::memcpy(up, digits, static_cast<std::size_t>(n));
    const int upExponent = bumpLast(up, n) ? x + 1 : x;
    std::snprintf(text, sizeof text, "0.%.*se%d", n, up, upExponent + 1);
    if (std::strtod(text, nullptr) == a) {
      std::memcpy(digits, up, static_cast<std::size_t>(n));
      *count = n, *exponent = upExponent;
      return;
    }
  }
  *count = 0, *exponent = 0;  // not reached: 17 digits always read back
}

// std::to_chars(first, last, v): the shortest form.
inline std::to_chars_result shortest(char* first, char* last, double v) {
  if (!std::isfinite(v)) {
    const char* s = std::isnan(v) ? (std::signbit(v) ? "-nan" : "nan") : v < 0 ? "-inf" : "inf";
    return put(first, last, s, std::strlen(s));
  }
  const char* sign = std::signbit(v) ? "-" : "";
  if (v == 0) return put(first, last, std::signbit(v) ? "-0" : "0", std::signbit(v) ? 2 : 1);

  char d[kMaxDigits + 1];
  int n = 0, x = 0;
  shortestDigits(v, d, &n, &x);
  const std::string digits(d, static_cast<std::size_t>(n));

  // Like %e: the first digit, the others after a point, an exponent of two digits at least.
  std::string sci = sign + digits.substr(0, 1);
  if (n > 1) sci += "." + digits.substr(1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "e%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
  sci += exp;

  // Like %f with just the digits needed.
  std::string fixed = sign;
  if (x < 0) {
    fixed += "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + digits;
  } else if (x + 1 >= n) {
    // A whole number: all its digits have to be written, so the exact ones, which are the
    // closest of the forms of that length.
    char whole[kMaxWhole];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(v));
    fixed += whole;
  } else {
    fixed += digits.substr(0, static_cast<std::size_t>(x + 1)) + "." +
             digits.substr(static_cast<std::size_t>(x + 1));
  }
  const std::string& best = fixed.size() <= sci.size() ? fixed : sci;
  return put(first, last, best.data(), best.size());
}

// std::to_chars(first, last, v, chars_format::fixed, precision): %.*f.
inline std::to_chars_result fixed(char* first, char* last, double v, int precision) {
  const int n = std::snprintf(nullptr, 0, "%.*f", precision, v);
  if (n < 0) return {last, std::errc::value_too_large};
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(&s[0], s.size(), "%.*f", precision, v);
  return put(first, last, s.data(), static_cast<std::size_t>(n));
}

}  // namespace tavweb_compat

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
inline to_chars_result to_chars(char* first, char* last, double v) {
  return tavweb_compat::shortest(first, last, v);
}
inline to_chars_result to_chars(char* first, char* last, double v, chars_format format,
                                int precision) {
  if (format == chars_format::fixed) return tavweb_compat::fixed(first, last, v, precision);
  return {last, errc::not_supported};  // not used by the project
}
}  // namespace std
#endif

#endif  // __cplusplus

#endif  // TAV_WEB_COMPAT_CHARCONV_H
