// tools/tav-lsp/analysis.cpp - the reader run over a document's input for its problems, the
// note or tag at an offset and its outline; the lexer for folds and partners.
#include "analysis.h"

#include <tav/reader.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "score/document.h"
#include "score/hover.h"
#include "score/vocabulary.h"
#include "score/warnings.h"
#include "text.h"

namespace tav::lsp {

const char* const kTokenClassNames[11] = {"note",    "accidental", "octave", "duration",
                                          "tag",     "parameter",  "number", "string",
                                          "comment", "operator",   "rest"};

namespace {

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
  std::chrono::steady_clock::time_point deadline{};
  uint32_t events = 0;
  bool interrupted = false;
  std::vector<Problem> errors;
  std::size_t total = 0;
  std::size_t limit = 0;
  score::WarningChecker warnings;
  std::string_view in;
  explicit Collect(std::string_view input) : warnings(locate, this), in(input) {}

  static score::Span locate(void* self) {
    tav_span s = tav_reader_span(static_cast<Collect*>(self)->reader);
    return score::Span{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length), s.line,
                       s.column};
  }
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
    bool note_like =
        !fix.empty() && fix.find_first_not_of("abcdefghijklmnopqrstuvwxyz_#&") == std::string::npos;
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
// The clock is looked at once in this many events: a look costs about as much as an event.
constexpr uint32_t kEventsPerClockLook = 1024;

int go_on(void* u) {
  Collect* c = co(u);
  if (c->interrupt && c->interrupt->load(std::memory_order_relaxed)) {
    c->interrupted = true;
    return TAV_STOP;
  }
  if (c->deadline != std::chrono::steady_clock::time_point{} &&
      ++c->events % kEventsPerClockLook == 0 && std::chrono::steady_clock::now() >= c->deadline) {
    c->interrupted = true;
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}
int w_sequence_begin(void* u) {
  co(u)->warnings(tav::sequence_begin{});
  return go_on(u);
}
int w_sequence_end(void* u) {
  co(u)->warnings(tav::sequence_end{});
  return go_on(u);
}
int w_note(void* u, const tav_note* n) {
  co(u)->warnings(*n);
  return go_on(u);
}
int w_chord_begin(void* u, tav_frac p) {
  co(u)->warnings(tav::chord_begin{p});
  return go_on(u);
}
int w_chord_end(void* u, const tav_chord* c) {
  co(u)->warnings(*c);
  return go_on(u);
}
int w_tag_start(void* u, const tav_tag* t) {
  co(u)->warnings(tav::tag_start{t->name, t->number, t->tagno, t->position});
  return go_on(u);
}
int w_tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  co(u)->warnings(tav::tag_add{tagno, args, nargs});
  return go_on(u);
}
int w_tag_end(void* u, const tav_tag_end* e) {
  co(u)->warnings(*e);
  return go_on(u);
}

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
      p.fixes.push_back(
          {std::string("Write ") + near->name, Span{p.span.offset, name.size()}, near->name});
  }
  return p;
}

}  // namespace

std::vector<Problem> diagnose(std::string_view in, std::size_t limit, std::size_t* total,
                              Checks checks, bool* finished) {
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
  if (finished) *finished = true;
  // The warning checker asks the places of notes only where it may need them; on the rare
  // file where that was not enough, the input is read again with every place asked.
  std::unique_ptr<Collect> run;
  for (bool lazy : {true, false}) {
    run = std::make_unique<Collect>(in);
    Collect& c = *run;
    c.limit = limit;
    c.interrupt = checks.interrupt;
    c.deadline = checks.deadline;
    // No more warnings are shown than the limit: those beyond are only counted.
    c.warnings.set_limit(limit);
    c.warnings.set_lazy_places(lazy);
    c.reader = r.get();
    tav_reader_set_handlers(r.get(), &h, &c);
    tav_parse_buffer(r.get(), in.data(), in.size(), TAV_MODE_ALL);
    if (c.interrupted) {
      if (finished) *finished = false;
      return {};
    }
    if (!checks.warnings || !c.warnings.missed_place()) break;
  }
  Collect& c = *run;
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
  std::size_t waiting = 0;  // a tag whose range may open next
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
      case Tok::line_comment: break;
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

// The parse that follows the tag of the number the lexer found at an offset (owner_at) from
// its start to its end; the reader's spans give where they stand.
struct Find {
  tav_reader* reader = nullptr;
  int32_t target = 0;  // the tag looked for
  bool found = false, ended = false;
  Span start_span, end_span;
};

Span here(const Find* f) {
  tav_span s = tav_reader_span(f->reader);
  return Span{static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.length)};
}

