// tavro_input.h - the reading layer of a parse run: a notation stream read in text mode.
#ifndef TAV_TAVRO_INPUT_H
#define TAV_TAVRO_INPUT_H

#include <cstddef>
#include <cstdio>

namespace tav {

// One notation stream, from a file or from bytes in memory. Whatever its source, the scanner
// sees it through tv_inputRead, so carriage returns and the end-of-text byte are handled the
// same way on every platform and for every source.
struct tv_input {
  std::FILE* file = nullptr;        // source when reading a file or standard input
  const char* mem = nullptr;        // source when reading memory
  std::size_t memLen = 0, memPos = 0;
  bool ended = false;               // the end of the input has been reached
};

// Reads at most max bytes into buf in text mode: every carriage return (13) is dropped and the
// input ends at the first byte 0x1A. Returns the number of bytes stored; 0 only at the end of
// the input (a block that held nothing but carriage returns is read past, not taken as the end).
// A read error counts as the end.
int tv_inputRead(tv_input* in, char* buf, int max);

// The stream the scanner falls back to when none was set: standard input.
tv_input* tv_stdinInput();

}  // namespace tav

#endif  // TAV_TAVRO_INPUT_H
