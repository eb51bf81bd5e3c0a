// score/stats.cpp - counting a document, adding files up, and the table and JSON writers.
#include "stats.h"

#include <algorithm>

#include "text.h"

namespace tav::score {

namespace {

// Grows r to take in lowest..highest. An absent range means no key has been met yet, so the first
// call sets both ends: keys 60, 64, 57 give 60..60, 60..64, 57..64.
void widen(std::optional<PitchRange>& r, int64_t lowest, int64_t highest) {
  if (!r) {
    r = PitchRange{lowest, highest};
    return;
  }
  if (lowest < r->lowest) r->lowest = lowest;
  if (highest > r->highest) r->highest = highest;
}

// A missing range is written as a single "-", and ".." takes two characters; sequenceWidths counts
// on both, so a change here must be made there too.
std::string rangeNames(const std::optional<PitchRange>& r) {
  return r ? key_name(r->lowest) + ".." + key_name(r->highest) : "-";
}
std::string rangeKeys(const std::optional<PitchRange>& r) {
  return r ? std::to_string(r->lowest) + ".." + std::to_string(r->highest) : "-";
}

// --- An aligned text table: text columns to the left, numbers to the right, two spaces
// between columns, widths counted in characters. Rows are measured first (widen), then
// written one by one, so that a long table need not be held.
class Table {
 public:
  // align: one letter per column, 'l' or 'r'.
  explicit Table(std::string align) : align_(std::move(align)), width_(align_.size(), 0) {}

  // Takes widths already worked out, such as those of sequenceWidths, in column order. Entries
  // beyond the columns given to the constructor are ignored.
  void widenTo(const std::vector<std::size_t>& w) {
    for (std::size_t i = 0; i < w.size() && i < width_.size(); ++i)
      width_[i] = std::max(width_[i], w[i]);
  }
  void widen(const std::vector<std::string>& r) {
    for (std::size_t i = 0; i < r.size() && i < width_.size(); ++i)
      width_[i] = std::max(width_[i], text::xml_text_chars(r[i]));
  }
  // Needs every cell measured beforehand by widen or widenTo. The padding is an unsigned
  // subtraction, so a cell wider than its column would wrap to a huge count instead of going
  // negative.
  void writeRow(const std::vector<std::string>& r, std::string& out) const {
    // Marks where this row begins, so that the trimming of trailing spaces stops there and does
    // not eat into text that out already held.
    std::size_t start = out.size();
    for (std::size_t i = 0; i < r.size() && i < width_.size(); ++i) {
      std::size_t pad = width_[i] - text::xml_text_chars(r[i]);
      if (i > 0) out += "  ";
      if (align_[i] == 'r') out.append(pad, ' ');
      out += safe(r[i]);
      if (align_[i] == 'l') out.append(pad, ' ');
    }
    while (out.size() > start && out.back() == ' ') out.pop_back();
    out += '\n';
  }

  // writeRow of a first cell already made safe (`safe`), of `chars` characters, then cells of
  // printable ASCII, one character a byte: a long table's rows without a vector of strings
  // each, nor a count of each cell's characters.
  void writeRow(std::string_view first, std::size_t chars, const std::string* rest, std::size_t n,
                std::string& out) const {
    std::size_t start = out.size();
    // Column 0 is first and column i is rest[i - 1], hence n + 1 cells for n strings in rest. The
    // count chars is passed in because first may hold characters of several bytes, whose size
    // would give too little padding.
    for (std::size_t i = 0; i <= n && i < width_.size(); ++i) {
      std::string_view c = i == 0 ? first : std::string_view(rest[i - 1]);
      std::size_t pad = width_[i] - (i == 0 ? chars : c.size());
      if (i > 0) out += "  ";
      if (align_[i] == 'r') out.append(pad, ' ');
      out += c;
      if (align_[i] == 'l') out.append(pad, ' ');
    }
    while (out.size() > start && out.back() == ' ') out.pop_back();
    out += '\n';
  }

