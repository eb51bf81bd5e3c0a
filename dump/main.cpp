// main.cpp - tav-dump: prints the callback stream of notation files, as tv-na's trace lines or
// as JSON lines, for use in shell pipelines.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "jsonl.h"
#include "output.h"
#include "tav/reader.h"

#ifndef TAV_VERSION
// Has to be a string literal, since the version message joins it to its neighbours at compile
// time.
#define TAV_VERSION "unknown"
#endif

namespace {

const char kUsage[] =
    "Usage: tav-dump [OPTION]... [FILE]...\n"
    "Print the callback stream of each notation FILE, one line per callback.\n"
    "With no FILE, or when FILE is -, read standard input, as it arrives. Several files\n"
    "are parsed one after the other, each on its own.\n"
    "\n"
    "  --mode N       parse mode: 0 reports everything (the default); 2 notes, chords\n"
    "                 and the tags of the articulation and expression list; 11 only\n"
    "                 the layout, meter and bar tags; 13 only clef and key tags;\n"
    "                 any other value (-32768 to 32767) no notes, chords or tags\n"
    "  --format FMT   trace: the lines of tv-na, byte for byte (the default);\n"
    "                 jsonl: one JSON object per event and line, each file's\n"
    "                 objects between a \"begin\" and an \"end\" object\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 when every file was parsed to its end; 1 when a file could not\n"
    "be opened or read, a parse stopped at a syntax error, at too deep a nesting or\n"
    "at a token too long, or the output could not be written; 2 for a usage error.\n";

// The initial values are the defaults for options not given. The file names point into argv and
// are not owned here.
struct Options {
  int16_t mode = 0;
  dump::Format format = dump::Format::trace;
  std::vector<const char*> files;
};

// 0 when everything written to standard output reached it, else 1 with a message.
int written() {
  // Buffered output may fail only when it is flushed, so the flush comes first; ferror then
  // catches a failure in an earlier write.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

// The result is the exit status for usage errors, so parseOptions can return it directly.
int usageError(const char* what, const char* arg) {
  std::fprintf(stderr, "tav-dump: %s '%s'\nTry 'tav-dump --help' for more information.\n", what,
               arg);
  return 2;
}

// Strict decimal in the range of a parse mode.
bool parseMode(const char* s, int16_t* mode) {
  // strtol would turn an empty string into 0 with nothing left over, so "--mode=" would pass as
  // mode 0.
  if (!*s) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  long v = std::strtol(s, &end, 10);
  // "2x" leaves end at the x and is refused; "40000" converts but is out of range for int16_t.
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
  // The name matched only as a prefix: "--model" has an l after "--mode", so it is a different
  // option.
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
    // A lone "-" counts as a file name, which dumpOne reads as standard input.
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
      // Arguments after this one are not looked at, and a failed write still gives status 1.
      return written();
    }
    if (!std::strcmp(arg, "--version")) {
      std::fputs("tav-dump (tavreader) " TAV_VERSION "\n", stdout);
      return written();
    }
    const char* value = nullptr;
    int found = optionValue("--mode", argc, argv, &i, &value);
    if (found == 1) {
      if (!parseMode(value, &o->mode)) return usageError("invalid mode", value);
      continue;
    }
    // Tried only when --mode did not match. If --mode lacked its value, found stays -1 and reaches
    // the missing value message below.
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

// Standard input as the reader's stream: read as it arrives, a block at a time.
ptrdiff_t readStdin(void*, char* buffer, size_t size) {
  for (;;) {
    // Calling read directly returns whatever has arrived, without waiting to fill the block. The
    // result is passed on as it is: a byte count, 0 at the end of input, or -1 with errno set.
    ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Parses one input; returns false when it failed.
bool dumpOne(tav_reader* reader, const char* name, const Options& o) {
  bool json = o.format == dump::Format::jsonl;
  if (json) jsonl::begin(name);
  // A new Outcome for each input keeps one file's error from counting against the next. The
  // handlers are set again because they receive its address.
  dump::Outcome outcome;
  tav_reader_set_handlers(reader, &dump::handlersFor(o.format), &outcome);
  tav_result result = !std::strcmp(name, "-")
                          ? tav_parse_stream(reader, readStdin, nullptr, o.mode)
                          : tav_parse_file(reader, name, o.mode);
  if (outcome.openError || outcome.readError)
    std::fprintf(stderr, "tav-dump: %s: %s\n", name,
                 std::strerror(outcome.openError ? outcome.openError : outcome.readError));
  // Runs after a failed parse too, so that the begin object gets its end. The flush sends out one
  // file's objects before the next file starts.
  if (json) {
    jsonl::end(name, result);
    jsonl::flush();
  }
  // A read error counts as failure even when the parser itself reports TAV_OK.
  return result == TAV_OK && !outcome.readError;
}

int run(int argc, char** argv) {
  Options o;
  int status = parseOptions(argc, argv, &o);
  if (status >= 0) return status;
  if (o.files.empty()) o.files.push_back("-");

  tav_reader* reader = tav_reader_create();
  // Goes to the handler in main, which reports it like any other failed allocation.
  if (!reader) throw std::bad_alloc();
  dump::startOutput(o.format);

  bool ok = true;
  // The call stands left of && so that it runs even after an earlier file failed; with the
  // operands swapped, the first failure would skip the remaining files.
  for (const char* name : o.files) ok = dumpOne(reader, name, o) && ok;
  tav_reader_destroy(reader);

  // Checked after all the parsing, so a write failure gives status 1 even when the files parsed
  // well.
  if (!dump::finishOutput(o.format)) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Sends out the trace or JSON text already in stdout's buffer before the message appears on
    // the error stream.
    std::fflush(stdout);
    std::fputs("tav-dump: out of memory\n", stderr);
    return 1;
  }
}
