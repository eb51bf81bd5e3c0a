// old_module.cpp - a tav-dump module of another build, which tav-dump must refuse by its version
// before it calls anything else: each entry point stops the program.
#include <cstdlib>

#include "modules.h"

const char* tav_dump_module_version(void) { return "0.0.0/0"; }

int tav_dump_write_sqlite(const char* const*, size_t, int16_t, const char*) { std::abort(); }

int tav_dump_mxl_archive(const char*, size_t, tav_dump_sink_fn*, void*, char*, size_t) {
  std::abort();
}
