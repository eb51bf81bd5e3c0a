// input.h - standard input as a stream for the reader: read as it arrives, a block at a time.
#ifndef TAV_DUMP_INPUT_H
#define TAV_DUMP_INPUT_H

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace dump {

// The name that stands for standard input on the command line.
inline bool isStdin(const char* name) { return std::strcmp(name, "-") == 0; }

// A tav_read_fn over standard input: a count, 0 at its end, or -1 with errno set.
inline ptrdiff_t readStdin(void*, char* buffer, size_t size) {
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace dump

#endif  // TAV_DUMP_INPUT_H
