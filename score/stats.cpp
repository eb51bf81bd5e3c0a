// score/stats.cpp - counting a document, adding files up, and the table and JSON writers.
#include "stats.h"

#include <algorithm>

#include "text.h"

namespace tav::score {

namespace {

void widen(std::optional<PitchRange>& r, int64_t lowest, int64_t highest) {
  if (!r) {
    r = PitchRange{lowest, highest};
    return;
  }
  if (lowest < r->lowest) r->lowest = lowest;
  if (highest > r->highest) r->highest = highest;
}

std::string rangeNames(const std::optional<PitchRange>& r) {
  return r ? key_name(r->lowest) + ".." + key_name(r->highest) : "-";
}
std::string rangeKeys(const std::optional<PitchRange>& r) {
  return r ? std::to_string(r->lowest) + ".." + std::to_string(r->highest) : "-";
}

// --- An aligned text table: text columns to the left, numbers to the right, two spaces
// between columns, widths counted in characters.
class Table {
 public:
  // align: one letter per column, 'l' or 'r'.
  explicit Table(std::string align) : align_(std::move(align)) {}
  void row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

  void write(std::string& out) const {
    std::vector<std::size_t> width(align_.size(), 0);
    for (const auto& r : rows_)
      for (std::size_t i = 0; i < r.size() && i < width.size(); ++i)
        width[i] = std::max(width[i], text::xml_text_chars(r[i]));
    for (const auto& r : rows_) {
      std::string line;
      for (std::size_t i = 0; i < r.size() && i < width.size(); ++i) {
        std::size_t pad = width[i] - text::xml_text_chars(r[i]);
        if (i > 0) line += "  ";
        if (align_[i] == 'r') line.append(pad, ' ');
        line += safe(r[i]);
        if (align_[i] == 'l') line.append(pad, ' ');
      }
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line;
      out += '\n';
    }
  }

 private:
  // Names may hold any bytes: invalid UTF-8 and control bytes become U+FFFD, one character
  // each, as xml_text_chars counts them.
  static std::string safe(const std::string& s) {
    std::string r;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    for (std::size_t i = 0; i < s.size();) {
      uint32_t cp = 0;
      std::size_t len = text::utf8_length(p + i, s.size() - i, &cp);
      if (len == 0 || cp < 0x20 || cp == 0x7F) {
        r += "\xEF\xBF\xBD";
        i += len ? len : 1;
      } else {
        r.append(s, i, len);
        i += len;
      }
    }
    return r;
  }

  std::string align_;
  std::vector<std::vector<std::string>> rows_;
};

std::vector<std::string> countCells(const Counts& c) {
  return {std::to_string(c.notes), std::to_string(c.rests), std::to_string(c.empty),
          std::to_string(c.chords), std::to_string(c.tags), std::to_string(c.bars)};
}

void jsonFraction(std::string& out, Fraction f) {
  out += '[';
  out += std::to_string(f.num());
  out += ',';
  out += std::to_string(f.den());
  out += ']';
}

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
  if (!r) {
    out += "null";
    return;
  }
  out += "{\"lowest\":" + std::to_string(r->lowest) + ",\"lowest_name\":\"" +
         key_name(r->lowest) + "\",\"highest\":" + std::to_string(r->highest) +
         ",\"highest_name\":\"" + key_name(r->highest) + "\"}";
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
  if (o.range) widen(range, o.range->lowest, o.range->highest);
}

Stats compute_stats(const Document& doc) {
  Stats st;
  st.has_result = doc.has_result;
  st.result = doc.result;
  for (const Sequence& s : doc.sequences) {
    SequenceStats q;
    for (const Note& n : s.notes) {
      if (n.pitch_class == TAV_PC_REST) ++q.counts.rests;
      else if (n.pitch_class == TAV_PC_EMPTY) ++q.counts.empty;
      else if (n.sounding()) {
        ++q.counts.notes;
        widen(q.counts.range, n.key(), n.key());
      }
      if (n.length.sign() >= 0) q.length = max(q.length, n.end);
    }
    for (const Chord& c : s.chords) {
      ++q.counts.chords;
      q.length = max(q.length, c.end);
    }
    q.counts.tags = s.tags.size();
    q.counts.bars = s.bars.size();
    for (const Tag& t : s.tags) ++st.tags[t.name];
    st.counts.add(q.counts);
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
  t.files = 0;
  for (const Stats& f : files) {
    t.counts.add(f.counts);
    t.length += f.length;
    for (const auto& [name, n] : f.tags) t.tags[name] += n;
    for (const auto& [code, n] : f.errors) t.errors[code] += n;
    t.error_count += f.error_count;
    t.files += f.files;
    if (f.has_result && !(t.has_result && t.result != tav::result::ok)) {
      t.has_result = true;
      if (t.result == tav::result::ok) t.result = f.result;
    }
    t.sequence_count += f.sequence_count;
  }
  return t;
}

std::string stats_table(const std::vector<NamedStats>& files) {
  std::string out;
  std::vector<Stats> all;
  for (const NamedStats& f : files) all.push_back(f.stats);
  Stats sum = total(all);
  bool several = files.size() > 1;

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

  Table seqs("lrrrrrrrrll");
  seqs.row({"file", "sequence", "notes", "rests", "empty", "chords", "tags", "bars", "length",
            "range", "keys"});
  bool anySequence = false;
  for (const NamedStats& f : files) {
    for (std::size_t i = 0; i < f.stats.sequences.size(); ++i) {
      const SequenceStats& q = f.stats.sequences[i];
      std::vector<std::string> r{f.name, std::to_string(i + 1)};
      for (auto& c : countCells(q.counts)) r.push_back(c);
      r.push_back(q.length.str());
      r.push_back(rangeNames(q.counts.range));
      r.push_back(rangeKeys(q.counts.range));
      seqs.row(r);
      anySequence = true;
    }
  }
  if (anySequence) {
    out += '\n';
    seqs.write(out);
  }

  // Tags and errors by name: a column per file, and a total column for several files.
  auto byName = [&](const char* title, auto pick, auto label) {
    const auto& keys = pick(sum);
    if (keys.empty()) return;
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
        r.push_back(std::to_string(it == m.end() ? 0 : it->second));
      }
      if (several) r.push_back(std::to_string(n));
      t.row(r);
    }
    out += '\n';
    t.write(out);
  };
  byName("tag", [](const Stats& s) -> const auto& { return s.tags; },
         [](const std::string& k) { return k; });
  byName("error", [](const Stats& s) -> const auto& { return s.errors; },
         [](tav::error_code k) { return std::string(error_code_name(k)); });
  return out;
}

std::string stats_json(const NamedStats& file) {
  const Stats& s = file.stats;
  std::string out = "{\"file\":";
  text::append_json_string(out, file.name);
  if (s.has_result) {
    out += ",\"result\":" + std::to_string(static_cast<int>(s.result));
    out += ",\"result_name\":\"";
    out += result_name(s.result);
    out += '"';
  } else {
    out += ",\"result\":null,\"result_name\":null";
  }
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
  for (std::size_t i = 0; i < s.sequences.size(); ++i) {
    const SequenceStats& q = s.sequences[i];
    if (i) out += ',';
    out += "{\"length\":";
    jsonFraction(out, q.length);
    out += ',';
    jsonCounts(out, q.counts);
    jsonRange(out, q.counts.range);
    out += '}';
  }
  out += "]}\n";
  return out;
}

}  // namespace tav::score
