// tools/tav-lsp/analysis.cpp - the reader run over a document's input for its problems, the
// note or tag at an offset and its outline; the lexer for folds and partners.
#include "analysis.h"

#include <tav/reader.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "score/document.h"
#include "score/fraction.h"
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

// The token that holds offset `at`, or the one that ends there; nothing in a blank.
std::optional<Token> token_at(std::string_view in, std::size_t at) {
  std::optional<Token> found;
  lex(in, [&](const Token& t) {
    if (t.offset > at) return false;
    if (at < t.end()) {
      found = t;
      return false;
    }
    if (at == t.end()) found = t;  // kept unless a later token holds `at`
    return true;
  });
  return found;
}

}  // namespace

// --- Problems ----------------------------------------------------------------------------------

namespace {

struct ErrorRecord {
  tav_error_code code;
  const char* message;
  uint64_t offset;
};

struct Collect {
  std::vector<ErrorRecord> errors;
  std::size_t total = 0;
  std::size_t limit = 0;
};

int on_error(void* user, const tav_error* e) {
  auto* c = static_cast<Collect*>(user);
  ++c->total;
  if (c->errors.size() < c->limit) c->errors.push_back({e->code, e->message, e->offset});
  return TAV_CONTINUE;
}

// What an error's span covers: the unknown character (one UTF-8 character, which the reader
// reports byte by byte), the unknown name, or the token that could not be taken.
Span error_span(std::string_view in, const ErrorRecord& e) {
  std::size_t at = std::min<std::size_t>(e.offset, in.size());
  auto* s = reinterpret_cast<const unsigned char*>(in.data());
  switch (e.code) {
    case TAV_ERR_UNKNOWN_CHARACTER:
    case TAV_ERR_COMMENT_MARKER:
      return Span{at, char_length(s + at, in.size() - at)};
    case TAV_ERR_UNKNOWN_NOTE_NAME: {
      std::size_t q = at;
      while (q < in.size() && lexdetail::is_note(s[q])) ++q;
      return Span{at, q - at};
    }
    default: {
      if (at >= in.size()) return Span{in.size(), 0};
      auto t = token_at(in, at);
      if (t && t->offset == at) return Span{at, std::max<std::size_t>(t->length, 1)};
      return Span{at, char_length(s + at, in.size() - at)};
    }
  }
}

}  // namespace

std::vector<Problem> diagnose(std::string_view in, std::size_t limit, std::size_t* total) {
  Collect c;
  c.limit = limit;
  tav_handlers h{};
  h.error = on_error;
  std::vector<Problem> out;
  if (!run(in, h, &c)) {
    if (total) *total = 1;
    out.push_back({Severity::error, "out_of_memory", "No memory left for a reader", {}, {}, {}});
    return out;
  }
  for (std::size_t i = 0; i < c.errors.size(); ++i) {
    const ErrorRecord& e = c.errors[i];
    Problem p;
    p.code = tav_error_code_name(e.code);
    p.message = e.message;
    p.span = error_span(in, e);
    // The other bytes of one unknown character are the same problem.
    while (e.code == TAV_ERR_UNKNOWN_CHARACTER && i + 1 < c.errors.size() &&
           c.errors[i + 1].code == e.code && c.errors[i + 1].offset < p.span.end()) {
      ++i;
      --c.total;
    }
    out.push_back(std::move(p));
  }
  if (total) *total = c.total;
  return out;
}

// --- What stands at an offset ------------------------------------------------------------------

