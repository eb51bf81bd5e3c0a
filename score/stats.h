// score/stats.h - statistics of a document and totals over several: counts of events, tags
// by name and errors, sequence lengths as exact fractions, pitch ranges; written as an
// aligned text table or as one JSON object per file.
#ifndef TAV_SCORE_STATS_H
#define TAV_SCORE_STATS_H

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "score/document.h"

namespace tav::score {

// The lowest and highest sounding key (Note::key) of some notes.
struct PitchRange {
  int64_t lowest = 0, highest = 0;
};

// What the events of one sequence, one document or several documents add up to.
struct Counts {
  uint64_t notes = 0;   // sounding notes, the notes of chords included
  uint64_t rests = 0;   // pitch class TAV_PC_REST
  uint64_t empty = 0;   // pitch class TAV_PC_EMPTY
  uint64_t chords = 0;
  uint64_t tags = 0;
  uint64_t bars = 0;    // "\bar" tags, also written "|"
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
