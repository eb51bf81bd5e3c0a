// driver_fuzz.cpp - libFuzzer target: bison's driver and the direct-coded one read the same
// input and must do exactly the same (callbacks, scanner calls, token strings released,
// result). An input whose first byte is 0xF0 or above inserts a token the scanner never
// produces: the low four bits of that byte choose it, the second byte the scanner call.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compare.h"
#include "scanner.h"

namespace {

// Inputs at or above this size may hold a token that the scanner's buffer cannot take,
// which ends the process by design.
constexpr std::size_t kLargestInput = tav::kMatchLimit - 1;
// The foreign tokens: YYerror, ends of input, codes no state accepts.
constexpr int kCodes[16] = {256, 256, 256, 256, 0, -1, -2, 1, 'a', 257, 262, 267, 268,
                            100000, '@', 127};
// Scanner calls an inserted token can come before.
constexpr int kCallSpan = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Stray bytes of argument lists are written out by the scanner; keep them off the terminal.
  tav::yyout = std::fopen("/dev/null", "w");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  drv::Injection inj;
  if (size >= 2 && data[0] >= 0xF0) {
    inj.code = kCodes[data[0] & 0x0F];
    inj.at = data[1] % kCallSpan + 1;
    data += 2;
    size -= 2;
  }
  if (size > kLargestInput) return -1;  // not added to the corpus
  std::string input(reinterpret_cast<const char*>(data), size);
  std::string d = drv::difference(input, inj);
  if (!d.empty()) {
    std::fprintf(stderr, "drivers differ: %s\n", d.c_str());
    std::abort();
  }
  return 0;
}