  // For a table held whole.
  void row(std::vector<std::string> cells) {
    // Measures before storing; write then pads all rows to the final widths, so a wide last row
    // also shifts the earlier ones.
    widen(cells);
    rows_.push_back(std::move(cells));
  }
  void write(std::string& out) const {
    for (const auto& r : rows_) writeRow(r, out);
  }

  // Names may hold any bytes: invalid UTF-8 and control bytes become U+FFFD, one character
  // each, as xml_text_chars counts them.
  static std::string safe(const std::string& s) {
    std::string r;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
      uint32_t cp = 0;
      std::size_t len = text::utf8_length(p + i, s.size() - i, &cp);
      // A length of 0 marks bytes that are not valid UTF-8; the code point is then not looked at,
      // since || stops at the first true operand.
      if (len == 0 || cp < 0x20 || cp == 0x7F) {
        r += "\xEF\xBF\xBD";
        // An invalid sequence is skipped one byte at a time, which guarantees progress and lets
        // decoding resume at the next good byte. A control character is skipped by its own length.
        i += len ? len : 1;
      } else {
        r.append(s, i, len);
        i += len;
      }
    }
    return r;
  }

 private:
  std::string align_;
  std::vector<std::size_t> width_;
  std::vector<std::vector<std::string>> rows_;
};

// Text on its way to a sink, handed over in blocks of about kBlock bytes.
class Chunked {
 public:
  // Keeps a reference to the sink, not a copy, so the sink must outlive this object.
  explicit Chunked(const TextSink& out) : out_(out) {}
  // Does not hand over what is still held. A writer must end with flush(), or its last block is
  // lost; when an exception unwinds the writer, the rest is dropped and the sink is not called
  // again.
  ~Chunked() = default;
  // The reference stays good across flushes, because flush empties the same string rather than
  // replacing it. The writers below take it once and append to it throughout.
  std::string& text() { return held_; }
  // Called between rows, so a block ends after a whole row and may exceed kBlock by the length of
  // what was appended last.
  void maybeFlush() {
    if (held_.size() >= kBlock) flush();
  }
  void flush() {
    if (!held_.empty()) out_(held_);
    held_.clear();
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;  // bounds what is held
  const TextSink& out_;
  std::string held_;
};

std::vector<std::string> countCells(const Counts& c) {
  return {std::to_string(c.notes),  std::to_string(c.rests), std::to_string(c.empty),
          std::to_string(c.chords), std::to_string(c.tags),  std::to_string(c.bars)};
}

// Writes numerator and denominator as a pair of integers, 3/4 as [3,4], so that a reader of the
// JSON gets the exact value and not a rounded decimal.
void jsonFraction(std::string& out, Fraction f) {
  out += '[';
  out += std::to_string(f.num());
  out += ',';
  out += std::to_string(f.den());
  out += ']';
}

// Starts without a comma, unlike jsonRange, which brings its own. The caller puts the separator
// before the counts and may append the range at any point after a first member.
void jsonCounts(std::string& out, const Counts& c) {
  out += "\"notes\":" + std::to_string(c.notes);
  out += ",\"rests\":" + std::to_string(c.rests);
  out += ",\"empty\":" + std::to_string(c.empty);
  out += ",\"chords\":" + std::to_string(c.chords);
  out += ",\"tags\":" + std::to_string(c.tags);
  out += ",\"bars\":" + std::to_string(c.bars);
}

void jsonRange(std::string& out, const std::optional<PitchRange>& r) {
  out += ",\"range\":";
  // The member is present even without a sounding note, with null as its value, so the set of keys
  // in the object does not vary.
  if (!r) {
    out += "null";
    return;
  }
  out += "{\"lowest\":" + std::to_string(r->lowest) + ",\"lowest_name\":\"" + key_name(r->lowest) +
         "\",\"highest\":" + std::to_string(r->highest) + ",\"highest_name\":\"" +
         key_name(r->highest) + "\"}";
}

}  // namespace

const char* result_name(tav::result r) noexcept {
  switch (r) {
    case tav::result::not_opened: return "not_opened";
    case tav::result::ok: return "ok";
    case tav::result::syntax_error: return "syntax_error";
    case tav::result::too_deep: return "too_deep";
    case tav::result::token_too_long: return "token_too_long";
    case tav::result::out_of_memory: return "out_of_memory";
    case tav::result::stopped: return "stopped";
    case tav::result::busy: return "busy";
    case tav::result::invalid_argument: return "invalid_argument";
    case tav::result::read_error: return "read_error";
  }
  // Reached for a value that matches none of the cases above. In the JSON the number stands beside
  // this name, so such a value can still be told apart.
  return "unknown";
}

const char* error_code_name(tav::error_code c) noexcept {
  switch (c) {
    case tav::error_code::not_opened: return "not_opened";
    case tav::error_code::unknown_character: return "unknown_character";
    case tav::error_code::comment_marker: return "comment_marker";
    case tav::error_code::unknown_note_name: return "unknown_note_name";
    case tav::error_code::syntax: return "syntax";
    case tav::error_code::stack_overflow: return "stack_overflow";
    case tav::error_code::token_too_long: return "token_too_long";
    case tav::error_code::out_of_memory: return "out_of_memory";
    case tav::error_code::read: return "read";
  }
  return "unknown";
}

void Counts::add(const Counts& o) {
  notes += o.notes;
  rests += o.rests;
  empty += o.empty;
  chords += o.chords;
  tags += o.tags;
  bars += o.bars;
  // An empty range in o leaves this one as it was; otherwise both ends of o are taken in at once.
  if (o.range) widen(range, o.range->lowest, o.range->highest);
}

Stats compute_stats(const Document& doc) {
  Stats st;
  st.has_result = doc.has_result;
  st.result = doc.result;
  for (const Sequence& s : doc.sequences) {
    SequenceStats q;
    // A note that is neither rest, empty nor sounding is left out of the counts, though its end
    // can still lengthen the sequence.
    for (const Note& n : s.notes) {
      if (n.pitch_class == TAV_PC_REST) ++q.counts.rests;
      else if (n.pitch_class == TAV_PC_EMPTY) ++q.counts.empty;
      else if (n.sounding()) {
        ++q.counts.notes;
        widen(q.counts.range, n.key(), n.key());
      }
      // A length of zero still counts, so the sequence reaches at least that note's position. A
      // negative length is skipped and cannot move the end.
      if (n.length.sign() >= 0) q.length = max(q.length, n.end);
    }
    for (const Chord& c : s.chords) {
      ++q.counts.chords;
      // The chord's own end is considered besides those of the notes, so a chord without notes
      // also takes part in the length.
      q.length = max(q.length, c.end);
    }
    q.counts.tags = s.tags.size();
    q.counts.bars = s.bars.size();
    for (const Tag& t : s.tags) ++st.tags[t.name];
    st.counts.add(q.counts);
    // Sequences run side by side, so the document is as long as its longest sequence: lengths 3/1
    // and 5/2 give 3/1. Between files, total adds the lengths instead.
    st.length = max(st.length, q.length);
    st.sequences.push_back(q);
  }
  st.sequence_count = st.sequences.size();
  for (const Error& e : doc.errors) ++st.errors[e.code];
  st.error_count = doc.errors.size();
  return st;
}

Stats total(const std::vector<Stats>& files) {
  Stats t;
  // Set to zero because the loop adds f.files from each entry; whatever a fresh Stats holds there
  // would otherwise be counted too.
  t.files = 0;
  for (const Stats& f : files) {
    t.counts.add(f.counts);
    t.length += f.length;
    for (const auto& [name, n] : f.tags) t.tags[name] += n;
    for (const auto& [code, n] : f.errors) t.errors[code] += n;
    t.error_count += f.error_count;
    t.files += f.files;
    // Once the total holds a result other than ok, later files cannot change it, so a failure is
    // not hidden by an ok after it. Files without a result are passed over here, but their counts
    // are still added.
    if (f.has_result && !(t.has_result && t.result != tav::result::ok)) {
      t.has_result = true;
      if (t.result == tav::result::ok) t.result = f.result;
    }
    // The per-sequence statistics are not gathered into the total; just their number is.
    t.sequence_count += f.sequence_count;
  }
  return t;
}

namespace {

// Widths of a sequence's row (its name, then sequenceCells), worked out without making them (all
// but the name are ASCII, one character a byte).
std::size_t digits(uint64_t v) {
  // Starts at 1 because 0 is written with one digit. 1234 is divided three times and gives 4.
  std::size_t n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}
std::size_t signedDigits(int64_t v) {
  // The value is negated as unsigned, since the lowest int64_t has no positive counterpart and
  // negating it directly would overflow. It comes out as 2^63, 19 digits, and 20 characters with
  // the sign.
  return v < 0 ? 1 + digits(0 - static_cast<uint64_t>(v)) : digits(static_cast<uint64_t>(v));
}
std::size_t fractionWidth(Fraction f) {
  // A denominator of 1 counts as not written, so 3/1 takes one character and 3/4 takes three. This
  // has to agree with the text of Fraction::str that sequenceCells puts in the column.
  return signedDigits(f.num()) + (f.den() == 1 ? 0 : 1 + signedDigits(f.den()));
}
std::size_t keyNameWidth(int64_t key) {  // as key_name writes it
  int64_t octave = key / 12, pc = key % 12;
  // Division in C++ truncates towards zero, so a negative key needs a step to the octave below:
  // key -1 gives octave 0 and pc -1, corrected to octave -1 and pc 11. The octave written is then
  // -5, two characters.
  if (pc < 0) {
    pc += 12;
    --octave;
  }
  return std::char_traits<char>::length(pitch_class_name(static_cast<int>(pc))) +
         signedDigits(octave - 4);
}
// The order must be that of the table's headings: the file name, then the cells of sequenceCells.
// Each width must match the text written later, because writeRow subtracts the cell's size from
// the column's width.
void sequenceWidths(std::size_t nameWidth, uint64_t i, const SequenceStats& q,
                    std::vector<std::size_t>& w) {
  const Counts& c = q.counts;
  w = {nameWidth,        digits(i + 1),  digits(c.notes), digits(c.rests),        digits(c.empty),
       digits(c.chords), digits(c.tags), digits(c.bars),  fractionWidth(q.length)};
  if (c.range) {
    w.push_back(keyNameWidth(c.range->lowest) + 2 + keyNameWidth(c.range->highest));
    w.push_back(signedDigits(c.range->lowest) + 2 + signedDigits(c.range->highest));
  } else {
    // One character for the "-" that stands for a missing range, in both the names and the keys
    // column.
    w.push_back(1);
    w.push_back(1);
  }
}

// A sequence's cells after the file's name: its number, counts, length and range.
constexpr std::size_t kSequenceCells = 10;
// Fills an array that the caller reuses from row to row. The index i counts from 0 within the
// file, while the number shown counts from 1.
void sequenceCells(uint64_t i, const SequenceStats& q, std::string (&r)[kSequenceCells]) {
  const Counts& c = q.counts;
  r[0] = std::to_string(i + 1);
  r[1] = std::to_string(c.notes);
  r[2] = std::to_string(c.rests);
  r[3] = std::to_string(c.empty);
  r[4] = std::to_string(c.chords);
  r[5] = std::to_string(c.tags);
  r[6] = std::to_string(c.bars);
  r[7] = q.length.str();
  r[8] = rangeNames(c.range);
  r[9] = rangeKeys(c.range);
}

// Calls f(file, index in the file, statistics) for every sequence of the log, each file
// taking the next rows[file] entries.
template <class F>
void eachSequence(const std::vector<NamedStats>& files, const std::vector<uint64_t>& rows,
                  const SequenceLog& log, F&& f) {
  std::size_t file = 0;
  uint64_t index = 0;
  log.for_each([&](const SequenceStats& q) {
    // A loop and not a single step, so that files without sequences are passed over. With rows 2,
    // 0, 1 the third entry finds index 2 at file 0, moves to file 1 with index 0, which has no
    // rows, and lands on file 2.
    while (file < files.size() && index >= rows[file]) {
      ++file;
      index = 0;
    }
    if (file == files.size()) return;  // more than the files claim
    f(files[file], index++, q);
  });
}

void writeTable(const std::vector<NamedStats>& files, const std::vector<uint64_t>& rows,
                const SequenceLog& log, const TextSink& sink) {
  Chunked chunked(sink);
  std::string& out = chunked.text();
  std::vector<Stats> all;
  for (const NamedStats& f : files) {
    all.push_back(f.stats);
    // The sums need the counts, not the sequences, so the copies are dropped at once; with many
    // files they would otherwise stay in memory until the table is done.
    all.back().sequences.clear();
  }
  Stats sum = total(all);
  bool several = files.size() > 1;

  // One letter for each of the 13 headings below. Cells beyond the last letter would be left out
  // without notice, so a new column needs its letter here as well.
  Table main("llrrrrrrrrrll");
  main.row({"file", "result", "sequences", "notes", "rests", "empty", "chords", "tags", "bars",
            "errors", "length", "range", "keys"});
  auto fileRow = [&](const std::string& name, const Stats& s, const std::string& result) {
    std::vector<std::string> r{name, result, std::to_string(s.sequence_count)};
    for (auto& c : countCells(s.counts)) r.push_back(c);
    r.push_back(std::to_string(s.error_count));
    r.push_back(s.length.str());
    r.push_back(rangeNames(s.counts.range));
    r.push_back(rangeKeys(s.counts.range));
    main.row(r);
  };
  for (const NamedStats& f : files)
    fileRow(f.name, f.stats, f.stats.has_result ? result_name(f.stats.result) : "-");
  if (several) fileRow("total", sum, std::to_string(sum.files) + " files");
  main.write(out);

  // The sequences: measured in one pass over the log, written in a second.
  Table seqs("lrrrrrrrrll");
  seqs.widen({"file", "sequence", "notes", "rests", "empty", "chords", "tags", "bars", "length",
              "range", "keys"});
  bool anySequence = false;
  std::vector<std::size_t> nameWidths, w;
  for (const NamedStats& f : files) nameWidths.push_back(text::xml_text_chars(f.name));
  eachSequence(files, rows, log, [&](const NamedStats& f, uint64_t i, const SequenceStats& q) {
    // eachSequence passes a reference to an element of files itself, so the difference of
    // addresses is the file's index. This would break if it passed a copy.
    sequenceWidths(nameWidths[static_cast<std::size_t>(&f - files.data())], i, q, w);
    seqs.widenTo(w);
    anySequence = true;
  });
  // Without a sequence in the log the second table is left out whole, blank line and headings
  // included.
  if (anySequence) {
    out += '\n';
    seqs.writeRow({"file", "sequence", "notes", "rests", "empty", "chords", "tags", "bars",
                   "length", "range", "keys"},
                  out);
    // Names are made printable once per file rather than once per row. Their widths were counted
    // on the raw names, which works because safe puts out one character for each one that
    // xml_text_chars counts.
    std::vector<std::string> safeNames;
    for (const NamedStats& f : files) safeNames.push_back(Table::safe(f.name));
    std::string cells[kSequenceCells];
    eachSequence(files, rows, log, [&](const NamedStats& f, uint64_t i, const SequenceStats& q) {
      std::size_t k = static_cast<std::size_t>(&f - files.data());
      sequenceCells(i, q, cells);
      seqs.writeRow(safeNames[k], nameWidths[k], cells, kSequenceCells, out);
      // Keeps memory bounded for a long log: rows leave in blocks, while the column widths are
      // already fixed by the first pass.
      chunked.maybeFlush();
    });
  }

  // Tags and errors by name: a column per file, and a total column for several files.
  auto byName = [&](const char* title, auto pick, auto label) {
    // The keys come from the sum, which holds the union over all files, so a name found in just
    // one file still gets a row. When there are none, the table is not written.
    const auto& keys = pick(sum);
    if (keys.empty()) return;
    // A left-aligned name column, then a number column per file: two files give "lrrr" with the
    // total, a single file gives "lr".
    std::string align = "l" + std::string(files.size() + (several ? 1 : 0), 'r');
    Table t(align);
    std::vector<std::string> head{title};
    for (const NamedStats& f : files) head.push_back(several ? f.name : "count");
    if (several) head.push_back("total");
    t.row(head);
    for (const auto& [key, n] : keys) {
      std::vector<std::string> r{label(key)};
      for (const NamedStats& f : files) {
        const auto& m = pick(f.stats);
        auto it = m.find(key);
        // A file that lacks the key shows 0. The lookup uses find because the map is const and
        // must not gain an entry.
        r.push_back(std::to_string(it == m.end() ? 0 : it->second));
      }
      if (several) r.push_back(std::to_string(n));
      t.row(r);
    }
    out += '\n';
    t.write(out);
    chunked.maybeFlush();
  };
  byName(
      "tag", [](const Stats& s) -> const auto& { return s.tags; },
      [](const std::string& k) { return k; });
  byName(
      "error", [](const Stats& s) -> const auto& { return s.errors; },
      [](tav::error_code k) { return std::string(error_code_name(k)); });
  // Hands over the last, partly filled block; Chunked does not do so when it is destroyed.
  chunked.flush();
}

void writeJson(const NamedStats& file, const SequenceLog& log, const TextSink& sink) {
  Chunked chunked(sink);
  std::string& out = chunked.text();
  const Stats& s = file.stats;
  out = "{\"file\":";
  text::append_json_string(out, file.name);
  if (s.has_result) {
    // The number is written along with its name, so a program can compare the code and a person
    // can read it. Without a result both members are null.
    out += ",\"result\":" + std::to_string(static_cast<int>(s.result));
    out += ",\"result_name\":\"";
    out += result_name(s.result);
    out += '"';
  } else {
    out += ",\"result\":null,\"result_name\":null";
  }
  // This count comes from the file's statistics, while the array sequence_stats below is filled
  // from the log. The caller has to supply a log that belongs to this file.
  out += ",\"sequences\":" + std::to_string(s.sequence_count) + ',';
  jsonCounts(out, s.counts);
  out += ",\"length\":";
  jsonFraction(out, s.length);
  jsonRange(out, s.counts.range);
  out += ",\"tag_counts\":{";
  bool first = true;
  for (const auto& [name, n] : s.tags) {
    if (!first) out += ',';
    first = false;
    text::append_json_string(out, name);
    out += ':' + std::to_string(n);
  }
  out += "},\"errors\":" + std::to_string(s.error_count) + ",\"error_counts\":{";
  first = true;
  for (const auto& [code, n] : s.errors) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += error_code_name(code);
    out += "\":" + std::to_string(n);
  }
  out += "},\"sequence_stats\":[";
  first = true;
  log.for_each([&](const SequenceStats& q) {
    if (!first) out += ',';
    first = false;
    out += "{\"length\":";
    jsonFraction(out, q.length);
    out += ',';
    jsonCounts(out, q.counts);
    jsonRange(out, q.counts.range);
    out += '}';
    // Placed inside the loop because the array is the part that grows with the document's
    // sequences; the text before it is held until the first check here or the final flush.
    chunked.maybeFlush();
  });
  out += "]}\n";
  chunked.flush();
}

MemorySequenceLog logOf(const std::vector<SequenceStats>& list) {
  MemorySequenceLog log;
  for (const SequenceStats& q : list) log.add(q);
  return log;
}

}  // namespace

