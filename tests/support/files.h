// files.h - temporary notation files and runs of the real tv-na for the unit tests.
#ifndef TAV_TEST_FILES_H
#define TAV_TEST_FILES_H

#include <string>

namespace files {

// The bytes of a file; empty when it cannot be read.
std::string read(const std::string& path);

// Writes bytes to a fresh file in the test directory and returns its path.
std::string write(const std::string& name, const std::string& bytes);

struct Run {
  int status;       // exit status of tv-na
  std::string out;  // its standard output
  std::string err;  // its error stream
};

// Runs tv-na with the given file name as its one argument.
Run tvna(const std::string& path);

}  // namespace files

#endif  // TAV_TEST_FILES_H
