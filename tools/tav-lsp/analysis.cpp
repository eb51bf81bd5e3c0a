// tools/tav-lsp/analysis.cpp - the reader run over a document's input for its problems, the
// note or tag at an offset and its outline; the lexer for folds and partners.
#include "analysis.h"

#include <tav/reader.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "score/document.h"
#include "score/fraction.h"
#include "score/vocabulary.h"
#include "score/warnings.h"
#include "text.h"

namespace tav::lsp {

const char* const kTokenClassNames[11] = {"note",   "accidental", "octave", "duration",
                                          "tag",    "parameter",  "number", "string",
                                          "comment", "operator",  "rest"};

namespace {

using score::Fraction;

struct ReaderDeleter {
  void operator()(tav_reader* r) const { tav_reader_destroy(r); }
};
using ReaderPtr = std::unique_ptr<tav_reader, ReaderDeleter>;

// Parses the input with the given handlers; false when no reader could be made.
bool run(std::string_view in, const tav_handlers& h, void* user, tav_result* result = nullptr) {
  ReaderPtr r(tav_reader_create());
  if (!r) return false;
  tav_reader_set_handlers(r.get(), &h, user);
  tav_result res = tav_parse_buffer(r.get(), in.data(), in.size(), TAV_MODE_ALL);
  if (result) *result = res;
  return true;
}

}  // namespace

// --- Problems ----------------------------------------------------------------------------------

namespace {

// The errors and warnings of one parse. Errors are copied out of the reader's record (its
// span, full text, related places and hint); every event goes on to the warning checker,
// which asks the reader for the span of the event at hand.
struct Collect {
  tav_reader* reader = nullptr;
  const std::atomic<bool>* interrupt = nullptr;
  bool interrupted = false;
  std::vector<Problem> errors;
  std::size_t total = 0;
  std::size_t limit = 0;
  score::WarningChecker warnings;
  std::string_view in;
  explicit Collect(std::string_view input)
      : warnings([this] {
          tav_span s = tav_reader_span(reader);
          return score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length),
                             s.line, s.column};
        }),
        in(input) {}
};

Span span_of(const tav_span& s) {
  return Span{static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.length)};
}

// The first quoted text of a hint ("did you mean 'd'?", "write a flat as 'e&': ..."), the
// spelling it suggests.
std::string quoted(const char* hint) {
  if (!hint) return {};
  const char* a = std::strchr(hint, '\'');
  const char* b = a ? std::strchr(a + 1, '\'') : nullptr;
  return b ? std::string(a + 1, b) : std::string();
}

int on_error(void* user, const tav_error* e) {
  auto* c = static_cast<Collect*>(user);
  Problem p;
  p.code = tav_error_code_name(e->code);
  p.message = e->message;
  p.span = Span{static_cast<std::size_t>(e->offset), 0};
  if (TAV_ERROR_HAS(e, hint)) {
    p.span = span_of(e->span);
    if (e->text && *e->text) p.message = e->text;
    if (e->hint) p.message += std::string("\n") + e->hint;
    for (std::size_t i = 0; i < e->related_count; ++i)
      p.related.push_back({span_of(e->related[i].span), e->related[i].message});
    // The spelling a hint suggests, as a quick fix: for an unknown note name any, for an
    // unknown character a lower-case letter.
    std::string fix = quoted(e->hint);
    bool note_like = !fix.empty() && fix.find_first_not_of("abcdefghijklmnopqrstuvwxyz_#&") ==
                                         std::string::npos;
    if (note_like && (e->code == TAV_ERR_UNKNOWN_NOTE_NAME ||
                      (e->code == TAV_ERR_UNKNOWN_CHARACTER && fix.size() == 1)))
      p.fixes.push_back({"Write '" + fix + "'", p.span, fix});
  }
  // The other bytes of one unknown character are the same problem.
  if (!c->errors.empty() && e->code == TAV_ERR_UNKNOWN_CHARACTER &&
      c->errors.back().code == p.code && p.span.offset < c->errors.back().span.end())
    return TAV_CONTINUE;
  if (e->code == TAV_ERR_UNKNOWN_CHARACTER && p.span.length <= 1) {
    auto* b = reinterpret_cast<const unsigned char*>(c->in.data());
    std::size_t at = std::min(p.span.offset, c->in.size());
    p.span.length = char_length(b + at, c->in.size() - at);
  }
  ++c->total;
  if (c->errors.size() < c->limit) c->errors.push_back(std::move(p));
  return TAV_CONTINUE;
}

