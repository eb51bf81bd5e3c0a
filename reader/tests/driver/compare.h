// compare.h - runs one input through bison's driver and through the direct-coded one and
// compares everything the two do: events, scanner calls, token strings released, results.
#ifndef TAV_DRIVER_COMPARE_H
#define TAV_DRIVER_COMPARE_H

#include <cstdint>
#include <string>
#include <vector>

namespace drv {

// bison's driver; the direct-coded one; the direct-coded one with switches in place of jumps
// through label addresses, as compilers without those get it.
enum class Driver { kBison, kDirect, kDirectSwitch };

// How a run is disturbed, to reach the ways a parse is abandoned.
struct Options {
  // At scanner call number injectAt (from 1; 0 for none) the parser receives injectCode
  // without a value, and the scanner's own token comes one call later. Codes without a value
  // make sense: YYerror (256), ends of input, codes no state accepts.
  int injectAt = 0;
  int injectCode = 0;
  // The handler of event number stopAt (from 1; 0 for none) asks to stop the parse.
  int stopAt = 0;
  // Allocation number failAt of the reader (from 1, the reader itself; 0 for none) fails.
  int failAt = 0;
};

// What one parse did, as one line per step in order: the events, "lex CODE" per scanner call
// (with "#N" for the Nth token string handed to the parser), "free #N" per string the parser
// released, "leak #N" per string it never released, and the result last.
struct Run {
  int result = 0;
  int calls = 0;        // scanner calls
  int events = 0;       // events reported
  int allocations = 0;  // allocations the reader asked for
  std::vector<std::string> trace;
};

Run run(Driver driver, const std::string& input, const Options& options = {});

// Empty when every driver did what bison's did with the input, else where they part.
std::string difference(const std::string& input, const Options& options = {});

}  // namespace drv

#endif  // TAV_DRIVER_COMPARE_H
