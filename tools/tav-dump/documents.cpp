// documents.cpp - statistics, MIDI and SVG from parses recorded by the score library.
#include "documents.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <stdexcept>
#include <type_traits>

#include "input.h"
#include "score/document.h"
#include "score/midi.h"
#include "score/stats.h"
#include "score/svg.h"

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

// The errors that fail a run of --stats, reported as they arrive: every error but those the
// parse goes on after, which are only counted.
bool failsStats(tav::error_code code) {
  switch (code) {
    case tav::error_code::unknown_character:
    case tav::error_code::comment_marker:
    case tav::error_code::unknown_note_name: return false;  // counted, and the parse went on
    default: return true;
  }
}

// The statistics of every sequence of the files, in a temporary file: a file of many short
// sequences is counted in flat memory. Without a temporary file they are kept in memory.
class SpillLog final : public score::SequenceLog {
 public:
  SpillLog() : file_(std::tmpfile()) {}
  ~SpillLog() override {
    if (file_) std::fclose(file_);
  }
  SpillLog(const SpillLog&) = delete;
  SpillLog& operator=(const SpillLog&) = delete;

  void add(const score::SequenceStats& s) override {
    if (!file_) return memory_.add(s);
    if (std::fwrite(&s, sizeof s, 1, file_) != 1) throw std::runtime_error("temporary file");
    ++count_;
  }
  void for_each(const std::function<void(const score::SequenceStats&)>& f) const override {
    if (!file_) return memory_.for_each(f);
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
      throw std::runtime_error("temporary file");
    score::SequenceStats s;
    for (uint64_t i = 0; i < count_; ++i) {
      if (std::fread(&s, sizeof s, 1, file_) != 1) throw std::runtime_error("temporary file");
      f(s);
    }
    if (std::fseek(file_, 0, SEEK_END) != 0) throw std::runtime_error("temporary file");
  }
  void clear() override {
    if (!file_) return memory_.clear();
    std::rewind(file_);
    count_ = 0;
  }

 private:
  static_assert(std::is_trivially_copyable<score::SequenceStats>::value,
                "sequence statistics are written to the file as they are in memory");
  std::FILE* file_;
  uint64_t count_ = 0;
  score::MemorySequenceLog memory_;
};

// Counts one input; the errors that fail the run go to `problems` as they arrive.
struct StatsHandler {
  score::StatsCounter& counter;
  ProblemWriter& problems;
  const char* name;
  void operator()(const tav::sequence_begin& e) { counter(e); }
  void operator()(const tav::sequence_end& e) { counter(e); }
  void operator()(const tav::note& e) { counter(e); }
  void operator()(const tav::chord_begin& e) { counter(e); }
  void operator()(const tav::chord_end& e) { counter(e); }
  void operator()(const tav::tag_start& e) { counter(e); }
  void operator()(const tav::tag_end& e) { counter(e); }
  void operator()(const tav::error& e) {
    counter(e);
    if (failsStats(e.code))
      problems.add(name, Problem{static_cast<tav_error_code>(e.code), e.message, e.token_line,
                                 e.token_column, e.offset, e.os_error});
  }
};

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

namespace {

int statsOf(const std::vector<const char*>& files, int16_t mode, ReportStyle style) {
  tav::reader reader;
  SpillLog log;
  std::vector<score::NamedStats> all;
  bool ok = true, writeFailed = false;
  score::TextSink out = [&](std::string_view text) {
    if (!writeFailed && std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
      writeFailed = true;
  };
  for (const char* name : files) {
    score::StatsCounter counter(&log);
    ProblemWriter problems(ReportStyle::text);
    StatsHandler handler{counter, problems, name};
    tav::result result;
    if (isStdin(name)) {
      auto read = [](char* buffer, size_t size) { return readStdin(nullptr, buffer, size); };
      result = reader.parse_stream(read, handler, mode);
    } else {
      result = reader.parse_file(name, handler, mode);
    }
    counter.finish(result);
    problems.flush();
    ok = problems.count() == 0 && result == tav::result::ok && ok;
    score::NamedStats named{name, counter.stats()};
    if (style == ReportStyle::json) {
      score::write_stats_json(named, log, out);
      log.clear();
      if (writeFailed || std::fflush(stdout) != 0 || std::ferror(stdout))
        return writeError(nullptr);
    } else {
      all.push_back(std::move(named));
    }
  }
  if (style == ReportStyle::text) {
    score::write_stats_table(all, log, out);
    if (writeFailed || std::fflush(stdout) != 0 || std::ferror(stdout)) return writeError(nullptr);
  }
  return ok ? 0 : 1;
}

}  // namespace

int writeStats(const std::vector<const char*>& files, int16_t mode, ReportStyle style) {
  try {
    return statsOf(files, mode, style);
  } catch (const std::runtime_error&) {  // the temporary file of the sequences failed
    std::fflush(stdout);
    std::fprintf(stderr, "tav-dump: temporary file: %s\n", std::strerror(errno));
    return 1;
  }
}

int writePicture(const char* file, int16_t mode, Picture kind, const char* output) {
  tav::reader reader;
  score::Document doc = readDocument(reader, file, mode);
  {
    ProblemWriter problems(ReportStyle::text);
    for (const score::Error& e : doc.errors) problems.add(file, problemOf(e));
  }
  if (doc.result == tav::result::not_opened) return 1;

  std::string bytes;
  if (kind == Picture::midi) {
    bytes = score::midi_file(doc);
  } else {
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
  bool written = writeAll(out, bytes);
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
