// driver_fuzz.cpp - libFuzzer target: bison's driver and the direct-coded one read the same
// input and must do exactly the same (events, scanner calls, token strings released,
// result). An input whose first byte is 0xF0 or above is disturbed as its second byte says:
// a token the scanner never produces inserted (low four bits of the first byte: which one),
// a handler asking to stop, or an allocation failing (the second byte: at which point).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compare.h"
#include "scanner.h"  // kMatchLimit

namespace {

// Inputs at or above this size may hold a token that the scanner's buffer cannot take,
// which ends the process by design.
constexpr std::size_t kLargestInput = tav::kMatchLimit - 1;
// The foreign tokens: YYerror, ends of input, codes no state accepts.
constexpr int kCodes[16] = {256, 256, 256, 256, 0,   -1,     -2,  1,
                            'a', 257, 262, 267, 268, 100000, '@', 127};
// Scanner calls, events or allocations a disturbance can come at.
constexpr int kSpan = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  drv::Options o;
  if (size >= 2 && data[0] >= 0xF0) {
    int at = data[1] % kSpan + 1;
    switch (data[1] / kSpan) {
      case 0:
      case 1:
        o.injectAt = at;
        o.injectCode = kCodes[data[0] & 0x0F];
        break;
      case 2: o.stopAt = at; break;
      default: o.failAt = at; break;
    }
    data += 2;
    size -= 2;
  }
  if (size > kLargestInput) return -1;  // not added to the corpus
  std::string input(reinterpret_cast<const char*>(data), size);
  std::string d = drv::difference(input, o);
  if (!d.empty()) {
    std::fprintf(stderr, "drivers differ: %s\n", d.c_str());
    std::abort();
  }
  return 0;
}