// Every event goes to the warning checker; a set interrupt flag stops the parse there.
Collect* co(void* u) { return static_cast<Collect*>(u); }
int go_on(void* u) {
  Collect* c = co(u);
  if (c->interrupt && c->interrupt->load(std::memory_order_relaxed)) {
    c->interrupted = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}
int w_sequence_begin(void* u) { co(u)->warnings(tav::sequence_begin{}); return go_on(u); }
int w_sequence_end(void* u) { co(u)->warnings(tav::sequence_end{}); return go_on(u); }
int w_note(void* u, const tav_note* n) { co(u)->warnings(*n); return go_on(u); }
int w_chord_begin(void* u, tav_frac p) {
  co(u)->warnings(tav::chord_begin{p});
  return go_on(u);
}
int w_chord_end(void* u, const tav_chord* c) { co(u)->warnings(*c); return go_on(u); }
int w_tag_start(void* u, const tav_tag* t) {
  co(u)->warnings(tav::tag_start{t->name, t->number, t->tagno, t->position});
  return go_on(u);
}
int w_tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  co(u)->warnings(tav::tag_add{tagno, args, nargs});
  return go_on(u);
}
int w_tag_end(void* u, const tav_tag_end* e) { co(u)->warnings(*e); return go_on(u); }

// A warning as a problem; a misspelt tag gets the known name as its fix.
Problem warning_problem(std::string_view in, const score::Warning& w) {
  Problem p;
  p.severity = Severity::warning;
  p.code = w.code;
  p.message = w.message;
  if (!w.hint.empty()) p.message += "\n" + w.hint;
  p.span = Span{static_cast<std::size_t>(w.span.offset), static_cast<std::size_t>(w.span.length)};
  if (p.code == "unknown-tag" && p.span.offset < in.size()) {
    std::size_t q = p.span.offset + 1;
    while (q < in.size() && lexdetail::is_word(static_cast<unsigned char>(in[q]))) ++q;
    std::string_view name = in.substr(p.span.offset, q - p.span.offset);
    if (const score::TagInfo* near = score::near_tag(name))
      p.fixes.push_back({std::string("Write ") + near->name,
                         Span{p.span.offset, name.size()}, near->name});
  }
  return p;
}

}  // namespace

std::vector<Problem> diagnose(std::string_view in, std::size_t limit, std::size_t* total,
                              Checks checks, bool* finished) {
  Collect c(in);
  c.limit = limit;
  c.interrupt = checks.interrupt;
  if (finished) *finished = true;
  tav_handlers h = TAV_HANDLERS_INIT;
  h.error = on_error;
  if (checks.warnings) {
    h.sequence_begin = w_sequence_begin;
    h.sequence_end = w_sequence_end;
    h.note = w_note;
    h.chord_begin = w_chord_begin;
    h.chord_end = w_chord_end;
    h.tag_start = w_tag_start;
    h.tag_add = w_tag_add;
    h.tag_end = w_tag_end;
  }
  ReaderPtr r(tav_reader_create());
  if (!r) {
    if (total) *total = 1;
    Problem p;
    p.code = "out_of_memory";
    p.message = "no memory left for a reader";
    return {p};
  }
  c.reader = r.get();
  tav_reader_set_handlers(r.get(), &h, &c);
  tav_parse_buffer(r.get(), in.data(), in.size(), TAV_MODE_ALL);
  if (c.interrupted) {
    if (finished) *finished = false;
    return {};
  }
  if (checks.warnings) c.warnings.finish();
  std::vector<Problem> out = std::move(c.errors);
  std::size_t all = c.total + c.warnings.warnings().size() + c.warnings.dropped();
  for (const score::Warning& w : c.warnings.warnings()) {
    if (out.size() >= limit) break;
    out.push_back(warning_problem(in, w));
  }
  std::stable_sort(out.begin(), out.end(), [](const Problem& a, const Problem& b) {
    return a.span.offset < b.span.offset;
  });
  if (total) *total = all;
  return out;
}

// --- What stands at an offset ------------------------------------------------------------------