std::string stats_table(const std::vector<NamedStats>& files) {
  MemorySequenceLog log;
  std::vector<uint64_t> rows;
  for (const NamedStats& f : files) {
    for (const SequenceStats& q : f.stats.sequences) log.add(q);
    // Uses the size of the list just copied into the log, not sequence_count, so rows and log
    // agree even for statistics whose sequences went elsewhere.
    rows.push_back(f.stats.sequences.size());
  }
  std::string out;
  writeTable(files, rows, log, [&](std::string_view t) { out += t; });
  return out;
}

std::string stats_json(const NamedStats& file) {
  std::string out;
  // The log made by logOf is a temporary, which lives until writeJson has returned; that is long
  // enough, as writeJson keeps nothing of it.
  writeJson(file, logOf(file.stats.sequences), [&](std::string_view t) { out += t; });
  return out;
}

// The log must hold the sequences in the order of files, sequence_count entries for each file in
// turn. Nothing in an entry names its file, so a wrong count would credit the following rows to
// the wrong one.
void write_stats_table(const std::vector<NamedStats>& files, const SequenceLog& sequences,
                       const TextSink& out) {
  std::vector<uint64_t> rows;
  for (const NamedStats& f : files) rows.push_back(f.stats.sequence_count);
  writeTable(files, rows, sequences, out);
}

