// tavro_input.h - the reading layer of a parse run: a notation stream read in text mode.
#ifndef TAV_TAVRO_INPUT_H
#define TAV_TAVRO_INPUT_H

#include <cstddef>
#include <cstdio>

#include "tav/reader.h"

namespace tav {

// One notation stream: a file, bytes in memory, or a read function of the client. Whatever
// its source, the scanner sees it through tv_inputRead, so carriage returns and the
// end-of-text byte are handled the same way on every platform and for every source.
struct tv_input {
  std::FILE* file = nullptr;  // source when reading a file
  const char* mem = nullptr;  // source when reading memory
  std::size_t memLen = 0, memPos = 0;
  tav_read_fn read = nullptr;  // source when reading a stream
  void* readUser = nullptr;
  bool ended = false;  // the end of the input has been reached
  int error = 0;       // a read failed with this errno (EIO when none was given); 0 otherwise
};

// Reads at most max bytes into buf in text mode: every carriage return (13) is dropped and the
// input ends at the first byte 0x1A. Returns the number of bytes stored; 0 only at the end of
// the input (a block that held nothing but carriage returns is read past, not taken as the end).
// A read error ends the input and is kept in error.
int tv_inputRead(tv_input* in, char* buf, int max);

}  // namespace tav

#endif  // TAV_TAVRO_INPUT_H