namespace {

// Whether the token at an offset belongs to a note or a tag, and for a tag its number: the
// reader numbers the k-th tag k. The note is then found by the reader's spans.
struct Owner {
  enum Kind { nothing, note, tag } kind = nothing;
  std::size_t index = 0;  // the note's count from 1 (unused), or the tag's number
  Span span;              // the token's span
  Span name;              // the note's or tag's name
};

bool is_note_part(const Token& t, char c) {
  switch (t.kind) {
    case Tok::punct: return std::strchr("#&+-*/.", c) != nullptr;
    case Tok::number:
    case Tok::abs_duration:
    case Tok::real: return true;
    default: return false;
  }
}

Owner owner_at(std::string_view in, std::size_t at) {
  Owner o;
  std::size_t notes = 0, tags = 0;
  bool in_note = false, in_tag = false, in_args = false;
  std::size_t waiting = 0;                 // a tag whose range may open next
  Span last_note{}, last_tag{};
  std::vector<std::pair<std::size_t, Span>> ranges;  // open ranges: their tag, its name
  std::size_t args_owner_note = 0;
  lex(in, [&](const Token& t) {
    if (t.offset > at) return false;
    char c = in[t.offset];
    Owner here;
    switch (t.kind) {
      case Tok::note_name:
        ++notes;
        last_note = Span{t.offset, t.length};
        in_note = true;
        in_tag = false;
        waiting = 0;
        here = {Owner::note, notes, {}, last_note};
        break;
      case Tok::tag_name:
        ++tags;
        last_tag = Span{t.offset, t.length};
        in_tag = true;
        in_note = false;
        waiting = tags;
        here = {Owner::tag, tags, {}, last_tag};
        break;
      case Tok::args_open:
        in_args = true;
        args_owner_note = in_note ? notes : 0;
        if (in_tag) here = {Owner::tag, tags, {}, last_tag};
        else if (in_note) here = {Owner::note, notes, {}, last_note};
        break;
      case Tok::args_close:
        in_args = false;
        if (in_tag) here = {Owner::tag, tags, {}, last_tag};
        else if (args_owner_note) here = {Owner::note, args_owner_note, {}, last_note};
        break;
      case Tok::block_comment:
      case Tok::line_comment:
        break;
      default:
        if (in_args) {
          if (in_tag) here = {Owner::tag, tags, {}, last_tag};
          else if (args_owner_note) here = {Owner::note, args_owner_note, {}, last_note};
        } else if (t.kind == Tok::punct && c == '(') {
          ranges.push_back({waiting, last_tag});
          waiting = 0;
          in_note = in_tag = false;
        } else if (t.kind == Tok::punct && c == ')') {
          if (!ranges.empty()) {
            if (ranges.back().first)
              here = {Owner::tag, ranges.back().first, {}, ranges.back().second};
            ranges.pop_back();
          }
          in_note = in_tag = false;
          waiting = 0;
        } else if (in_note && is_note_part(t, c)) {
          here = {Owner::note, notes, {}, last_note};
        } else if (in_tag && ((t.kind == Tok::punct && c == ':') || t.kind == Tok::number)) {
          here = {Owner::tag, tags, {}, last_tag};
        } else {
          in_note = in_tag = false;
          waiting = 0;
        }
        break;
    }
    if (at < t.end() || (at == t.end() && here.kind != Owner::nothing)) {
      o = here;
      o.span = Span{t.offset, t.length};
      if (at < t.end()) return false;
    }
    return true;
  });
  return o;
}

std::string frac_text(Fraction f) { return f.str(); }

// The names the guide gives the pitch classes, with accidentals written after them.
std::string note_text(const tav_note& n) {
  if (n.pitch_class == TAV_PC_REST) return "rest";
  if (n.pitch_class == TAV_PC_EMPTY) return "empty";
  std::string s = score::pitch_class_name(n.pitch_class);
  for (int i = 0; i < n.accidentals; ++i) s += '#';
  for (int i = 0; i > n.accidentals; --i) s += '&';
  return s;
}

// A meter change of the sequence: where it starts and its bar.
struct MeterAt {
  Fraction position;
  score::Meter meter;
};

// Bar and beat of a position under the meters in force (4/4 before the first): each meter
// starts a new bar where it stands.
std::string bar_and_beat(Fraction pos, const std::vector<MeterAt>& meters) {
  score::Meter cur;
  Fraction from;
  int64_t bar = 1;
  bool assumed = true;
  for (const MeterAt& m : meters) {
    if (Fraction::compare(m.position, pos) > 0) break;
    Fraction len = Fraction::of(cur.num, cur.den);
    Fraction bars = (m.position - from) / len;
    int64_t whole = bars.floor();
    bar += whole + (bars.is_integer() ? 0 : 1);
    from = m.position;
    cur = m.meter;
    assumed = false;
  }
  Fraction len = Fraction::of(cur.num, cur.den);
  int64_t in_bars = ((pos - from) / len).floor();
  Fraction bar_start = from + Fraction(in_bars) * len;
  Fraction beat = (pos - bar_start) * Fraction(cur.den) + Fraction(1);
  std::string s = "bar " + std::to_string(bar + in_bars) + ", beat " + beat.str() + " in " +
                  std::to_string(cur.num) + "/" + std::to_string(cur.den);
  if (assumed) s += ", assumed: no \\meter before it";
  return s;
}

std::string arg_text(const tav_arg& a) {
  std::string s;
  if (a.name && *a.name) s = std::string(a.name) + "=";
  switch (a.type) {
    case TAV_ARG_INT: s += std::to_string(a.int_value); break;
    case TAV_ARG_FLOAT: {
      std::string v = std::to_string(a.float_value);
      while (v.size() > 1 && v.back() == '0') v.pop_back();
      if (!v.empty() && v.back() == '.') v += '0';
      s += v;
      break;
    }
    default: s += "\"" + std::string(a.string_value ? a.string_value : "") + "\""; break;
  }
  if (a.unit) s += a.unit;
  return s;
}

// The parse that looks for a note or a tag and follows a tag to its end.
struct OpenTag {
  int32_t tagno;
  std::string name;
  int32_t number;
  Fraction start;
  Span span;
  std::string args;
  score::TagValues values;
};

// The note or tag looked for: the note event whose span holds the offset (one that starts
// there before one that ends there), or the tag of the number the lexer found at the offset
// (owner_at). The reader's spans give where the tag's start and end stand.
struct Find {
  tav_reader* reader = nullptr;
  bool want_note = false;  // false when a tag is looked for
  std::size_t at = 0;      // the offset of the note looked for
  bool found = false, is_note = false, ended = false;
  bool touching = false;   // a note that ends at the offset was seen: the note, unless one
  tav_note touching_note{};  // starts there
  Span touching_span;
  tav_note note{};
  Span span;               // of the event found
  std::vector<MeterAt> meters;
  int32_t meter_tag = 0;
  Fraction meter_pos;
  std::vector<OpenTag> open;  // tags whose end has not come, inner last
  int32_t target = 0;         // the tag looked for
  OpenTag tag;
  Fraction tag_end;
  Span end_span;
};

Span here(const Find* f) {
  tav_span s = tav_reader_span(f->reader);
  return Span{static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.length)};
}