void write_stats_json(const NamedStats& file, const SequenceLog& sequences, const TextSink& out) {
  writeJson(file, sequences, out);
}

// --- The counter -------------------------------------------------------------------------------

void StatsCounter::ensureSequence() {
  // A note, chord or tag that comes outside a sequence begins one of its own, by the same path as
  // a real sequence_begin, so the previous one is closed first.
  if (!inSequence_) (*this)(tav::sequence_begin{});
}

void StatsCounter::closeSequence() {
  // counting_ stays true after sequence_end, until the next sequence or finish. It tells that seq_
  // still has to be added, and clearing it keeps a sequence from being added twice.
  if (!counting_) return;
  // Must come before seq_.length is read: until then the latest end may exist only as the terms
  // held by laterEnd.
  foldEnd();
  stats_.counts.add(seq_.counts);
  stats_.length = max(stats_.length, seq_.length);
  ++stats_.sequence_count;
  // With a log the sequences go there and stats_ keeps just their number, so memory does not grow
  // with them here.
  if (log_) log_->add(seq_);
  else stats_.sequences.push_back(seq_);
  counting_ = false;
}

void StatsCounter::operator()(const tav::sequence_begin&) {
  closeSequence();
  seq_ = SequenceStats();
  // A denominator of 0 means that no end is held, for laterEnd as well as foldEnd.
  endDen_ = 0;
  counting_ = inSequence_ = true;
  inChord_ = false;
  open_.clear();
}

