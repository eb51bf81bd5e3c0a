// files.cpp - temporary notation files and runs of the real tv-na for the unit tests.
#include "files.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace files {

// An unopened file leaves the stream empty, so the result is an empty string and not an exception.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string write(const std::string& name, const std::string& bytes) {
  std::string path = std::string(TAV_TEST_TMP) + "/" + name;
  // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and the
  // file closed before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

Run tvna(const std::string& path) {
  std::string out = path + ".stdout", err = path + ".stderr";
  // Single quotes keep spaces and dollar signs from the shell; the path itself must hold no single
  // quote.
  std::string cmd =
      std::string("'") + TV_NA_PATH + "' '" + path + "' >'" + out + "' 2>'" + err + "'";
  int raw = std::system(cmd.c_str());
  Run r;
  // A normal exit gives 0 to 255, so -1 cannot be mistaken for one.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = read(out);
  r.err = read(err);
  return r;
}

}  // namespace files
