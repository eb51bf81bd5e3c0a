// score/stats.h - statistics of a document and totals over several: counts of events, tags
// by name and errors, sequence lengths as exact fractions, pitch ranges; written as an
// aligned text table or as one JSON object per file.
#ifndef TAV_SCORE_STATS_H
#define TAV_SCORE_STATS_H

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "score/document.h"

namespace tav::score {

// The lowest and highest sounding key (Note::key) of some notes.
struct PitchRange {
  int64_t lowest = 0, highest = 0;
};

// What the events of one sequence, one document or several documents add up to.
struct Counts {
  uint64_t notes = 0;  // sounding notes, the notes of chords included
  uint64_t rests = 0;  // pitch class TAV_PC_REST
  uint64_t empty = 0;  // pitch class TAV_PC_EMPTY
  uint64_t chords = 0;
  uint64_t tags = 0;
  uint64_t bars = 0;                // "\bar" tags, also written "|"
  std::optional<PitchRange> range;  // none without sounding notes

  void add(const Counts& other);
};

struct SequenceStats {
  Counts counts;
  // Where it ends: the furthest end of any note, rest, empty event or chord in it (0 when
  // it holds none). A note of negative length ends before it starts and does not count.
  Fraction length;
};

struct Stats {
  Counts counts;
  uint64_t sequence_count = 0;
  std::vector<SequenceStats> sequences;  // of a single document; a total lists none
  Fraction length;  // the longest sequence; for a total, the sum of the files' lengths
  std::map<std::string, uint64_t> tags;        // by name, with the backslash
  std::map<tav::error_code, uint64_t> errors;  // by code
  uint64_t error_count = 0;
  // Of a single document: its result. A total keeps the result of its first file that did
  // not end with result::ok (ok when all did), and counts files.
  bool has_result = false;
  tav::result result = tav::result::ok;
  uint64_t files = 1;
};

Stats compute_stats(const Document& doc);

// The sum over several files (sequences are not listed in a total).
Stats total(const std::vector<Stats>& files);

// One named file's statistics, for the writers below.
struct NamedStats {
  std::string name;
  Stats stats;
};

// --- Counting as the events arrive ------------------------------------------------------------

// Where a counter puts the statistics of each sequence once it is counted, so that a file of
// any number of sequences is counted in flat memory: the writers below read them back, in
// order, as often as they need. An implementation may keep them anywhere (a temporary file).
class SequenceLog {
 public:
  virtual ~SequenceLog() = default;
  virtual void add(const SequenceStats& s) = 0;
  // Calls f on every sequence added since the last clear, in the order they were added.
  virtual void for_each(const std::function<void(const SequenceStats&)>& f) const = 0;
  virtual void clear() = 0;
};

// A log in memory.
class MemorySequenceLog final : public SequenceLog {
 public:
  void add(const SequenceStats& s) override { list_.push_back(s); }
  void for_each(const std::function<void(const SequenceStats&)>& f) const override {
    for (const SequenceStats& s : list_) f(s);
  }
  void clear() override { list_.clear(); }

 private:
  std::vector<SequenceStats> list_;
};

// A handler for tav::reader that counts a parse as compute_stats counts the document that
// Collector would record from it, in memory that does not grow with the input: a sequence's
// statistics go to the log once it is complete (into stats().sequences without one), the
// errors are only counted. It never stops the parse; it throws only std::bad_alloc and
// what the log throws.
class StatsCounter {
 public:
  explicit StatsCounter(SequenceLog* log = nullptr) : log_(log) {}

  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_end& e);
  void operator()(const tav::error& e);

  // Records the result that the parse returned and completes the last sequence.
  void finish(tav::result r);
  // The statistics; complete after finish.
  const Stats& stats() const noexcept { return stats_; }

 private:
  struct OpenTag {
    int32_t tagno;
    bool bar;
  };
  void ensureSequence();
  void closeSequence();
  void laterEnd(tav_frac position, Fraction length) noexcept;
  void foldEnd() noexcept;

  // Names of tags seen lately, each with its count in tags_ (whose nodes never move).
  static constexpr std::size_t kRecent = 16;
  struct Recent {
    std::string_view name;  // the map's own key
    uint64_t* count = nullptr;
  };
  Recent recent_[kRecent];
  tav_frac lastWritten_{0, 0};  // the duration whose effective length lastLength_ is
  int16_t lastDots_ = 0;
  Fraction lastLength_;  // 0, the length of 0/0

  SequenceLog* log_;
  Stats stats_;
  std::map<std::string, uint64_t, std::less<>> tags_;  // by name, moved to stats_ at finish
  SequenceStats seq_;                                  // the sequence being counted
  bool inSequence_ = false;                            // its end has not been seen
  bool counting_ = false;                              // seq_ holds a sequence not yet added
  bool inChord_ = false;
  Fraction chordStart_, chordEnd_;
  // The latest note end of the sequence not yet in seq_.length, unreduced; endDen_ 0: none.
  int64_t endNum_ = 0, endDen_ = 0;
  std::vector<OpenTag> open_;  // tags of the sequence that have not ended, inner last
};

// The writers over a log: each file's sequences are the next stats.sequence_count entries of
// the log (for stats_json, all of them), and the text goes to `out` in pieces as it is made.
// The bytes are those of stats_table and stats_json.
using TextSink = std::function<void(std::string_view)>;
void write_stats_table(const std::vector<NamedStats>& files, const SequenceLog& sequences,
                       const TextSink& out);
void write_stats_json(const NamedStats& file, const SequenceLog& sequences, const TextSink& out);

// A readable table: one row per file with its counts, length and pitch range, then a row
// "total" when there is more than one file; then the lengths and ranges of each file's
// sequences, and the tags by name with a column per file (and a total column). Columns are
// aligned; names are written as they are, with invalid UTF-8 replaced.
std::string stats_table(const std::vector<NamedStats>& files);

// One JSON object on one line (with its line end), e.g.
// {"file":"intro.tav","result":0,"result_name":"ok","sequences":1,"notes":9,"rests":1,
//  "empty":0,"chords":1,"tags":4,"bars":1,"length":[49,16],
//  "range":{"lowest":60,"lowest_name":"c1","highest":83,"highest_name":"h2"},
//  "tag_counts":{"\\bar":1,"\\clef":1,"\\meter":1,"\\slur":1},
//  "errors":0,"error_counts":{},"sequence_stats":[{"length":[49,16],"notes":9,...}]}
// Fractions are [numerator, denominator]; "range" is null without sounding notes;
// error_counts is keyed by the code's name ("unknown_character"). "result" is the number
// of the tav_result and "result_name" its enumerator's name ("ok", "syntax_error"), both
// null when the document has none.
std::string stats_json(const NamedStats& file);

// The names used in both outputs: the enumerator names of tav::result and tav::error_code
// ("syntax_error", "unknown_character"), "unknown" for other values.
const char* result_name(tav::result r) noexcept;
const char* error_code_name(tav::error_code c) noexcept;

}  // namespace tav::score

#endif  // TAV_SCORE_STATS_H