int find_sequence_begin(void* u) {
  auto* f = static_cast<Find*>(u);
  f->meters.clear();
  return TAV_CONTINUE;
}
int find_note(void* u, const tav_note* n) {
  auto* f = static_cast<Find*>(u);
  if (!f->want_note) return TAV_CONTINUE;
  Span s = here(f);
  if (s.offset > f->at) return TAV_STOP;  // notes come in the order written
  if (f->at < s.offset + s.length) {
    f->note = *n;
    f->span = s;
    f->found = f->is_note = true;
    return TAV_STOP;
  }
  if (f->at == s.offset + s.length) {
    f->touching = true;
    f->touching_note = *n;
    f->touching_span = s;
  }
  return TAV_CONTINUE;
}
int find_tag_start(void* u, const tav_tag* t) {
  auto* f = static_cast<Find*>(u);
  if (std::strcmp(t->name, "\\meter") == 0) {
    f->meter_tag = t->tagno;
    f->meter_pos = Fraction::of(t->position);
  }
  if (!f->want_note && t->tagno == f->target) {
    f->open.push_back({t->tagno, t->name, t->number, Fraction::of(t->position), here(f), {}, {}});
    f->found = true;
  }
  return TAV_CONTINUE;
}
int find_tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  auto* f = static_cast<Find*>(u);
  if (tagno == f->meter_tag) {
    score::Tag t;
    t.name = "\\meter";
    for (int16_t i = 0; i < nargs; ++i) {
      score::Arg a;
      a.type = args[i].type;
      a.name = args[i].name ? args[i].name : "";
      a.unit = args[i].unit ? args[i].unit : "";
      a.int_value = args[i].int_value;
      a.float_value = args[i].float_value;
      a.string_value = args[i].string_value ? args[i].string_value : "";
      t.args.push_back(std::move(a));
    }
    if (auto m = score::meter_of(t)) f->meters.push_back({f->meter_pos, *m});
    f->meter_tag = 0;
  }
  if (!f->open.empty() && f->open.front().tagno == tagno) {
    OpenTag& o = f->open.front();
    for (int16_t i = 0; i < nargs; ++i) {
      if (i) o.args += ", ";
      o.args += arg_text(args[i]);
    }
    if (tagno == f->target)
      o.values = score::read_args(o.name, args, static_cast<std::size_t>(nargs));
  }
  return TAV_CONTINUE;
}
int find_tag_end(void* u, const tav_tag_end* e) {
  auto* f = static_cast<Find*>(u);
  if (e->tagno != f->target || f->open.empty()) return TAV_CONTINUE;
  f->tag = std::move(f->open.front());
  f->tag_end = Fraction::of(e->position);
  f->end_span = here(f);
  f->ended = true;
  return TAV_STOP;
}

