// main.cpp - tav-dump: prints the callback stream of notation files, as tv-na's trace lines or
// as JSON lines, for use in shell pipelines.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "jsonl.h"
#include "output.h"
#include "scanner.h"  // yyout: where the scanner writes the stray bytes of argument lists
#include "tavro.h"    // the start of the last event, which one parse leaves for the next
#include "tav/natavro.h"
#include "trace.h"

#ifndef TAV_VERSION
#define TAV_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: tav-dump [OPTION]... [FILE]...\n"
    "Print the callback stream of each notation FILE, one line per callback.\n"
    "With no FILE, or when FILE is -, read standard input. Several files are parsed\n"
    "one after the other, each on its own.\n"
    "\n"
    "  --mode N       parse mode: 0 reports everything (the default); 2 notes, chords\n"
    "                 and the tags of the articulation and expression list; 11 only\n"
    "                 the layout, meter and bar tags; 13 only clef and key tags;\n"
    "                 any other value (-32768 to 32767) no notes, chords or tags\n"
    "  --format FMT   trace: the lines of tv-na, byte for byte (the default);\n"
    "                 jsonl: one JSON object per callback and line, each file's\n"
    "                 objects between a \"begin\" and an \"end\" object\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 when every file was parsed to its end; 1 when a file could not\n"
    "be opened or read, a parse stopped at a syntax error or at too deep a nesting,\n"
    "or the output could not be written; 2 for a usage error.\n";

struct Options {
  int16_t mode = 0;
  dump::Format format = dump::Format::trace;
  std::vector<const char*> files;
};

int usageError(const char* what, const char* arg) {
  std::fprintf(stderr, "tav-dump: %s '%s'\nTry 'tav-dump --help' for more information.\n", what,
               arg);
  return 2;
}

// Strict decimal in the range of a parse mode.
bool parseMode(const char* s, int16_t* mode) {
  if (!*s) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s, &end, 10);
  if (*end || errno || v < -32768 || v > 32767) return false;
  if (*s == ' ' || *s == '\t' || *s == '\n') return false;  // strtol skips leading blanks
  *mode = static_cast<int16_t>(v);
  return true;
}

// Matches "--name VALUE" and "--name=VALUE". Returns 0 when arg is not the option, 1 when it
// is and *value is set, -1 when the value is missing.
int optionValue(const char* name, int argc, char** argv, int* i, const char** value) {
  const char* arg = argv[*i];
  std::size_t len = std::strlen(name);
  if (std::strncmp(arg, name, len) != 0) return 0;
  if (arg[len] == '=') {
    *value = arg + len + 1;
    return 1;
  }
  if (arg[len] != 0) return 0;
  if (*i + 1 >= argc) return -1;
  *value = argv[++*i];
  return 1;
}

// Returns -1 to go on, or the exit status.
int parseOptions(int argc, char** argv, Options* o) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (optionsEnd || arg[0] != '-' || arg[1] == 0) {
      o->files.push_back(arg);
      continue;
    }
    if (!std::strcmp(arg, "--")) {
      optionsEnd = true;
      continue;
    }
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (!std::strcmp(arg, "--version")) {
      std::fputs("tav-dump (tavreader) " TAV_VERSION "\n", stdout);
      return 0;
    }
    const char* value = nullptr;
    int found = optionValue("--mode", argc, argv, &i, &value);
    if (found == 1) {
      if (!parseMode(value, &o->mode)) return usageError("invalid mode", value);
      continue;
    }
    if (found == 0) found = optionValue("--format", argc, argv, &i, &value);
    if (found == 1) {
      if (!std::strcmp(value, "trace"))
        o->format = dump::Format::trace;
      else if (!std::strcmp(value, "jsonl"))
        o->format = dump::Format::jsonl;
      else
        return usageError("invalid format", value);
      continue;
    }
    if (found == -1) return usageError("missing value for option", arg);
    return usageError("unknown option", arg);
  }
  return -1;
}

// Reads all of a descriptor; false on a read error (what was read is kept).
bool readAll(int fd, std::string* data) {
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    data->reserve(static_cast<std::size_t>(st.st_size));  // a redirected file: read in one go
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      data->append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

#if defined(__GLIBC__)
// The stray bytes of argument lists become "stray" objects of the JSON lines, in their place
// in the stream, instead of raw bytes between the lines.
ssize_t strayWrite(void*, const char* bytes, std::size_t n) {
  jsonl::stray(bytes, n);
  return static_cast<ssize_t>(n);
}

std::FILE* strayStream() {
  cookie_io_functions_t io = {nullptr, strayWrite, nullptr, nullptr};
  std::FILE* f = fopencookie(nullptr, "w", io);
  if (f) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}
#else
// Without custom streams the stray bytes are dropped, so that the lines stay JSON.
std::FILE* strayStream() { return std::fopen("/dev/null", "w"); }
#endif

void atExit() { jsonl::flush(); }

// The reader keeps the start of the last note or chord from one parse to the next; a tag
// before the first note of a file reports it as its before position. Setting it back to
// 0/1, where a fresh process has it, lets every file read as if it were parsed alone.
void freshStart() {
  tav::last_rtp_enum = 0;
  tav::last_rtp_denom = 1;
}

// Parses one input; returns false when it failed.
bool dumpOne(const char* name, const Options& o) {
  bool json = o.format == dump::Format::jsonl;
  if (json) jsonl::begin(name);
  int16_t result;
  bool ok = true;
  if (!std::strcmp(name, "-")) {
    std::string data;
    if (!readAll(STDIN_FILENO, &data)) {
      std::fprintf(stderr, "tav-dump: -: %s\n", std::strerror(errno));
      ok = false;  // what was read is parsed all the same, as the end of the input
    }
    result = na_parseTAVBufferMode(data.data(), data.size(), o.mode);
  } else {
    result = na_parseTAVFileMode(name, o.mode);
    if (result == -1) {
      // The library tells only that the file did not open; a second try tells why.
      std::FILE* f = std::fopen(name, "r");
      const char* why = f ? "could not be opened" : std::strerror(errno);
      if (f) std::fclose(f);
      std::fprintf(stderr, "tav-dump: %s: %s\n", name, why);
    }
  }
  if (json) {
    jsonl::end(name, result);
    jsonl::flush();
  }
  return ok && result == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int status = parseOptions(argc, argv, &o);
  if (status >= 0) return status;
  if (o.files.empty()) o.files.push_back("-");

  trace::bufferOutput(stdout);
  dump::format = o.format;
  if (o.format == dump::Format::jsonl) {
    jsonl::setOutput(stdout);
    tav::yyout = strayStream();
    // A token too long for the scanner ends the process inside the parse: write what came.
    std::atexit(atExit);
  }

  bool ok = true;
  for (std::size_t i = 0; i < o.files.size(); ++i) {
    if (i > 0) freshStart();
    ok = dumpOne(o.files[i], o) && ok;
  }

  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return ok ? 0 : 1;
}
