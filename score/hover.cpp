// score/hover.cpp - the hover text of a note or a tag, from a parse that stops at it.
#include "hover.h"

#include <tav/reader.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "document.h"
#include "fraction.h"
#include "vocabulary.h"

namespace tav::score {

namespace {

// Lets the unique_ptr in hover_at destroy the reader on every way out, including an exception
// thrown while the text is built.
struct ReaderDeleter {
  void operator()(tav_reader* r) const { tav_reader_destroy(r); }
};

// A meter change of the sequence: where it starts and its bar.
struct MeterAt {
  Fraction position;
  Meter meter;
};

// Bar and beat of a position under the meters in force (4/4 before the first): each meter
// starts a new bar where it stands.
std::string bar_and_beat(Fraction pos, const std::vector<MeterAt>& meters) {
  // The loop closes one meter's stretch at a time: `from` is where `cur` began and `bar` the
  // number of the bar that starts there. It relies on meters standing in order of position,
  // because it stops at the first one past pos.
  Meter cur;
  Fraction from;
  int64_t bar = 1;
  bool assumed = true;
  for (const MeterAt& m : meters) {
    // A meter exactly at pos is already in force, hence > 0 and not >= 0. Of two meters at one
    // position the later one wins, since the stretch between them adds no bars.
    if (Fraction::compare(m.position, pos) > 0) break;
    Fraction len = Fraction::of(cur.num, cur.den);
    Fraction bars = (m.position - from) / len;
    // A bar cut short by the new meter still counts as one. With 4/4 from 0 and a meter at 5/2,
    // bars is 5/2, so 2 + 1 is added and the new meter opens bar 4.
    bar += bars.floor() + (bars.is_integer() ? 0 : 1);
    from = m.position;
    cur = m.meter;
    assumed = false;
  }
  Fraction len = Fraction::of(cur.num, cur.den);
  // Under 3/4 from 0, position 7/4 is 7/3 bars in: two whole bars, so bar 3 starts at 3/2, and the
  // remaining 1/4 times 4, plus 1, is beat 2. Off the beat the number stays a fraction: 1/8 into a
  // 4/4 bar is beat 3/2.
  int64_t in_bars = ((pos - from) / len).floor();
  Fraction bar_start = from + Fraction(in_bars) * len;
  Fraction beat = (pos - bar_start) * Fraction(cur.den) + Fraction(1);
  std::string s = "bar " + std::to_string(bar + in_bars) + ", beat " + beat.str() + " in " +
                  std::to_string(cur.num) + "/" + std::to_string(cur.den);
  if (assumed) s += ", assumed: no \\meter before it";
  return s;
}

// The names the guide gives the pitch classes, with accidentals written after them.
std::string note_text(const tav_note& n) {
  if (n.pitch_class == TAV_PC_REST) return "rest";
  if (n.pitch_class == TAV_PC_EMPTY) return "empty";
  std::string s = pitch_class_name(n.pitch_class);
  // At most one of these two loops runs: 2 accidentals write "##", -2 write "&&".
  for (int i = 0; i < n.accidentals; ++i) s += '#';
  for (int i = 0; i > n.accidentals; --i) s += '&';
  return s;
}

// The arguments as the vocabulary reads them: "bpm = 96, unit = ...".
std::string values_text(const TagValues& v) {
  std::string s;
  for (const Value& x : v.values) {
    // Parameters the tag left out are skipped, so the text shows only what was really given.
    if (!x.given || !x.info) continue;
    if (!s.empty()) s += ", ";
    s += std::string(x.info->name) + " = ";
    if (x.info->type == ArgType::string) {
      s += "\"" + x.text + "\"";
    } else {
      // std::to_string writes six decimals, trimmed here: 96.000000 becomes "96.", then "96", and
      // 2.500000 becomes "2.5". The trimming stops at the point, so the zeros of 100 survive.
      std::string n = std::to_string(x.number);
      while (n.size() > 1 && n.back() == '0') n.pop_back();
      if (!n.empty() && n.back() == '.') n.pop_back();
      s += n;
      if (!x.unit.empty()) s += " " + x.unit;
    }
  }
  return s;
}

struct Place {
  // Length 0 means no known place, and such a place holds no byte.
  uint64_t offset = 0, length = 0;
  // Holds the byte at `at`, or ends just before it (the cursor after a word).
  bool holds(uint64_t at) const { return at >= offset && at <= offset + length && length; }
};

struct OpenTag {
  int32_t tagno;
  std::string name;
  int32_t number;
  Fraction start;
  Place span;
  std::string args;
  TagValues values;
};

// The parse that looks for the note or tag at a byte and follows a tag to its end.
struct Find {
  tav_reader* reader = nullptr;
  uint64_t at = 0;
  bool found = false, is_note = false, ended = false;
  tav_note note{};
  Place span;  // of the event found (for a tag: the place hovered)
  std::vector<MeterAt> meters;
  // The tagno of a \meter whose arguments are still to come, 0 when none is awaited; meter_pos
  // keeps its position meanwhile, as the arguments arrive without one.
  int32_t meter_tag = 0;
  Fraction meter_pos;
  std::vector<OpenTag> open;  // tags whose end has not come, inner last
  int32_t target = 0;         // the tag found, once its start or end is hovered
  OpenTag tag;
  Fraction tag_end;
  Place end_span;
};

// The source bytes of the event being reported, so it is of use only inside a callback. A negative
// offset or length gives the empty place.
Place here(const Find* f) {
  tav_span s = tav_reader_span(f->reader);
  if (s.offset < 0 || s.length < 0) return {};
  return Place{static_cast<uint64_t>(s.offset), static_cast<uint64_t>(s.length)};
}

// Positions start again with each sequence, so the meters of the one before must not count.
int on_sequence_begin(void* u) {
  static_cast<Find*>(u)->meters.clear();
  return TAV_CONTINUE;
}
int on_note(void* u, const tav_note* n) {
  auto* f = static_cast<Find*>(u);
  const Place p = here(f);
  // Once a tag is the target, notes are passed over, so that the parse runs on to the tag's end.
  if (f->target == 0 && p.holds(f->at)) {
    f->note = *n;
    f->span = p;
    f->found = f->is_note = true;
    // Stopping here also leaves in `meters` only those read before the note, which is what its bar
    // and beat need.
    return TAV_STOP;
  }
  return TAV_CONTINUE;
}
int on_tag_start(void* u, const tav_tag* t) {
  auto* f = static_cast<Find*>(u);
  if (std::string_view(t->name) == "\\meter") {
    f->meter_tag = t->tagno;
    f->meter_pos = Fraction::of(t->position);
  }
  const Place p = here(f);
  // Each tag is kept, hovered or not: its arguments or its end may turn out to be the hovered
  // part, and both refer back to it by tagno alone.
  f->open.push_back({t->tagno, t->name, t->number, Fraction::of(t->position), p, {}, {}});
  if (f->target == 0 && p.holds(f->at)) {
    f->target = t->tagno;
    f->span = p;
    f->found = true;
  }
  // No stop even when the tag is found: its arguments and end are still to be read.
  return TAV_CONTINUE;
}
int on_tag_add(void* u, int32_t tagno, const tav_arg* args, int16_t nargs) {
  auto* f = static_cast<Find*>(u);
  if (tagno == f->meter_tag) {
    Tag t;
    t.name = "\\meter";
    for (int16_t i = 0; i < nargs; ++i) {
      Arg a;
      a.type = args[i].type;
      // Null names, units and strings become empty ones, since a std::string cannot be made from a
      // null pointer.
      a.name = args[i].name ? args[i].name : "";
      a.unit = args[i].unit ? args[i].unit : "";
      a.int_value = args[i].int_value;
      a.float_value = args[i].float_value;
      a.string_value = args[i].string_value ? args[i].string_value : "";
      t.args.push_back(std::move(a));
    }
    if (auto m = meter_of(t)) f->meters.push_back({f->meter_pos, *m});
    f->meter_tag = 0;
  }
  for (auto it = f->open.rbegin(); it != f->open.rend(); ++it) {
    if (it->tagno != tagno) continue;
    // The arguments belong to the tag: its place grows over them.
    const Place p = here(f);
    // The place only grows, and only forwards: a tag at offset 10 of length 6 whose arguments run
    // from 16 to 22 gets length 12.
    if (p.length && p.offset + p.length > it->span.offset + it->span.length &&
        p.offset >= it->span.offset)
      it->span.length = p.offset + p.length - it->span.offset;
    if (f->target == 0 && it->span.holds(f->at)) {
      f->target = tagno;
      f->span = it->span;
      f->found = true;
    } else if (f->target == tagno) {
      // The tag was found by its name; the bytes reported for it now take in the arguments too.
      f->span = it->span;
    }
    for (int16_t i = 0; i < nargs; ++i) {
      if (!it->args.empty()) it->args += ", ";
      it->args += arg_text(args[i]);
    }
    it->values = read_args(it->name, args, static_cast<std::size_t>(nargs));
    break;
  }
  return TAV_CONTINUE;
}
int on_tag_end(void* u, const tav_tag_end* e) {
  auto* f = static_cast<Find*>(u);
  auto it = std::find_if(f->open.rbegin(), f->open.rend(),
                         [e](const OpenTag& o) { return o.tagno == e->tagno; });
  if (it == f->open.rend()) return TAV_CONTINUE;
  const Place p = here(f);
  if (f->target == 0 && p.holds(f->at)) {  // the end of a range tag is hovered
    f->target = e->tagno;
    f->span = p;
    f->found = true;
  }
  if (e->tagno == f->target) {
    f->tag = std::move(*it);
    f->tag_end = Fraction::of(e->position);
    f->end_span = p;
    f->ended = true;
    return TAV_STOP;
  }
  // A reverse iterator's base() lies one element behind the one it refers to, so it is advanced
  // first for erase to hit this very tag.
  f->open.erase(std::next(it).base());
  return TAV_CONTINUE;
}

std::string note_hover(const Find& f, std::string_view written) {
  const tav_note& n = f.note;
  Fraction pos = Fraction::of(n.position);
  std::string md = "**" + std::string(written) + "**: ";
  if (n.pitch_class >= 0) {
    // Octave 1 with pitch class 0 gives 12 * 5 = 60, and one sharp makes it 61. The result is held
    // within 0 to 127, as the MIDI writer does, so the text names the key that is played.
    int64_t key =
        std::clamp<int64_t>(12 * (int64_t{n.octave} + 4) + n.pitch_class + n.accidentals, 0, 127);
    md += "note " + note_text(n) + ", octave " + std::to_string(n.octave) + ", MIDI key " +
          std::to_string(key);
  } else if (n.pitch_class == TAV_PC_EMPTY) {
    md += "empty event";
  } else if (written == "_" || written == "rest") {
    md += "rest";
  } else {
    // The reader reports an unknown name as a rest as well; only the written bytes tell the two
    // apart.
    md += "unknown note name, read as a rest";
  }
  md += "\n\n";
  if (n.absolute) {
    // For an absolute duration the numerator alone is the milliseconds. One dot makes 500 into
    // 750, two make it 875.
    Fraction ms = Fraction(n.duration.num);
    if (n.dots == 1) ms = ms * Fraction::of(3, 2);
    if (n.dots == 2) ms = ms * Fraction::of(7, 4);
    md += "duration " + std::to_string(n.duration.num) + " ms (absolute), effective " + ms.str() +
          " ms\n\n";
  } else {
    Fraction eff = Fraction::of(n.duration);
    if (n.dots == 1) eff = eff * Fraction::of(3, 2);
    if (n.dots == 2) eff = eff * Fraction::of(7, 4);
    md += "written duration " + std::to_string(n.duration.num) + "/" +
          std::to_string(n.duration.den) + std::string(static_cast<std::size_t>(n.dots), '.') +
          ", effective " + eff.str() + " of a whole note\n\n";
  }
  md += "position " + pos.str() + " of a whole note; " + bar_and_beat(pos, f.meters);
  return md;
}

std::string tag_hover(const Find& f) {
  const OpenTag& t = f.ended ? f.tag : f.open.back();
  std::string md = "**" + t.name + "**";
  if (t.number) md += ":" + std::to_string(t.number);
  md += " (tag " + std::to_string(t.tagno) + ")";
  if (const TagInfo* info = find_tag(t.name)) {
    const TagInfo& c = canonical(*info);
    // Compared by address: canonical gives back the same entry when the name is not an alias.
    if (info != &c) md += std::string(", another spelling of ") + c.name;
    md += std::string(": ") + c.meaning + "\n\n`" + c.signature + "` (" + form_name(c.form) + ")";
  } else if (const TagInfo* near = near_tag(t.name)) {
    md += std::string(": not a known tag; did you mean ") + near->name + "?";
  } else {
    md += ": not a known tag";
  }
  md += "\n\narguments: " + (t.args.empty() ? std::string("none") : t.args);
  std::string read = values_text(t.values);
  if (!read.empty()) md += "; read as " + read;
  for (const ArgProblem& p : t.values.problems) md += "\n\n" + p.message;
  // An end event at the same source offset as the start means a tag without a range, which gets
  // one position instead of two.
  if (!f.ended) md += "\n\nstarts at " + t.start.str() + "; its end was not read";
  else if (f.end_span.offset == t.span.offset) md += "\n\nat " + t.start.str() + " of a whole note";
  else md += "\n\nrange from " + t.start.str() + " to " + f.tag_end.str() + " of a whole note";
  return md;
}

// The note's name as written: its bytes up to the duration, or up to the space or comment
// between it and its octave.
std::string_view written_name(std::string_view in, const Place& p) {
  // substr throws for an offset past the end, so that case gives an empty name first.
  if (p.offset >= in.size()) return {};
  std::string_view w = in.substr(p.offset, p.length);
  const std::size_t cut = w.find_first_of("/*:(% \t\r\n");
  return cut == std::string_view::npos ? w : w.substr(0, cut);
}

}  // namespace

// An argument as written: "bpm=96", "\"flute\"", "2.5mm".
std::string arg_text(const tav_arg& a) {
  std::string s;
  if (a.name && *a.name) s = std::string(a.name) + "=";
  switch (a.type) {
    case TAV_ARG_INT: s += std::to_string(a.int_value); break;
    case TAV_ARG_FLOAT: {
      std::string v = std::to_string(a.float_value);
      while (v.size() > 1 && v.back() == '0') v.pop_back();
      // A whole float keeps one decimal, "2.0", and so stays distinct from the integer "2".
      if (!v.empty() && v.back() == '.') v += '0';
      s += v;
      break;
    }
    default: s += "\"" + std::string(a.string_value ? a.string_value : "") + "\""; break;
  }
  if (a.unit) s += a.unit;
  return s;
}

std::optional<HoverText> hover_at(std::string_view in, uint64_t at, int16_t mode) {
  static constexpr tav_handlers kTable = [] {
    tav_handlers h = TAV_HANDLERS_INIT;
    h.sequence_begin = on_sequence_begin;
    h.note = on_note;
    h.tag_start = on_tag_start;
    h.tag_add = on_tag_add;
    h.tag_end = on_tag_end;
    return h;
  }();
  std::unique_ptr<tav_reader, ReaderDeleter> r(tav_reader_create());
  if (!r) throw std::bad_alloc();
  Find f;
  f.reader = r.get();
  f.at = at;
  // The callbacks get &f back as their `u`, so f must outlive the parse.
  tav_reader_set_handlers(r.get(), &kTable, &f);
  // The result is not looked at: a callback's stop and a failed parse both leave in f what was
  // read, and f.found decides.
  tav_parse_buffer(r.get(), in.data(), in.size(), mode);
  f.reader = nullptr;
  if (!f.found) return std::nullopt;
  HoverText out;
  out.offset = f.span.offset;
  out.length = f.span.length;
  out.markdown = f.is_note ? note_hover(f, written_name(in, f.span)) : tag_hover(f);
  return out;
}

}  // namespace tav::score