// The arguments as the vocabulary reads them: "bpm=96, unit=...".
std::string values_text(const score::TagValues& v) {
  std::string s;
  for (const score::Value& x : v.values) {
    if (!x.given || !x.info) continue;
    if (!s.empty()) s += ", ";
    s += std::string(x.info->name) + " = ";
    if (x.info->type == score::ArgType::string) {
      s += "\"" + x.text + "\"";
    } else {
      std::string n = std::to_string(x.number);
      while (n.size() > 1 && n.back() == '0') n.pop_back();
      if (!n.empty() && n.back() == '.') n.pop_back();
      s += n;
      if (!x.unit.empty()) s += " " + x.unit;
    }
  }
  return s;
}

// Runs the search for what owns the token at offset at; false when no reader could be made.
bool find_at(std::string_view in, const Owner& o, std::size_t at, Find& f) {
  tav_handlers h = TAV_HANDLERS_INIT;
  h.sequence_begin = find_sequence_begin;
  h.note = find_note;
  h.tag_start = find_tag_start;
  h.tag_add = find_tag_add;
  h.tag_end = find_tag_end;
  ReaderPtr r(tav_reader_create());
  if (!r) return false;
  f.reader = r.get();
  if (o.kind == Owner::note) f.want_note = true;
  else f.target = static_cast<int32_t>(o.index);
  f.at = at;
  tav_reader_set_handlers(r.get(), &h, &f);
  tav_parse_buffer(r.get(), in.data(), in.size(), TAV_MODE_ALL);
  f.reader = nullptr;
  if (f.want_note && !f.found && f.touching) {
    f.note = f.touching_note;
    f.span = f.touching_span;
    f.found = f.is_note = true;
  }
  return true;
}

}  // namespace

