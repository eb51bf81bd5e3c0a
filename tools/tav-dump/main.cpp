// main.cpp - tav-dump: prints the callback stream of notation files, as tv-na's trace lines or
// as JSON lines, for use in shell pipelines; checks files for errors, counts what they hold,
// and converts one to MIDI or SVG.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "check.h"
#include "documents.h"
#include "input.h"
#include "output.h"
#include "score/warnings.h"
#include "sqlite.h"
#include "tav/reader.h"

#ifndef TAV_VERSION
// TAV_VERSION is joined to its neighbours by literal concatenation in --version, so a build that
// sets it must give a quoted string, not a pointer or a bare word.
#define TAV_VERSION "unknown"
#endif

namespace {

// Printed whole by --help alone; a usage error prints only the short hint. The format names,
// warning codes and exit statuses are spelled out by hand here, so a change to parseFormat(), the
// warning codes or validate() needs one here too.
const char kUsage[] =
    "Usage: tav-dump [--mode N] [--format trace|jsonl] [FILE]...\n"
    "       tav-dump --check [--strict] [--warn=no-CODE]... [--format text|json]\n"
    "                [--color WHEN] [FILE]...\n"
    "       tav-dump --stats [--format text|json] [FILE]...\n"
    "       tav-dump --format midi --output OUT.mid [FILE]\n"
    "       tav-dump --format svg [--output OUT.svg] [FILE]\n"
    "       tav-dump --format musicxml [--output OUT.musicxml|OUT.mxl] [FILE]\n"
    "       tav-dump --format sqlite --output CORPUS.db FILE...\n"
    "Print the callback stream of each notation FILE, one line per callback; or check\n"
    "the files for errors; or count what they hold; or convert one file to MIDI or\n"
    "SVG or to a MusicXML score.\n"
    "With no FILE, or when FILE is -, read standard input, as it arrives. Several files\n"
    "are parsed one after the other, each on its own.\n"
    "\n"
    "  --mode N       parse mode: 0 reports everything (the default); 2 notes, chords\n"
    "                 and the tags of the articulation and expression list; 11 only\n"
    "                 the layout, meter and bar tags; 13 only clef and key tags;\n"
    "                 any other value (-32768 to 32767) no notes, chords or tags\n"
    "  --check        print only the errors, on standard error, as a compiler does:\n"
    "                   FILE:LINE:COLUMN: error: MESSAGE [CODE]\n"
    "                 then the source line with a caret under the offending token,\n"
    "                 note: lines for what is still open, with their own line and\n"
    "                 caret, and hint: lines; LINE and COLUMN from 1, at the start of\n"
    "                 the token (a column is a byte); then in the same form the\n"
    "                 musical warnings (FILE:LINE:COLUMN: warning: ...: a bar that\n"
    "                 does not fit its meter, a tag argument out of range, a misspelt\n"
    "                 tag, a tie between different pitches ...); nothing for a clean\n"
    "                 file; docs/notation.md, \"What the tags mean\", lists the codes\n"
    "  --strict       with --check: a warning fails the exit status as an error does\n"
    "  --warn=no-CODE with --check: do not report the warnings of CODE (bar-length,\n"
    "                 tag-argument, unknown-tag, tag-form, tie, zero-denominator,\n"
    "                 note-range, unpaired, position-overflow); may be repeated\n"
    "  --color WHEN   colour the errors: auto (on a terminal, unless NO_COLOR is set;\n"
    "                 the default), always or never\n"
    "  --stats        per file, and in total for several: notes, rests, chords, tags\n"
    "                 by name, each sequence's length in whole notes, pitch range;\n"
    "                 errors that stop a parse are reported as --check reports them\n"
    "  --format FMT   trace: the lines of tv-na, byte for byte (the default);\n"
    "                 jsonl: one JSON object per event and line, each file's\n"
    "                 objects between a \"begin\" and an \"end\" object;\n"
    "                 text: with --check or --stats, lines for people (the default\n"
    "                 of both);\n"
    "                 json: with --check one JSON object per error (file, line,\n"
    "                 column, offset, length, severity, code, message, expected,\n"
    "                 related, hint, reason), with --stats one per file, each on one\n"
    "                 line of standard output;\n"
    "                 midi: a Standard MIDI File of one FILE (needs --output);\n"
    "                 svg: an SVG timeline of one FILE;\n"
    "                 musicxml: a MusicXML 4.0 score of one FILE;\n"
    "                 sqlite: the notes, chords, tags, arguments and errors of every\n"
    "                 FILE in one SQLite database (needs --output; when built with\n"
    "                 SQLite)\n"
    "  --output OUT   where midi, svg, musicxml or sqlite goes; - is standard output\n"
    "                 (the default for svg and musicxml; midi is never written to a\n"
    "                 terminal, sqlite only to a file); a name ending in .mxl gets\n"
    "                 compressed MusicXML\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "For midi, svg and musicxml the errors of the file are reported as --check\n"
    "reports them, and what was read is written all the same.\n"
    "\n"
    "Exit status: 0 when every file was parsed to its end (with --check, midi, svg\n"
    "and musicxml: without any error at all; warnings count only with --strict); 1\n"
    "when a file could not be opened or read, a parse stopped at a syntax error, at\n"
    "too deep a nesting or at a token too long, the output could not be written, or\n"
    "(with --check, midi, svg and musicxml) a file had any error; 2 for a usage\n"
    "error.\n";

// What a run does; --format chooses among the writers of each.
enum class Action { dump, check, stats, picture, database };

// The values --format takes.
enum class FormatName { none, trace, jsonl, text, json, midi, svg, musicxml, sqlite };

// Filled by parseOptions(), then checked and completed by validate(). The const char* members
// point into argv or at literals and own nothing, so copying Options is cheap and nothing needs
// freeing.
struct Options {
  int16_t mode = 0;
  // Parsing lets both be set, so that the order of the options does not matter; validate() refuses
  // the pair.
  bool check = false, stats = false;
  dump::ColorChoice color = dump::ColorChoice::automatic;
  dump::WarningPolicy warnings;         // --strict, --warn=no-CODE
  // Null also means that neither option was given, which is how validate() knows whether --check
  // is required.
  const char* warningOption = nullptr;  // the first of them, for messages
  FormatName format = FormatName::none;
  // Set together with format, so it is non-null whenever format is not none; validate() relies on
  // that when it puts it in a message.
  const char* formatText = nullptr;  // as written, for messages
  const char* output = nullptr;
  std::vector<const char*> files;

