// modules.cpp - tav-dump's side of its loadable modules (modules.h): finding and loading one
// when its format is asked for, and the functions of sqlite.h and mxl.h that call into them.
#include "modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "mxl.h"
#include "sqlite.h"

#ifndef TAV_VERSION
#define TAV_VERSION "unknown"
#endif
// Where an installed tav-dump finds its modules, relative to its own directory.
#ifndef TAV_DUMP_MODULE_DIR
#define TAV_DUMP_MODULE_DIR "../lib/tavreader"
#endif

namespace dump {

namespace {

// The longest path of the running program that is looked at (Linux's PATH_MAX).
constexpr std::size_t kProgramPathMax = 4096;
// The longest message a module gives back.
constexpr std::size_t kProblemMax = 512;

// The directory of the running program, without a trailing slash; empty when unknown.
std::string programDirectory() {
  char path[kProgramPathMax];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof path) return std::string();
  std::string dir(path, static_cast<std::size_t>(n));
  std::size_t slash = dir.rfind('/');
  return slash == std::string::npos ? std::string() : dir.substr(0, slash);
}

// Loads the module of that file name and returns its function of that name, or null with the
// reason in *problem. The module is looked for beside the program (the build tree), then in
// TAV_DUMP_MODULE_DIR (an installed tree); one of another build is refused. It stays loaded.
void* moduleFunction(const char* file, const char* function, std::string* problem) {
  std::string dir = programDirectory();
  if (dir.empty()) {
    *problem = std::string("cannot find its module ") + file +
               ": the program's own path is unknown (/proc/self/exe)";
    return nullptr;
  }
  const std::string places[] = {dir + "/" + file, dir + "/" TAV_DUMP_MODULE_DIR "/" + file};
  for (const std::string& path : places) {
    if (::access(path.c_str(), F_OK) != 0) continue;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = ::dlerror();
      *problem = std::string("cannot load its module: ") + (why ? why : path.c_str());
      return nullptr;
    }
    auto* version =
        reinterpret_cast<tav_dump_module_version_fn*>(::dlsym(module, "tav_dump_module_version"));
    const char* own = TAV_VERSION "/" TAV_DUMP_MODULE_INTERFACE;
    if (!version || std::strcmp(version(), own) != 0) {
      *problem = path + " is not the module of this tav-dump (" + own + ", the module " +
                 (version ? version() : "unversioned") + ")";
      ::dlclose(module);
      return nullptr;
    }
    void* f = ::dlsym(module, function);
    if (!f) *problem = path + " has no " + function;
    return f;
  }
  *problem = std::string("cannot find its module ") + file + " in " + dir + " or " + dir +
             "/" TAV_DUMP_MODULE_DIR;
  return nullptr;
}

// Collects the archive from the module. Throws nothing into it: a failure is noted instead.
struct ArchiveSink {
  std::string bytes;
  bool outOfMemory = false;
  static void take(void* user, const char* data, std::size_t size) {
    ArchiveSink& s = *static_cast<ArchiveSink*>(user);
    try {
      s.bytes.append(data, size);
    } catch (...) {
      s.outOfMemory = true;
    }
  }
};

}  // namespace

bool isMxlName(const char* name) {
  std::size_t n = std::strlen(name);
  return n > 4 && std::strcmp(name + n - 4, ".mxl") == 0;
}

bool mxlArchive(std::string& bytes, std::string* problem) {
#ifdef TAV_HAVE_LIBZIP
  auto* archive = reinterpret_cast<tav_dump_mxl_archive_fn*>(
      moduleFunction(TAV_DUMP_MXL_MODULE, "tav_dump_mxl_archive", problem));
  if (!archive) return false;
  ArchiveSink sink;
  char why[kProblemMax] = "";
  if (!archive(bytes.data(), bytes.size(), ArchiveSink::take, &sink, why, sizeof why)) {
    *problem = why;
    return false;
  }
  if (sink.outOfMemory) throw std::bad_alloc();
  bytes = std::move(sink.bytes);
  return true;
#else
  (void)bytes;
  *problem =
      "this tav-dump was built without libzip, so it cannot write .mxl (on Debian: "
      "apt-get install libzip-dev, then build again); uncompressed MusicXML goes to any "
      "other name";
  return false;
#endif
}

#ifdef TAV_HAVE_SQLITE
int writeSqlite(const std::vector<const char*>& files, int16_t mode, const char* output) {
  std::string problem;
  auto* write = reinterpret_cast<tav_dump_write_sqlite_fn*>(
      moduleFunction(TAV_DUMP_SQLITE_MODULE, "tav_dump_write_sqlite", &problem));
  if (!write) {
    std::fprintf(stderr, "tav-dump: --format sqlite: %s\n", problem.c_str());
    return 1;
  }
  return write(files.data(), files.size(), mode, output);
}
#endif

}  // namespace dump
