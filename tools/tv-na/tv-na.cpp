// tv-na.cpp - the trace tool: prints the callback stream of one notation file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "natavro_trace.h"
#include "test.h"

int main(int argc, char** argv) {
  startTraceOutput();
  app = new (std::nothrow) TestTAVRO_NA;
  if (!app) {
    std::fputs("out of dynamic memory in main()\n", stderr);
    return 1;
  }
  // Further arguments are ignored.
  const char* name = argc > 1 ? argv[1] : "test.tav";
  app->readTAV(name);
  // A trace that could not be written is lost: that is said, and the run fails.
  if (!finishTraceOutput()) {
    std::fprintf(stderr, "tv-na: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}