std::optional<Hover> hover(std::string_view in, std::size_t at) {
  Owner o = owner_at(in, at);
  if (o.kind == Owner::nothing) return std::nullopt;
  Find f;
  if (!find_at(in, o, at, f)) return std::nullopt;
  if (!f.found) {
    std::string_view w = in.substr(o.name.offset, o.name.length);
    return Hover{"`" + std::string(w) + "`: not read; the reader stopped at an error before it",
                 o.span};
  }
  Hover out;
  out.span = o.span;
  std::string md;
  if (f.is_note) {
    const tav_note& n = f.note;
    // The name the note's span starts with.
    std::size_t name_end = f.span.offset;
    while (name_end < in.size() &&
           (in[name_end] == '_' || (in[name_end] >= 'a' && in[name_end] <= 'z')))
      ++name_end;
    std::string_view written = in.substr(f.span.offset, name_end - f.span.offset);
    Fraction pos = Fraction::of(n.position);
    md = "**" + std::string(written) + "**: ";
    if (n.pitch_class >= 0) {
      int64_t key = std::clamp<int64_t>(
          12 * (int64_t{n.octave} + 4) + n.pitch_class + n.accidentals, 0, 127);
      md += "note " + note_text(n) + ", octave " + std::to_string(n.octave) + ", MIDI key " +
            std::to_string(key);
    } else if (n.pitch_class == TAV_PC_EMPTY) {
      md += "empty event";
    } else if (written == "_" || written == "rest") {
      md += "rest";
    } else {
      md += "unknown note name, read as a rest";
    }
    md += "\n\n";
    if (n.absolute) {
      Fraction ms = Fraction(n.duration.num);
      if (n.dots == 1) ms = ms * Fraction::of(3, 2);
      if (n.dots == 2) ms = ms * Fraction::of(7, 4);
      md += "duration " + std::to_string(n.duration.num) + " ms (absolute), effective " +
            ms.str() + " ms\n\n";
    } else {
      Fraction eff = Fraction::of(n.duration);
      if (n.dots == 1) eff = eff * Fraction::of(3, 2);
      if (n.dots == 2) eff = eff * Fraction::of(7, 4);
      md += "written duration " + std::to_string(n.duration.num) + "/" +
            std::to_string(n.duration.den) + std::string(static_cast<std::size_t>(n.dots), '.') +
            ", effective " + frac_text(eff) + " of a whole note\n\n";
    }
    md += "position " + frac_text(pos) + " of a whole note; " + bar_and_beat(pos, f.meters);
  } else {
    const OpenTag& t = f.ended ? f.tag : f.open.front();
    md = "**" + t.name + "**";
    if (t.number) md += ":" + std::to_string(t.number);
    md += " (tag " + std::to_string(t.tagno) + ")";
    if (const score::TagInfo* info = score::find_tag(t.name)) {
      const score::TagInfo& c = score::canonical(*info);
      if (info != &c) md += std::string(", another spelling of ") + c.name;
      md += std::string(": ") + c.meaning + "\n\n`" + c.signature + "` (" +
            score::form_name(c.form) + ")";
    } else if (const score::TagInfo* near = score::near_tag(t.name)) {
      md += std::string(": not a known tag; did you mean ") + near->name + "?";
    } else {
      md += ": not a known tag";
    }
    md += "\n\narguments: " + (t.args.empty() ? std::string("none") : t.args);
    std::string read = values_text(t.values);
    if (!read.empty()) md += "; read as " + read;
    for (const score::ArgProblem& p : t.values.problems) md += "\n\n" + p.message;
    if (!f.ended)
      md += "\n\nstarts at " + frac_text(t.start) + "; its end was not read";
    else if (f.end_span.offset == t.span.offset)
      md += "\n\nat " + frac_text(t.start) + " of a whole note";
    else
      md += "\n\nrange from " + frac_text(t.start) + " to " + frac_text(f.tag_end) +
            " of a whole note";
  }
  out.markdown = std::move(md);
  return out;
}

// --- Ranges, folds ------------------------------------------------------------------------------

namespace {

// Walks the brackets: calls pair(open, close, what) for every bracket closed, innermost first.
// what: '[' a sequence, '{' a segment or a chord, '(' a range (tag: its name), '<' arguments.
template <class Pair>
void brackets(std::string_view in, Pair&& pair) {
  struct Open {
    char what;
    Span at;
    Span tag;  // for a range: the name of its tag, empty when none
  };
  std::vector<Open> open;
  Span last_tag{};
  bool waiting = false;  // a tag name, then perhaps its number and arguments, came last
  bool args = false;
  lex(in, [&](const Token& t) {
    Span s{t.offset, t.length};
    char c = in[t.offset];
    auto close = [&](char what) {
      // A closer matches the innermost opener of its kind; openers of other kinds left open
      // inside it (after errors) are dropped.
      for (std::size_t i = open.size(); i-- > 0;) {
        if (open[i].what != what) continue;
        pair(open[i].at, s, what, open[i].tag);
        open.resize(i);
        return;
      }
    };
    switch (t.kind) {
      case Tok::seq_open: open.push_back({'[', s, {}}); waiting = false; break;
      case Tok::seq_close: close('['); waiting = false; break;
      case Tok::seg_open: open.push_back({'{', s, {}}); break;
      case Tok::seg_close: close('{'); break;
      case Tok::args_open: open.push_back({'<', s, {}}); args = true; break;
      case Tok::args_close: close('<'); args = false; break;
      case Tok::tag_name: last_tag = s; waiting = true; break;
      case Tok::block_comment:
      case Tok::line_comment: break;
      case Tok::punct:
        if (c == '{') open.push_back({'{', s, {}});
        else if (c == '}') close('{');
        else if (c == '(') open.push_back({'(', s, waiting ? last_tag : Span{}});
        else if (c == ')') close('(');
        if (!(waiting && c == ':')) waiting = false;
        break;
      case Tok::number:
        break;  // a tag's number keeps it waiting for its range
      default:
        if (!args) waiting = false;
        break;
    }
    return true;
  });
}

}  // namespace