void StatsCounter::operator()(const tav::sequence_end&) {
  if (!inSequence_) return;
  // The sequence is not added yet; closeSequence does that later. Tags still open are forgotten,
  // so a \bar without its end counts among the tags but not among the bars.
  inSequence_ = inChord_ = false;
  open_.clear();
}

void StatsCounter::operator()(const tav::note& n) {
  ensureSequence();
  Counts& c = seq_.counts;
  if (n.pitch_class == TAV_PC_REST) {
    ++c.rests;
  } else if (n.pitch_class == TAV_PC_EMPTY) {
    ++c.empty;
  } else if (n.pitch_class >= 0) {
    ++c.notes;
    // The same scale as keyNameWidth, with octave 0 starting at key 48. Pitch class 4 with
    // accidentals -1 in octave 1 gives 12 * 5 + 4 - 1 = 63.
    int64_t key = 12 * (int64_t{n.octave} + 4) + n.pitch_class + n.accidentals;
    widen(c.range, key, key);
  }
  // Most notes repeat the duration of the one before.
  if (n.duration.num != lastWritten_.num || n.duration.den != lastWritten_.den ||
      n.dots != lastDots_) {
    // The written terms are compared, not their values, so 2/8 after 1/4 is worked out anew. That
    // costs time but gives the same length.
    lastWritten_ = n.duration;
    lastDots_ = n.dots;
    lastLength_ = effective_length(n.duration, n.dots);
  }
  const Fraction length = lastLength_;
  if (length.sign() >= 0) laterEnd(n.position, length);
  // Inside a chord a note also counts from the chord's start, whatever position it carries.
  // Lengths of zero or less leave the chord's end alone.
  if (inChord_ && length > Fraction()) {
    chordEnd_ = max(chordEnd_, Fraction::add(chordStart_, length));
    seq_.length = max(seq_.length, chordEnd_);
  }
}