  // Set by validate().
  Action action = Action::dump;
};

// 0 when everything written to standard output reached it, else 1 with a message.
int written() {
  // Output is buffered, so a full disk or a closed pipe may show only at the flush; ferror catches
  // a write that failed earlier, when the buffer was emptied on the way.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

// Ends the messages of both usageError() and usageProblem(), and brings its own newline.
const char kHint[] = "Try 'tav-dump --help' for more information.\n";

// Returns the exit status itself, so a caller can report and leave in one statement:
// usageError("invalid mode", "x") prints "tav-dump: invalid mode 'x'" and the hint, and yields 2.
int usageError(const char* what, const char* arg) {
  std::fprintf(stderr, "tav-dump: %s '%s'\n%s", what, arg, kHint);
  return 2;
}

// A usage error about how options go together: the message as it stands.
int usageProblem(const char* message) {
  std::fprintf(stderr, "tav-dump: %s\n%s", message, kHint);
  return 2;
}

// Strict decimal in the range of a parse mode.
bool parseMode(const char* s, int16_t* mode) {
  // Without this an empty value would pass as 0: strtol would convert nothing and leave end at the
  // terminator, just as after a complete number.
  if (!*s) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like a failure.
  errno = 0;
  // Base 10 is fixed, so "010" is ten, and "0x10" stops at the x and is refused below.
  long v = std::strtol(s, &end, 10);
  // Anything left after the digits fails, as in "12a". The range test keeps the cast to int16_t
  // exact: 32767 passes, while 32768 would not fit.
  if (*end || errno || v < -32768 || v > 32767) return false;
  if (*s == ' ' || *s == '\t' || *s == '\n') return false;  // strtol skips leading blanks
  *mode = static_cast<int16_t>(v);
  return true;
}

// Matches the whole name, case included, and leaves *f alone when nothing matches.
// FormatName::none is not in the table, so "--format none" is an error and none keeps meaning that
// no format was given.
bool parseFormat(const char* s, FormatName* f) {
  static const struct {
    const char* name;
    FormatName format;
  } kNames[] = {{"trace", FormatName::trace},       {"jsonl", FormatName::jsonl},
                {"text", FormatName::text},         {"json", FormatName::json},
                {"midi", FormatName::midi},         {"svg", FormatName::svg},
                {"musicxml", FormatName::musicxml}, {"sqlite", FormatName::sqlite}};
  for (const auto& n : kNames) {
    if (std::strcmp(s, n.name) == 0) {
      *f = n.format;
      return true;
    }
  }
  return false;
}

// Matches "--name VALUE" and "--name=VALUE". Returns 0 when arg is not the option, 1 when it
// is and *value is set, -1 when the value is missing.
int optionValue(const char* name, int argc, char** argv, int* i, const char** value) {
  const char* arg = argv[*i];
  std::size_t len = std::strlen(name);
  // Only a prefix test so far; the character after the prefix decides whether this is really the
  // option.
  if (std::strncmp(arg, name, len) != 0) return 0;
  // For "--mode=2" len is 6, arg[6] is '=' and the value is "2". "--mode=" gives an empty value
  // and still returns 1, so refusing it is up to the caller.
  if (arg[len] == '=') {
    *value = arg + len + 1;
    return 1;
  }
  // A longer word that merely starts with the name, such as "--modes", is not this option.
  if (arg[len] != 0) return 0;
  if (*i + 1 >= argc) return -1;
  *value = argv[++*i];
  // The caller's index now stands on the value, so its loop will not read it again as an argument.
  // The value may itself begin with '-', which is what lets "--output -" work.
  return 1;
}

// Returns -1 to go on, or the exit status.
int parseOptions(int argc, char** argv, Options* o) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // A lone "-" is a file name, for standard input, and so is everything after "--", which lets a
    // file whose name starts with '-' be given.
    if (optionsEnd || arg[0] != '-' || arg[1] == 0) {
      o->files.push_back(arg);
      continue;
    }
    if (!std::strcmp(arg, "--")) {
      optionsEnd = true;
      continue;
    }
    // Acted on as soon as it is met: a bad option before it is still reported, while whatever
    // follows it is never looked at.
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
      std::fputs(kUsage, stdout);
      return written();
    }
    if (!std::strcmp(arg, "--version")) {
      std::fputs("tav-dump (tavreader) " TAV_VERSION "\n", stdout);
      return written();
    }
    if (!std::strcmp(arg, "--check")) {
      o->check = true;
      continue;
    }
    if (!std::strcmp(arg, "--stats")) {
      o->stats = true;
      continue;
    }
    if (!std::strcmp(arg, "--strict")) {
      o->warnings.strict = true;
      if (!o->warningOption) o->warningOption = arg;
      continue;
    }
    const char* value = nullptr;
    // From here each option is tried only while found is 0. A match is handled and continues the
    // loop; a -1 skips the remaining attempts and reaches the missing value message at the end.
    int found = optionValue("--warn", argc, argv, &i, &value);
    if (found == 1) {
      // For "--warn=no-tie" the code checked is "tie"; "--warn=tie" is refused because it lacks
      // the "no-".
      if (std::strncmp(value, "no-", 3) != 0 || !tav::score::is_warning_code(value + 3))
        return usageError("invalid warning (--warn=no-CODE with a warning code)", value);
      o->warnings.silenced.emplace_back(value + 3);
      // arg was taken before optionValue() moved the index, so for "--warn no-tie" the message
      // names "--warn", and for the other form the whole "--warn=no-tie".
      if (!o->warningOption) o->warningOption = arg;
      continue;
    }
    if (found == 0) found = optionValue("--mode", argc, argv, &i, &value);
    if (found == 1) {
      if (!parseMode(value, &o->mode)) return usageError("invalid mode", value);
      continue;
    }
    if (found == 0) found = optionValue("--format", argc, argv, &i, &value);
    if (found == 1) {
      if (!parseFormat(value, &o->format)) return usageError("invalid format", value);
      // A repeated --format replaces both the value and its text, so the last one counts and
      // messages quote that one.
      o->formatText = value;
      continue;
    }
    if (found == 0) found = optionValue("--color", argc, argv, &i, &value);
    if (found == 1) {
      if (!std::strcmp(value, "auto")) o->color = dump::ColorChoice::automatic;
      else if (!std::strcmp(value, "always")) o->color = dump::ColorChoice::always;
      else if (!std::strcmp(value, "never")) o->color = dump::ColorChoice::never;
      else return usageError("invalid color choice", value);
      continue;
    }
    if (found == 0) found = optionValue("--output", argc, argv, &i, &value);
    if (found == 1) {
      // Refusing an empty name here means that later code has to test output only for null.
      if (!*value) return usageError("invalid output", value);
      o->output = value;
      continue;
    }
    // Tested before the unknown option message, since a -1 means that the name was recognised but
    // stood last on the command line.
    if (found == -1) return usageError("missing value for option", arg);
    return usageError("unknown option", arg);
  }
  // Zero is taken by a successful --help or --version, so going on needs a negative value.
  return -1;
}

