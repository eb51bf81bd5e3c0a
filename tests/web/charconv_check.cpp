// charconv_check.cpp - the WebAssembly build's stand-in for std::to_chars of doubles
// (bindings/web/compat/charconv.h) against the native C++ library's own, on doubles of every kind:
// prints the first difference and exits 1, or prints how many values agreed.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "compat/charconv.h"

namespace {

constexpr int kRandomValues = 20000;  // about a second

// No precision is passed, so to_chars gives the shortest text that reads back as the same double.
// It writes no terminating zero, so the string must end at the returned ptr.
std::string native(double v) {
  char b[512];
  return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
}
std::string nativeFixed(double v, int p) {
  char b[512];
  // 512 bytes hold the longest case asked for here: the largest double has 309 digits before the
  // point, and a sign, the point and six decimals make 317.
  auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, p);
  return r.ec == std::errc() ? std::string(b, r.ptr) : "<too large>";
}
std::string compat(double v) {
  char b[512];
  return std::string(b, tavweb_compat::shortest(b, b + sizeof b, v).ptr);
}
std::string compatFixed(double v, int p) {
  char b[512];
  auto r = tavweb_compat::fixed(b, b + sizeof b, v, p);
  return r.ec == std::errc() ? std::string(b, r.ptr) : "<too large>";
}

// Compares texts rather than values, so a lost minus sign on -0.0 counts as a difference. A value
// adds one to the count, though up to five texts of it are compared.
bool same(double v, long* checked) {
  ++*checked;
  if (native(v) != compat(v)) {
    // %a shows the double exactly in hexadecimal, so a failing value can be reproduced without
    // trusting either decimal conversion.
    std::printf("charconv_check: %a: native %s, stand-in %s\n", v, native(v).c_str(),
                compat(v).c_str());
    return false;
  }
  // Precision 0 makes ties such as 0.5 and 2.5 round to a whole number.
  for (int p : {0, 1, 3, 6}) {
    if (nativeFixed(v, p) != compatFixed(v, p)) {
      std::printf("charconv_check: %a fixed %d: native %s, stand-in %s\n", v, p,
                  nativeFixed(v, p).c_str(), compatFixed(v, p).c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  long checked = 0;
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                1.5,
                                0.1,
                                0.2,
                                0.3,
                                1e-4,
                                1e-5,
                                1e15,
                                1e16,
                                1e21,
                                1e22,
                                1e300,
                                -1e300,
                                5e-324,
                                0.5,
                                100.0,
                                9.5,
                                2.5,
                                123456.0,
                                1234567.0,
                                2.2250738585072014e-308,
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
  // From the smallest subnormal, 2^-1074, to the largest finite power, 2^1023; ldexp makes each
  // one exactly.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));  // powers of two
  for (int e = -30; e <= 30; ++e) values.push_back(std::pow(10.0, e));
  for (double v : values)
    if (!same(v, &checked) || !same(-v, &checked)) return 1;
  std::mt19937_64 random(42);
  for (int i = 0; i < kRandomValues; ++i) {
    uint64_t bits = random();
    double v;
    // Random bits rather than a random range spread the values over all exponents, subnormals
    // included.
    std::memcpy(&v, &bits, sizeof v);
    // A NaN draw also skips this round's short decimal, so the final count can fall below two per
    // round.
    if (std::isnan(v)) continue;
    if (!same(v, &checked)) return 1;
    // Short decimals, as tag arguments are written.
    double w = static_cast<double>(random() % 100000) / std::pow(10.0, random() % 6);
    // For example, 12345 drawn with exponent 2 gives 123.45.
    if (!same(w, &checked)) return 1;
  }
  std::printf("charconv_check: %ld values agree\n", checked);
  return 0;
}