// The sequence's length becomes position + length when that is later. Small terms are compared
// exactly without a reduction and the latest end is kept as its unreduced terms (folded into
// the length by foldEnd): the notes of a sequence mostly end later and later, and the one
// reduction at the sequence's end gives what Fraction::add of the latest would have given.
void StatsCounter::laterEnd(tav_frac position, Fraction length) noexcept {
  constexpr int64_t kSmall = int64_t{1} << 31;  // products below 2^62, their sum below 2^63
  if (position.den > 0 && length.num() > -kSmall && length.num() < kSmall &&
      length.den() < kSmall) {
    // The end as an unreduced fraction: position 3/4 and length 1/4 give n = 3 * 4 + 1 * 4 = 16
    // and d = 4 * 4 = 16.
    int64_t n = int64_t{position.num} * length.den() + length.num() * position.den;
    int64_t d = int64_t{position.den} * length.den();
    using Wide = __int128;  // the cross products of terms below 2^63
    // Cross multiplication compares n/d with the held end and is valid because both denominators
    // are positive. For 16/16 against a held 3/4, 16 * 4 = 64 exceeds 3 * 16 = 48, so the new end
    // is kept.
    if (endDen_ == 0 || Wide{n} * endDen_ > Wide{endNum_} * d) {
      endNum_ = n;
      endDen_ = d;
    }
    return;
  }
  // Large terms, or a position whose denominator is not positive, go through Fraction straight
  // into the length. An end held in endNum_ and endDen_ is left there and joined by foldEnd; since
  // both use max, the order does not matter.
  seq_.length = max(seq_.length, Fraction::add(Fraction::of(position), length));
}

