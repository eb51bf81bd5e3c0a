// documents.cpp - statistics, MIDI, SVG and MusicXML from parses recorded by the score library.
#include "documents.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "input.h"
#include "score/document.h"
#include "mxl.h"
#include "score/midi.h"
#include "score/musicxml.h"
#include "score/stats.h"
#include "score/svg.h"

#ifndef TAV_VERSION
#define TAV_VERSION "unknown"
#endif

namespace dump {

namespace {

namespace score = tav::score;

Problem problemOf(const score::Error& e) {
  return Problem{static_cast<tav_error_code>(e.code), e.message, e.token_line, e.token_column,
                 e.offset, e.os_error};
}

score::Document readDocument(tav::reader& reader, const char* name, int16_t mode) {
  score::Collector c;
  if (isStdin(name)) {
    auto read = [](char* buffer, size_t size) { return readStdin(nullptr, buffer, size); };
    c.finish(reader.parse_stream(read, c, mode));
  } else {
    c.finish(reader.parse_file(name, c, mode));
  }
  return c.take();
}

// The errors that fail a run of --stats, reported as --check reports them: an input that
// could not be opened or read, and every error that stopped the parse. True when there was
// one.
bool reportFailures(const char* name, const score::Document& doc) {
  ProblemWriter problems(ReportStyle::text);
  for (const score::Error& e : doc.errors) {
    switch (e.code) {
      case tav::error_code::unknown_character:
      case tav::error_code::comment_marker:
      case tav::error_code::unknown_note_name: continue;  // counted, and the parse went on
      default: break;
    }
    problems.add(name, problemOf(e));
  }
  return problems.count() != 0;
}

bool parsedToItsEnd(const score::Document& doc) { return doc.result == tav::result::ok; }

// All bytes to the stream; false with errno set when they did not all reach it.
bool writeAll(std::FILE* out, const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) return false;
  return std::fflush(out) == 0 && !std::ferror(out);
}

// The message of a failed write, as for the other outputs of tav-dump; name is nullptr for
// standard output.
int writeError(const char* name) {
  if (name)
    std::fprintf(stderr, "tav-dump: %s: write error: %s\n", name, std::strerror(errno));
  else
    std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace

int writeStats(const std::vector<const char*>& files, int16_t mode, ReportStyle style) {
  tav::reader reader;
  std::vector<score::NamedStats> all;
  bool ok = true;
  for (const char* name : files) {
    score::Document doc = readDocument(reader, name, mode);
    ok = !reportFailures(name, doc) && parsedToItsEnd(doc) && ok;
    score::NamedStats named{name, score::compute_stats(doc)};
    if (style == ReportStyle::json) {
      if (!writeAll(stdout, score::stats_json(named))) return writeError(nullptr);
    } else {
      all.push_back(std::move(named));
    }
  }
  if (style == ReportStyle::text && !writeAll(stdout, score::stats_table(all)))
    return writeError(nullptr);
  return ok ? 0 : 1;
}

int writePicture(const char* file, int16_t mode, Picture kind, const char* output) {
  tav::reader reader;
  score::Document doc = readDocument(reader, file, mode);
  {
    ProblemWriter problems(ReportStyle::text);
    for (const score::Error& e : doc.errors) problems.add(file, problemOf(e));
  }
  if (doc.result == tav::result::not_opened) return 1;

  // MusicXML text goes out as it is made (a score is many times its notation); the other
  // outputs, and .mxl, are made whole first.
  bool streamed = kind == Picture::musicxml && !(output && isMxlName(output));
  std::string bytes;
  score::MusicXmlOptions xmlOptions;
  xmlOptions.software = "tav-dump " TAV_VERSION;
  if (kind == Picture::midi) {
    bytes = score::midi_file(doc);
  } else if (kind == Picture::musicxml && !streamed) {
    bytes = score::musicxml(doc, xmlOptions);
    std::string problem;
    if (!mxlArchive(bytes, &problem)) {
      std::fprintf(stderr, "tav-dump: %s: %s\n", output, problem.c_str());
      return 1;
    }
  } else if (kind == Picture::svg) {
    score::SvgOptions options;
    options.title = isStdin(file) ? "standard input" : file;
    bytes = score::svg_timeline(doc, options);
  }

  bool toStdout = !output || isStdin(output);
  std::FILE* out = toStdout ? stdout : std::fopen(output, "wb");
  if (!out) {
    std::fprintf(stderr, "tav-dump: %s: %s\n", output, std::strerror(errno));
    return 1;
  }
  bool written = true;
  if (streamed) {
    // After a failed write the rest is made but not written.
    int failure = 0;
    score::write_musicxml(doc, [&](std::string_view piece) {
      if (written && std::fwrite(piece.data(), 1, piece.size(), out) != piece.size()) {
        written = false;
        failure = errno;
      }
    }, xmlOptions);
    if (written) written = writeAll(out, std::string());
    else errno = failure;
  } else {
    written = writeAll(out, bytes);
  }
  int saved = errno;
  if (!toStdout && std::fclose(out) != 0 && written) {
    written = false;
    saved = errno;
  }
  if (!written) {
    errno = saved;
    return writeError(toStdout ? nullptr : output);
  }
  return doc.errors.empty() && parsedToItsEnd(doc) ? 0 : 1;
}

}  // namespace dump