// Checks that the options go together and chooses the action. Returns -1 to go on, or the
// exit status.
int validate(Options* o) {
  // Once this has passed, at most one of the two is set, and the choices below can test check
  // first and take stats as the other case.
  if (o->check && o->stats) return usageProblem("--check and --stats exclude each other");
  if (o->warningOption && !o->check)
    return usageError("--check is needed for option", o->warningOption);
  bool report = o->check || o->stats;
  // Meaningful only when report is true; with neither option given it still reads "--stats".
  const char* flag = o->check ? "--check" : "--stats";
  switch (o->format) {
    case FormatName::none:
    case FormatName::text:
    case FormatName::json:
      // text and json are styles of a report and have no meaning for the callback stream. No
      // format at all is fine either way.
      if (o->format != FormatName::none && !report)
        return usageError("--check or --stats is needed for format", o->formatText);
      // With no format, a plain run dumps, and --check or --stats chooses its own action.
      o->action = !report ? Action::dump : o->check ? Action::check : Action::stats;
      break;
    case FormatName::sqlite:
#ifndef TAV_HAVE_SQLITE
      // In such a build no run gets past this point with the format, so Action::database is never
      // set and run() never reaches its case for it.
      return usageProblem("this tav-dump was built without SQLite (libsqlite3-dev)");
#else
      if (report) return usageError("--check and --stats do not write", o->formatText);
      // A database cannot go to standard output, so "-" is refused along with a missing name; the
      // test that recognises "-" as an input serves for the output name too.
      if (!o->output || dump::isStdin(o->output))
        return usageProblem("--format sqlite needs --output FILE");
      o->action = Action::database;
      break;
#endif
    case FormatName::trace:
    case FormatName::jsonl:
    case FormatName::midi:
    case FormatName::svg:
    case FormatName::musicxml: {
      if (report) {
        std::string what = std::string(flag) + " writes text or json, not";
        return usageError(what.c_str(), o->formatText);
      }
      bool picture = o->format == FormatName::midi || o->format == FormatName::svg ||
                     o->format == FormatName::musicxml;
      o->action = picture ? Action::picture : Action::dump;
      break;
    }
  }
  if (o->action == Action::database) {
    std::size_t n = std::strlen(o->output);
    // The length test keeps the pointer from going before the start of a short name. For
    // "song.tav", n is 8 and the comparison starts at index 4.
    if (n >= 4 && !std::strcmp(o->output + n - 4, ".tav"))
      return usageError("will not write over a notation file", o->output);
    return -1;
  }
  if (o->action != Action::picture) {
    if (o->output)
      return usageProblem("--output is only for --format midi, svg, musicxml and sqlite");
    return -1;
  }
  bool midi = o->format == FormatName::midi;
  // An empty list is allowed: run() turns it into standard input afterwards.
  if (o->files.size() > 1) {
    std::string what = std::string("--format ") + o->formatText + " reads one file";
    return usageProblem(what.c_str());
  }
  if (midi && !o->output)
    return usageProblem("--format midi needs --output FILE (- for standard output)");
  // With "> out.mid" standard output is no terminal, and "--output -" is accepted.
  if (midi && dump::isStdin(o->output) && isatty(STDOUT_FILENO))
    return usageProblem(
        "will not write MIDI to a terminal: redirect standard output or give --output FILE");
  if (o->output && !dump::isStdin(o->output)) {
    // A forgotten input name turns the notation file into the output: never overwrite one.
    std::size_t n = std::strlen(o->output);
    if (n >= 4 && !std::strcmp(o->output + n - 4, ".tav"))
      return usageError("will not write over a notation file", o->output);
    struct stat in, out;
    // Device and inode identify the file itself, so another spelling ("./a.txt" for "a.txt"), a
    // symbolic link or a hard link is caught as well. If either stat fails, as when the output
    // does not exist yet, there is no clash and the remaining fields are not read.
    if (!o->files.empty() && !dump::isStdin(o->files[0]) && ::stat(o->files[0], &in) == 0 &&
        ::stat(o->output, &out) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
      return usageError("the output is the input file", o->output);
  }
  return -1;
}

// Parses one input; returns false when it failed.
bool dumpOne(tav_reader* reader, const char* name, const Options& o, dump::Output& out) {
  // Must come before the parse: it clears the outcome, which would otherwise still hold the errors
  // of the previous file.
  out.begin(name);
  tav_reader_set_handlers(reader, &out.handlers(), &out);
  tav_result result = dump::isStdin(name)
                          ? tav_parse_stream(reader, dump::readStdin, nullptr, o.mode)
                          : tav_parse_file(reader, name, o.mode);
  // A reference into out, good only until the next begin() clears it, so it is used up here.
  const dump::Outcome& outcome = out.outcome();
  if (outcome.openError || outcome.readError)
    std::fprintf(stderr, "tav-dump: %s: %s\n", name,
                 std::strerror(outcome.openError ? outcome.openError : outcome.readError));
  // Called after a failure too, so that every begin() has its end() and a JSON lines reader sees
  // each file closed.
  out.end(name, result);
  // A read error fails the file even if the parser returned TAV_OK for the part that did arrive.
  return result == TAV_OK && !outcome.readError;
}

// The event stream of every file, in the trace or JSON lines format.
int dumpAll(const Options& o) {
  // validate() lets only none, trace and jsonl through to this action, so whatever is not jsonl is
  // trace.
  dump::Format format = o.format == FormatName::jsonl ? dump::Format::jsonl : dump::Format::trace;
  tav_reader* reader = tav_reader_create();
  // Caught in main(), which reports it and exits with 1.
  if (!reader) throw std::bad_alloc();
  dump::Output out(format);

  bool ok = true;
  // The call stands left of && on purpose: the other way round, the first failure would
  // short-circuit and the remaining files would never be parsed.
  for (const char* name : o.files) ok = dumpOne(reader, name, o, out) && ok;
  tav_reader_destroy(reader);

  // A failed write gives 1 even when every file parsed, because the reader of the output did not
  // get all of it.
  if (!out.finish()) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return ok ? 0 : 1;
}

// The errors of every file and nothing else.
int checkAll(const Options& o) {
  dump::ReportStyle style =
      o.format == FormatName::json ? dump::ReportStyle::json : dump::ReportStyle::text;
  tav_reader* reader = tav_reader_create();
  if (!reader) throw std::bad_alloc();
  // Destroys the reader on every way out, exceptions included. It is declared before problems, so
  // problems is destroyed first and the reader outlives it.
  struct Release {
    tav_reader* r;
    ~Release() { tav_reader_destroy(r); }
  } release{reader};
  dump::ProblemWriter problems(style, o.color);
  bool clean = true;
  // As in dumpAll(), the call comes first so that every file is checked, even after one with
  // errors.
  for (const char* name : o.files)
    clean = dump::checkOne(reader, name, o.mode, problems, o.warnings) && clean;
  // Flushed before the status is chosen: a report that was cut short must not end in 0.
  if (!problems.flush()) {
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return clean ? 0 : 1;
}

int run(int argc, char** argv) {
  Options o;
  int status = parseOptions(argc, argv, &o);
  // Covers 0 as well, so a successful --help ends the run here without its options being
  // validated.
  if (status >= 0) return status;
  status = validate(&o);
  if (status >= 0) return status;
  // Done after validate(), which treats an empty list as standard input. From here on there is at
  // least one name, and the picture case can take files[0] unchecked.
  if (o.files.empty()) o.files.push_back("-");

  switch (o.action) {
    case Action::dump: return dumpAll(o);
    case Action::check: return checkAll(o);
    case Action::stats:
      return dump::writeStats(
          o.files, o.mode,
          o.format == FormatName::json ? dump::ReportStyle::json : dump::ReportStyle::text);
    case Action::database:
#ifdef TAV_HAVE_SQLITE
      return dump::writeSqlite(o.files, o.mode, o.output);
#else
      return 2;
#endif
    case Action::picture:
      return dump::writePicture(o.files[0], o.mode,
                                o.format == FormatName::midi  ? dump::Picture::midi
                                : o.format == FormatName::svg ? dump::Picture::svg
                                                              : dump::Picture::musicxml,
                                o.output);
  }
  // Each action returns from the switch; this only gives the function a value on a path the
  // compiler may not rule out.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Pushes out what was already printed, so that it comes before the message when both streams
    // go to the same place.
    std::fflush(stdout);
    std::fputs("tav-dump: out of memory\n", stderr);
    return 1;
  }
}
