// documents.cpp - statistics, MIDI, SVG and MusicXML from parses recorded by the score library.
#include "documents.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <sys/stat.h>

#include "input.h"
#include "mxl.h"
#include "score/compact.h"
#include "score/document.h"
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

// The diagnostic of an error event: the reader's whole record when the event has it.
Diagnostic diagnosticOfEvent(const tav::error& e) {
  if (e.record) return diagnosticOf(*e.record);
  Diagnostic d;
  d.code = tav_error_code_name(static_cast<tav_error_code>(e.code));
  d.message = std::string(e.message);
  d.line = e.token_line;
  d.column = e.token_column;
  d.offset = e.offset;
  d.os_error = e.os_error;
  return d;
}

Diagnostic problemOf(const score::Error& e) {
  Diagnostic d;
  d.code = tav_error_code_name(static_cast<tav_error_code>(e.code));
  d.message = e.text.empty() ? e.message : e.text;
  d.line = e.token_line;
  d.column = e.token_column;
  d.offset = e.offset;
  d.length = e.length;
  d.expected = e.expected;
  for (const score::Related& r : e.related)
    d.related.push_back(Related{r.line, r.column, r.offset, r.length, r.message});
  d.hint = e.hint;
  d.os_error = e.os_error;
  return d;
}

// A named file, or standard input for "-", through one handler.
template <class Handler>
tav::result parseNamed(tav::reader& reader, const char* name, Handler& handler, int16_t mode) {
  if (!isStdin(name)) return reader.parse_file(name, handler, mode);
  auto read = [](char* buffer, size_t size) { return readStdin(nullptr, buffer, size); };
  return reader.parse_stream(read, handler, mode);
}

score::Document readDocument(tav::reader& reader, const char* name, int16_t mode) {
  score::Collector c(&reader);
  c.finish(parseNamed(reader, name, c, mode));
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
    if (failsStats(e.code)) problems.add(name, diagnosticOfEvent(e));
  }
};

bool parsedToItsEnd(const score::Document& doc) { return doc.result == tav::result::ok; }