void StatsCounter::foldEnd() noexcept {
  if (endDen_ == 0) return;
  seq_.length = max(seq_.length, Fraction::of(endNum_, endDen_));
  endDen_ = 0;
}

void StatsCounter::operator()(const tav::chord_begin& b) {
  ensureSequence();
  ++seq_.counts.chords;
  inChord_ = true;
  // The end starts out equal to the start, so a chord without notes of positive length still
  // carries the sequence as far as its own position.
  chordStart_ = chordEnd_ = Fraction::of(b.position);
  seq_.length = max(seq_.length, chordEnd_);
}

void StatsCounter::operator()(const tav::chord_end&) {
  ensureSequence();
  inChord_ = false;
}

void StatsCounter::operator()(const tav::tag_start& t) {
  ensureSequence();
  ++seq_.counts.tags;
  // The last names seen, by length and last byte, before the search of the map.
  Recent& r = recent_[(t.name.size() + (t.name.empty() ? 0 : t.name.back())) % kRecent];
  if (r.count == nullptr || r.name != t.name) {
    auto it = tags_.find(t.name);
    if (it == tags_.end()) it = tags_.emplace(std::string(t.name), 0).first;
    r.name = it->first;
    // Points at the count inside tags_, so the entry must stay in place as long as the slot is
    // used. That is why finish resets recent_ right after clearing tags_.
    r.count = &it->second;
  }
  ++*r.count;
  open_.push_back(OpenTag{t.tagno, t.name == "\\bar"});
}

void StatsCounter::operator()(const tav::tag_end& e) {
  if (!inSequence_) return;
  // Searches from the newest tag back and matches by tagno, so when a number is open twice the
  // later one ends first. Just that entry is removed, which lets tags overlap without nesting. An
  // end that matches no open tag changes nothing.
  for (std::size_t k = open_.size(); k-- > 0;) {
    if (open_[k].tagno != e.tagno) continue;
    if (open_[k].bar) ++seq_.counts.bars;
    open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
    return;
  }
}

void StatsCounter::operator()(const tav::error& e) {
  // Goes straight to the totals without ensureSequence, so an error outside a sequence does not
  // create an empty one.
  ++stats_.errors[e.code];
  ++stats_.error_count;
}

void StatsCounter::finish(tav::result r) {
  // Adds the last sequence, which no following sequence_begin has closed. The totals are
  // incomplete before this call, and the tag counts are not in stats_ at all.
  closeSequence();
  stats_.has_result = true;
  stats_.result = r;
  for (auto& [name, n] : tags_) stats_.tags.emplace(name, n);
  tags_.clear();
  for (Recent& r : recent_) r = Recent();
}

}  // namespace tav::score