int find_tag_start(void* u, const tav_tag* t) {
  auto* f = static_cast<Find*>(u);
  if (t->tagno == f->target) {
    f->start_span = here(f);
    f->found = true;
  }
  return TAV_CONTINUE;
}
int find_tag_end(void* u, const tav_tag_end* e) {
  auto* f = static_cast<Find*>(u);
  if (e->tagno != f->target || !f->found) return TAV_CONTINUE;
  f->end_span = here(f);
  f->ended = true;
  return TAV_STOP;
}

// Runs the search for the tag of o; false when no reader could be made.
bool find_tag(std::string_view in, const Owner& o, Find& f) {
  tav_handlers h = TAV_HANDLERS_INIT;
  h.tag_start = find_tag_start;
  h.tag_end = find_tag_end;
  ReaderPtr r(tav_reader_create());
  if (!r) return false;
  f.reader = r.get();
  f.target = static_cast<int32_t>(o.index);
  tav_reader_set_handlers(r.get(), &h, &f);
  tav_parse_buffer(r.get(), in.data(), in.size(), TAV_MODE_ALL);
  f.reader = nullptr;
  return true;
}

}  // namespace

std::optional<Hover> hover(std::string_view in, std::size_t at) {
  if (auto h = score::hover_at(in, at, TAV_MODE_ALL))
    return Hover{std::move(h->markdown),
                 Span{static_cast<std::size_t>(h->offset), static_cast<std::size_t>(h->length)}};
  // A note or tag as written that the reader did not report: it stopped at an error first.
  Owner o = owner_at(in, at);
  if (o.kind == Owner::nothing) return std::nullopt;
  std::string_view w = in.substr(o.name.offset, o.name.length);
  return Hover{"`" + std::string(w) + "`: not read; the reader stopped at an error before it",
               o.span};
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
      case Tok::seq_open:
        open.push_back({'[', s, {}});
        waiting = false;
        break;
      case Tok::seq_close:
        close('[');
        waiting = false;
        break;
      case Tok::seg_open: open.push_back({'{', s, {}}); break;
      case Tok::seg_close: close('{'); break;
      case Tok::args_open:
        open.push_back({'<', s, {}});
        args = true;
        break;
      case Tok::args_close:
        close('<');
        args = false;
        break;
      case Tok::tag_name:
        last_tag = s;
        waiting = true;
        break;
      case Tok::block_comment:
      case Tok::line_comment: break;
      case Tok::punct:
        if (c == '{') open.push_back({'{', s, {}});
        else if (c == '}') close('{');
        else if (c == '(') open.push_back({'(', s, waiting ? last_tag : Span{}});
        else if (c == ')') close('(');
        if (!(waiting && c == ':')) waiting = false;
        break;
      case Tok::number: break;  // a tag's number keeps it waiting for its range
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
  if (!find_tag(in, o, f)) return std::nullopt;
  // After the point where the reader stopped, the brackets as written.
  if (!f.ended) return f.found ? std::nullopt : lexical_partner(in, at);
  if (f.end_span.offset == f.start_span.offset) return std::nullopt;  // no range
  return in[o.span.offset] == ')' ? f.start_span : f.end_span;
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
      bool adjacent = in_run &&
                      in.substr(last_end, t.offset - last_end).find_first_not_of(" \t\n") ==
                          std::string_view::npos &&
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
    {"\\title", SymbolKind::string}, {"\\mark", SymbolKind::event}, {"\\label", SymbolKind::event},
    {"\\meter", SymbolKind::key},    {"\\key", SymbolKind::key},
};

const Structural* structural(std::string_view name) {
  for (const Structural& s : kStructural)
    if (name == s.name) return &s;
  return nullptr;
}

struct Outline {
  std::vector<std::pair<int32_t, std::string>> args;  // tagno, arguments as read
  std::vector<int32_t> wanted;                        // structural tag numbers, in order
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
    s += score::arg_text(args[i]);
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
  if (!seqs.empty() && !seg_seen)
    segment.range = Span{seqs[0].first.offset, seg_end - seqs[0].first.offset};
  segment.selection = seg_seen ? seg_open : (seqs.empty() ? Span{} : seqs[0].first);
  segment.detail = std::to_string(seqs.size()) + (seqs.size() == 1 ? " sequence" : " sequences");
  std::size_t ti = 0;
  for (std::size_t i = 0; i < seqs.size(); ++i) {
    Symbol s;
    s.name = "sequence " + std::to_string(i + 1);
    s.kind = SymbolKind::namespace_;
    std::size_t end = seqs[i].second.length
                          ? seqs[i].second.end()
                          : (i + 1 < seqs.size() ? seqs[i + 1].first.offset : in.size());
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
      if (t.alias_of)
        meaning =
            std::string("Another spelling of ") + t.alias_of + ". " + score::canonical(t).meaning;
      v.push_back({t.name, t.signature ? t.signature : t.name, meaning});
    }
    return v;
  }();
  return tags;
}

}  // namespace tav::lsp