// The message of a failed write, as for the other outputs of tav-dump; name is nullptr for
// standard output.
int writeError(const char* name) {
  if (name) std::fprintf(stderr, "tav-dump: %s: write error: %s\n", name, std::strerror(errno));
  else std::fprintf(stderr, "tav-dump: write error: %s\n", std::strerror(errno));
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
    tav::result result = parseNamed(reader, name, handler, mode);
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

namespace {

// Records one input compactly for the picture; its errors go to `problems` as they arrive.
struct CompactHandler {
  score::CompactCollector& collector;
  ProblemWriter& problems;
  const char* name;
  template <class Event>
  void operator()(const Event& e) {
    collector(e);
  }
  void operator()(const tav::error& e) {
    collector(e);
    problems.add(name, diagnosticOfEvent(e));
  }
};

// Where a picture goes: a file opened once the input has been read (so that nothing is
// made for an input that cannot be opened), or standard output.
class PictureOutput {
 public:
  explicit PictureOutput(const char* output)
      : toStdout_(!output || isStdin(output)), name_(output) {}
  ~PictureOutput() {
    if (!toStdout_ && out_) std::fclose(out_);
  }
  PictureOutput(const PictureOutput&) = delete;
  PictureOutput& operator=(const PictureOutput&) = delete;

  bool open() {
    out_ = toStdout_ ? stdout : std::fopen(name_, "wb");
    if (!out_) std::fprintf(stderr, "tav-dump: %s: %s\n", name_, std::strerror(errno));
    return out_ != nullptr;
  }
  void write(std::string_view bytes) {
    if (failed_) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) {
      failed_ = true;
      saved_ = errno;
    }
  }
  // 0, or 1 after the message of a failed write.
  int close() {
    bool ok = !failed_ && std::fflush(out_) == 0 && !std::ferror(out_);
    if (!ok && !failed_) saved_ = errno;
    if (!toStdout_) {
      if (std::fclose(out_) != 0 && ok) {
        ok = false;
        saved_ = errno;
      }
      out_ = nullptr;
    }
    if (ok) return 0;
    errno = saved_;
    return writeError(toStdout_ ? nullptr : name_);
  }

 private:
  bool toStdout_;
  const char* name_;
  std::FILE* out_ = nullptr;
  bool failed_ = false;
  int saved_ = 0;
};

// The tracks of a MIDI file made one sequence after another, waiting in a temporary file
// (in memory without one) for the header and track 0, which are made last and come first.
class TrackSpill {
 public:
  TrackSpill() : file_(std::tmpfile()) {}
  ~TrackSpill() {
    if (file_) std::fclose(file_);
  }
  TrackSpill(const TrackSpill&) = delete;
  TrackSpill& operator=(const TrackSpill&) = delete;

  void add(std::string_view bytes) {
    if (!file_) {
      memory_.append(bytes.data(), bytes.size());
      return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      throw std::runtime_error("temporary file");
  }
  // Hands every byte added to out, in pieces.
  template <class Out>
  void copy(Out&& out) {
    if (!file_) return out(std::string_view(memory_));
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
      throw std::runtime_error("temporary file");
    std::string piece(kPiece, '\0');
    std::size_t n;
    while ((n = std::fread(&piece[0], 1, piece.size(), file_)) > 0)
      out(std::string_view(piece.data(), n));
    if (std::ferror(file_)) throw std::runtime_error("temporary file");
  }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;  // a megabyte a read
  std::FILE* file_;
  std::string memory_;
};

// Feeds one input to the MIDI stream; its errors go to `problems` as they arrive.
struct MidiHandler {
  score::MidiStream& stream;
  ProblemWriter& problems;
  const char* name;
  uint64_t errors = 0;
  template <class Event>
  void operator()(const Event& e) {
    stream(e);
  }
  void operator()(const tav::error& e) {
    ++errors;
    problems.add(name, diagnosticOfEvent(e));
  }
};

// Whether the file can be read a second time: a pipe or a device cannot.
bool isRegularFile(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// A named file's MIDI, made one sequence at a time (score::MidiStream); from the whole
// document, read again, when its tracks depend on each other (so only for a regular file).
int streamMidi(tav::reader& reader, const char* file, int16_t mode, const char* output) {
  TrackSpill spill;
  score::MidiStream stream([&](std::string_view t) { spill.add(t); });
  tav::result result;
  uint64_t errors;
  {
    ProblemWriter problems(ReportStyle::text);
    MidiHandler handler{stream, problems, file};
    result = reader.parse_file(file, handler, mode);
    errors = handler.errors;
  }
  if (result == tav::result::not_opened) return 1;
  if (!stream.finish()) {
    score::Document doc = readDocument(reader, file, mode);
    if (doc.result == tav::result::not_opened) return 1;  // gone meanwhile
    std::string bytes = score::midi_file(doc);
    PictureOutput out(output);
    if (!out.open()) return 1;
    out.write(bytes);
    int status = out.close();
    if (status) return status;
    return errors == 0 && result == tav::result::ok ? 0 : 1;
  }
  std::string head = stream.head();
  PictureOutput out(output);
  if (!out.open()) return 1;
  out.write(head);
  spill.copy([&](std::string_view piece) { out.write(piece); });
  int status = out.close();
  if (status) return status;
  return errors == 0 && result == tav::result::ok ? 0 : 1;
}

// SVG from the compact document, written row by row, its notes in a temporary file. Only the
// errors outside sequences that the picture lists are kept; all of them are reported as they
// arrive.
int streamSvg(tav::reader& reader, const char* file, int16_t mode, const char* output) {
  score::CompactOptions keep;
  keep.outside_errors = score::kSvgListedErrors;
  keep.spill_notes = true;  // read back a lane at a time
  keep.keep_order = false;  // the picture needs no order of the marks
  score::CompactCollector collector(keep);
  tav::result result;
  {
    ProblemWriter problems(ReportStyle::text);
    CompactHandler handler{collector, problems, file};
    result = parseNamed(reader, file, handler, mode);
  }
  collector.finish(result);
  if (result == tav::result::not_opened) return 1;
  const score::CompactDocument& doc = collector.document();
  score::SvgOptions options;
  options.title = isStdin(file) ? "standard input" : file;
  PictureOutput out(output);
  if (!out.open()) return 1;
  score::write_svg_timeline(doc, options, [&](std::string_view t) { out.write(t); });
  int status = out.close();
  if (status) return status;
  return doc.error_count() == 0 && result == tav::result::ok ? 0 : 1;
}

}  // namespace

int writePicture(const char* file, int16_t mode, Picture kind, const char* output) {
  tav::reader reader;
  if (kind == Picture::midi && !isStdin(file) && isRegularFile(file)) {
    try {
      return streamMidi(reader, file, mode, output);
    } catch (const std::runtime_error&) {  // the temporary file of the tracks failed
      std::fprintf(stderr, "tav-dump: temporary file: %s\n", std::strerror(errno));
      return 1;
    }
  }
  if (kind != Picture::svg) {
    // MusicXML, and MIDI of standard input, a pipe or a device, from the full document.
    score::Document doc = readDocument(reader, file, mode);
    {
      ProblemWriter problems(ReportStyle::text);
      for (const score::Error& e : doc.errors) problems.add(file, problemOf(e));
    }
    if (doc.result == tav::result::not_opened) return 1;

    // MusicXML text goes out as it is made (a score is many times its notation); MIDI and
    // .mxl are made whole first.
    bool streamed = kind == Picture::musicxml && !(output && isMxlName(output));
    std::string bytes;
    score::MusicXmlOptions xmlOptions;
    xmlOptions.software = "tav-dump " TAV_VERSION;
    if (kind == Picture::midi) {
      bytes = score::midi_file(doc);
    } else if (!streamed) {
      bytes = score::musicxml(doc, xmlOptions);
      std::string problem;
      if (!mxlArchive(bytes, &problem)) {
        std::fprintf(stderr, "tav-dump: %s: %s\n", output, problem.c_str());
        return 1;
      }
    }
    PictureOutput out(output);
    if (!out.open()) return 1;
    // After a failed write the rest is made but not written.
    if (streamed) {
      score::write_musicxml(
          doc, [&](std::string_view piece) { out.write(piece); }, xmlOptions);
    } else {
      out.write(bytes);
    }
    int status = out.close();
    if (status) return status;
    return doc.errors.empty() && parsedToItsEnd(doc) ? 0 : 1;
  }

  try {
    return streamSvg(reader, file, mode, output);
  } catch (const std::runtime_error& e) {  // the temporary file of the notes failed
    std::fprintf(stderr, "tav-dump: %s\n", e.what());
    return 1;
  }
}

}  // namespace dump