namespace {

// The note or tag that owns the token at an offset, found by counting: the reader reports
// the k-th note name as its k-th note event and numbers the k-th tag k.
struct Owner {
  enum Kind { nothing, note, tag } kind = nothing;
  std::size_t index = 0;  // the note's count from 1, or the tag's number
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

struct Find {
  Owner::Kind kind = Owner::nothing;
  std::size_t index = 0;
  std::size_t notes = 0;
  bool found = false, ended = false;
  tav_note note{};
  std::vector<MeterAt> meters;
  int32_t meter_tag = 0;
  Fraction meter_pos;
  // the tag looked for
  std::string tag_name;
  int32_t tag_number = 0;
  Fraction tag_start, tag_end;
  std::string args;
  tav_reader* reader = nullptr;
};

int find_sequence_begin(void* u) {
  auto* f = static_cast<Find*>(u);
  f->meters.clear();
  return TAV_CONTINUE;
}
int find_note(void* u, const tav_note* n) {
  auto* f = static_cast<Find*>(u);
  if (f->kind == Owner::note && ++f->notes == f->index) {
    f->note = *n;
    f->found = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}
int find_tag_start(void* u, const tav_tag* t) {
  auto* f = static_cast<Find*>(u);
  if (std::strcmp(t->name, "\\meter") == 0) {
    f->meter_tag = t->tagno;
    f->meter_pos = Fraction::of(t->position);
  }
  if (f->kind == Owner::tag && static_cast<std::size_t>(t->tagno) == f->index) {
    f->found = true;
    f->tag_name = t->name;
    f->tag_number = t->number;
    f->tag_start = Fraction::of(t->position);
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
  if (f->kind == Owner::tag && static_cast<std::size_t>(tagno) == f->index) {
    for (int16_t i = 0; i < nargs; ++i) {
      if (i) f->args += ", ";
      f->args += arg_text(args[i]);
    }
  }
  return TAV_CONTINUE;
}
int find_tag_end(void* u, const tav_tag_end* e) {
  auto* f = static_cast<Find*>(u);
  if (f->kind == Owner::tag && static_cast<std::size_t>(e->tagno) == f->index) {
    f->tag_end = Fraction::of(e->position);
    f->ended = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}

const TagInfo* tag_info(std::string_view name) {
  for (const TagInfo& t : known_tags())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace

std::optional<Hover> hover(std::string_view in, std::size_t at) {
  Owner o = owner_at(in, at);
  if (o.kind == Owner::nothing) return std::nullopt;
  Find f;
  f.kind = o.kind;
  f.index = o.index;
  tav_handlers h{};
  h.sequence_begin = find_sequence_begin;
  h.note = find_note;
  h.tag_start = find_tag_start;
  h.tag_add = find_tag_add;
  h.tag_end = find_tag_end;
  if (!run(in, h, &f)) return std::nullopt;
  std::string_view written = in.substr(o.name.offset, o.name.length);
  Hover out;
  out.span = o.span;
  if (!f.found) {
    out.markdown = "`" + std::string(written) +
                   "`: not read; the reader stopped at an error before it";
    return out;
  }
  std::string md;
  if (o.kind == Owner::note) {
    const tav_note& n = f.note;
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
    md = "**" + f.tag_name + "**";
    if (f.tag_number) md += ":" + std::to_string(f.tag_number);
    md += " (tag " + std::to_string(o.index) + ")";
    if (const TagInfo* t = tag_info(f.tag_name)) {
      if (!t->meaning.empty()) md += ": " + t->meaning;
      if (t->signature != t->name) md += "\n\n`" + t->signature + "`";
    } else {
      md += ": not a known tag";
    }
    md += "\n\narguments: " + (f.args.empty() ? std::string("none") : f.args);
    if (!f.ended)
      md += "\n\nstarts at " + frac_text(f.tag_start) + "; its end was not read";
    else if (Fraction::compare(f.tag_start, f.tag_end) == 0)
      md += "\n\nat " + frac_text(f.tag_start) + " of a whole note";
    else
      md += "\n\nrange from " + frac_text(f.tag_start) + " to " + frac_text(f.tag_end) +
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

std::optional<Span> partner(std::string_view in, std::size_t at) {
  std::optional<Span> found;
  brackets(in, [&](Span open, Span close, char what, Span tag) {
    if (what != '(' || tag.length == 0 || found) return;
    if (at >= tag.offset && at <= tag.end()) found = close;
    else if (at >= close.offset && at <= close.end()) found = tag;
    (void)open;
  });
  return found;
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
  tav_handlers h{};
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
    for (int16_t mode : {TAV_MODE_NOTES, TAV_MODE_LAYOUT, TAV_MODE_CLEF_KEY}) {
      std::size_t n = 0;
      const char* const* names = tav_mode_tags(mode, &n);
      for (std::size_t i = 0; i < n; ++i) {
        bool seen = false;
        for (const TagInfo& t : v) seen = seen || t.name == names[i];
        if (!seen) v.push_back({names[i], names[i], ""});
      }
    }
    return v;
  }();
  return tags;
}

}  // namespace tav::lsp