namespace {
std::optional<Span> lexical_partner(std::string_view in, std::size_t at) {
  std::optional<Span> found;
  brackets(in, [&](Span, Span close, char what, Span tag) {
    if (what != '(' || tag.length == 0 || found) return;
    if (at >= tag.offset && at <= tag.end()) found = close;
    else if (at >= close.offset && at <= close.end()) found = tag;
  });
  return found;
}
}  // namespace

std::optional<Span> partner(std::string_view in, std::size_t at) {
  Owner o = owner_at(in, at);
  if (o.kind != Owner::tag) return std::nullopt;
  Find f;
  if (!find_at(in, o, at, f)) return std::nullopt;
  // After the point where the reader stopped, the brackets as written.
  if (!f.ended) return f.found ? std::nullopt : lexical_partner(in, at);
  if (f.end_span.offset == f.tag.span.offset) return std::nullopt;  // no range
  return in[o.span.offset] == ')' ? f.tag.span : f.end_span;
}

std::vector<Fold> folds(std::string_view in) {
  std::vector<Fold> out;
  brackets(in, [&](Span open, Span close, char, Span) {
    out.push_back({Span{open.offset, close.end() - open.offset}, false});
  });
  // Block comments, and runs of line comments on lines of their own.
  Span run{};
  bool in_run = false;
  std::size_t last_end = 0;
  lex(in, [&](const Token& t) {
    if (t.kind == Tok::block_comment) {
      out.push_back({Span{t.offset, t.length}, true});
    } else if (t.kind == Tok::line_comment) {
      bool adjacent = in_run && in.substr(last_end, t.offset - last_end)
                                        .find_first_not_of(" \t\n") == std::string_view::npos &&
                      std::count(in.begin() + static_cast<std::ptrdiff_t>(last_end),
                                 in.begin() + static_cast<std::ptrdiff_t>(t.offset), '\n') == 1;
      if (adjacent) {
        run.length = t.end() - run.offset;
      } else {
        if (in_run) out.push_back({run, true});
        run = Span{t.offset, t.length};
        in_run = true;
      }
      last_end = t.end();
      return true;
    }
    if (in_run) {
      out.push_back({run, true});
      in_run = false;
    }
    return true;
  });
  if (in_run) out.push_back({run, true});
  std::sort(out.begin(), out.end(),
            [](const Fold& a, const Fold& b) { return a.span.offset < b.span.offset; });
  return out;
}

// --- The outline ---------------------------------------------------------------------------------

namespace {

// The tags that structure a piece, shown in the outline, and the kind of symbol for each.
struct Structural {
  const char* name;
  SymbolKind kind;
};
constexpr Structural kStructural[] = {
    {"\\title", SymbolKind::string}, {"\\mark", SymbolKind::event},
    {"\\label", SymbolKind::event},  {"\\meter", SymbolKind::key},
    {"\\key", SymbolKind::key},
};

const Structural* structural(std::string_view name) {
  for (const Structural& s : kStructural)
    if (name == s.name) return &s;
  return nullptr;
}

struct Outline {
  std::vector<std::pair<int32_t, std::string>> args;  // tagno, arguments as read
  std::vector<int32_t> wanted;                         // structural tag numbers, in order
  std::size_t sequences_read = 0;
  bool in_wanted = false;
};

int outline_sequence(void* u) {
  ++static_cast<Outline*>(u)->sequences_read;
  return TAV_CONTINUE;
}
int outline_tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  auto* o = static_cast<Outline*>(u);
  if (!std::binary_search(o->wanted.begin(), o->wanted.end(), tagno)) return TAV_CONTINUE;
  std::string s;
  for (int16_t i = 0; i < nargs; ++i) {
    if (i) s += ", ";
    s += arg_text(args[i]);
  }
  o->args.push_back({tagno, std::move(s)});
  return TAV_CONTINUE;
}

}  // namespace

