// tv-na.cpp - the trace tool: prints the callback stream of one notation file.
#include "natavro_trace.h"
#include "test.h"

int main(int argc, char** argv) {
  startTraceOutput();
  app = new TestTAVRO_NA;
  // Further arguments are ignored.
  const char* name = argc > 1 ? argv[1] : "test.tav";
  app->readTAV(name);
  return 0;
}
