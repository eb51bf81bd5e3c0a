// compare.h - runs one input through bison's driver and through the direct-coded one and
// compares everything the two do: callbacks, scanner calls, token strings released, results.
#ifndef TAV_DRIVER_COMPARE_H
#define TAV_DRIVER_COMPARE_H

#include <cstdint>
#include <string>
#include <vector>

namespace drv {

enum class Driver { kBison, kDirect };

// A token handed to the parser in place of the scanner's: at scanner call number `at` (from
// 1; 0 for none) the parser receives `code` without a value and the real token comes one call
// later. Only codes without a value make sense: YYerror, end of input, unknown codes.
struct Injection {
  int at = 0;
  int code = 0;
};

// What one parse did, as one line per event in order: the callbacks as the test recorder
// writes them, "lex CODE" per scanner call (with "#N" for the Nth token string), "free #N"
// per string released, "leak #N" per string never released, and "result R" last.
struct Run {
  int16_t result = 0;
  int tokens = 0;  // scanner calls
  std::vector<std::string> trace;
};

Run run(Driver driver, const std::string& input, Injection inj = {});

// Empty when both drivers did the same with the input, else where they part.
std::string difference(const std::string& input, Injection inj = {});

}  // namespace drv

#endif  // TAV_DRIVER_COMPARE_H