std::vector<Symbol> symbols(std::string_view in) {
  // The places from the lexer: sequences by their brackets, structural tags by their names.
  struct TagAt {
    int32_t tagno;
    Span name, whole;
    std::size_t sequence;
  };
  std::vector<std::pair<Span, Span>> seqs;  // "[" and "]" (length 0 when not closed)
  std::vector<TagAt> tags;
  Span seg_open{}, seg_close{};
  bool seg_seen = false;
  int32_t tagno = 0;
  lex(in, [&](const Token& t) {
    switch (t.kind) {
      case Tok::seg_open:
        if (!seg_seen) seg_open = Span{t.offset, t.length};
        seg_seen = true;
        break;
      case Tok::seg_close: seg_close = Span{t.offset, t.length}; break;
      case Tok::seq_open: seqs.push_back({Span{t.offset, t.length}, Span{}}); break;
      case Tok::seq_close:
        if (!seqs.empty()) seqs.back().second = Span{t.offset, t.length};
        break;
      case Tok::tag_name: {
        ++tagno;
        if (structural(in.substr(t.offset, t.length)))
          tags.push_back({tagno, Span{t.offset, t.length}, Span{t.offset, t.length},
                          seqs.empty() ? 0 : seqs.size() - 1});
        break;
      }
      case Tok::args_close:
        if (!tags.empty() && tags.back().tagno == tagno)
          tags.back().whole.length = t.end() - tags.back().whole.offset;
        break;
      default: break;
    }
    return true;
  });
  Outline o;
  for (const TagAt& t : tags) o.wanted.push_back(t.tagno);
  tav_handlers h = TAV_HANDLERS_INIT;
  h.sequence_begin = outline_sequence;
  h.tag_add = outline_tag_add;
  run(in, h, &o);

  Symbol segment;
  segment.name = "segment";
  segment.kind = SymbolKind::file;
  std::size_t seg_end = seg_close.length ? seg_close.end() : in.size();
  segment.range = Span{seg_seen ? seg_open.offset : 0, seg_end - (seg_seen ? seg_open.offset : 0)};
  if (!seqs.empty() && !seg_seen) segment.range = Span{seqs[0].first.offset,
                                                       seg_end - seqs[0].first.offset};
  segment.selection = seg_seen ? seg_open : (seqs.empty() ? Span{} : seqs[0].first);
  segment.detail = std::to_string(seqs.size()) + (seqs.size() == 1 ? " sequence" : " sequences");
  std::size_t ti = 0;
  for (std::size_t i = 0; i < seqs.size(); ++i) {
    Symbol s;
    s.name = "sequence " + std::to_string(i + 1);
    s.kind = SymbolKind::namespace_;
    std::size_t end = seqs[i].second.length ? seqs[i].second.end()
                                            : (i + 1 < seqs.size() ? seqs[i + 1].first.offset
                                                                   : in.size());
    s.range = Span{seqs[i].first.offset, end - seqs[i].first.offset};
    s.selection = seqs[i].first;
    if (i >= o.sequences_read) s.detail = "not read: the reader stopped before it";
    for (; ti < tags.size() && tags[ti].sequence == i; ++ti) {
      const TagAt& t = tags[ti];
      Symbol c;
      c.name = std::string(in.substr(t.name.offset, t.name.length));
      c.kind = structural(c.name)->kind;
      c.range = t.whole;
      c.selection = t.name;
      for (const auto& a : o.args)
        if (a.first == t.tagno) c.detail = a.second;
      s.children.push_back(std::move(c));
    }
    segment.children.push_back(std::move(s));
  }
  std::vector<Symbol> out;
  out.push_back(std::move(segment));
  return out;
}

// --- Tags ----------------------------------------------------------------------------------------

const std::vector<TagInfo>& known_tags() {
  static const std::vector<TagInfo> tags = [] {
    std::vector<TagInfo> v;
    std::size_t n = 0;
    const score::TagInfo* tags = score::known_tags(&n);
    for (std::size_t i = 0; i < n; ++i) {
      const score::TagInfo& t = tags[i];
      std::string meaning = t.meaning ? t.meaning : "";
      if (t.alias_of) meaning = std::string("Another spelling of ") + t.alias_of + ". " +
                                score::canonical(t).meaning;
      v.push_back({t.name, t.signature ? t.signature : t.name, meaning});
    }
    return v;
  }();
  return tags;
}

}  // namespace tav::lsp
