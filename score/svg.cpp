// score/svg.cpp - the timeline picture: the rows and their span, the lanes and their pitch
// ranges, tag brackets stacked in levels, and the SVG text.
#include "svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "formats/pieces.h"
#include "score/compact.h"
#include "score/stats.h"
#include "score/vocabulary.h"
#include "text.h"

namespace tav::score {

namespace {

// Geometry, in pixels.
constexpr double kMarginLeft = 110;  // lane labels
constexpr double kMarginRight = 16;
constexpr double kMarginTop = 8;
constexpr double kTitleHeight = 24;
constexpr double kErrorLineHeight = 14;
constexpr double kRowHeader = 16;  // bar numbers
constexpr double kRowGap = 18;
constexpr double kLaneGap = 8;
constexpr double kLanePad = 3;  // above the highest and below the lowest key
constexpr double kMinLaneHeight = 24;
constexpr double kTagLevel = 13;
constexpr double kLabelCharWidth = 6;      // average advance of a 10-pixel sans-serif character
constexpr double kMinMeterBarSpacing = 4;  // denser bar lines from a meter are left out
constexpr double kMinBeatSpacing = 12;     // so is a denser grid of quarter notes
constexpr double kMinNoteWidth = 1.5;      // so that a very short note stays visible

// Limits, so that the picture stays bounded whatever the document.
constexpr int kMaxTagLevels = 8;  // more tags at one place share the top level
constexpr std::size_t kLabelChars = 32;
constexpr std::size_t kTitleChars = 90;  // leaves room for the summary on the right
constexpr std::size_t kMaxListedErrors = kSvgListedErrors;
constexpr std::size_t kMaxLaneRows = 4000;  // rows times lanes
constexpr int64_t kMaxOctaveLines = 24;     // a lane of a wider range gets none

struct BarMark {
  Fraction pos;
  int64_t number;  // the bar that begins here, from 1
  bool fromMeter;
};

// A written bar line of a lane, kept small: a file holds many.
struct WrittenBar {
  uint32_t tag;     // its "\bar" tag, whose start is where it stands
  uint32_t number;  // the bar that begins here, from 1
};

struct MeterSpan {
  Fraction start, length;  // from start on, a bar every length
};

struct Lane {
  int32_t index = 0;
  int64_t lo = 60, hi = 60;
  bool sounding = false;  // it has notes that are not rests or empty events
  double keyHeight = 5, height = kMinLaneHeight;
  std::string name;
  std::vector<WrittenBar> bars;    // written bar lines with their numbers
  std::vector<MeterSpan> meters;   // its own, or those of the first sequence with any
  std::vector<int64_t> meterBase;  // bars before each meter span
};

struct TagPiece {
  int32_t tag;
  double x0, x1;
  bool first, point, openLeft, openRight;
  double width;  // of the label, 0 without one
  int level = 0;
};

// A note in a cell: its index, and kFirstPiece in the piece that begins it.
constexpr uint32_t kFirstPiece = uint32_t{1} << 31;

// A tag piece once its level is known: what the writing needs, the rest worked out again.
struct PlacedTag {
  uint32_t tag;
  uint8_t flags;  // kPoint, kFirst, kOpenLeft, kOpenRight
  int8_t level;
  static constexpr uint8_t kPoint = 1, kFirst = 2, kOpenLeft = 4, kOpenRight = 8;
};

struct Cell {                   // one lane in one row; indices into the document's arrays
  std::vector<uint32_t> notes;  // with kFirstPiece
  std::vector<uint32_t> chords;
  std::vector<PlacedTag> tags;  // in the order of their left ends
  std::vector<uint32_t> errors;
  int levels = 0;
};

// Numbers and fractions appended without temporaries.
void appendFraction(std::string& out, Fraction f);

// Text appended to a string through a pointer into room made beforehand (the hot path of
// the picture: one element per note). Every piece makes sure of its room first.
class Room {
 public:
  explicit Room(std::string& out) : out_(out) { grow(kStep); }
  ~Room() { out_.resize(static_cast<std::size_t>(p_ - out_.data())); }
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  template <std::size_t N>
  void lit(const char (&s)[N]) {
    put(s, N - 1);
  }
  void text(std::string_view s) { put(s.data(), s.size()); }
  void integer(int64_t v) {
    need(24);
    p_ = std::to_chars(p_, end_, v).ptr;
  }
  void fraction(Fraction f) {
    integer(f.num());
    if (f.den() == 1) return;
    need(1);
    *p_++ = '/';
    integer(f.den());
  }
  void real(double v) {  // two decimals, as text::append_real writes them
    need(text::kRealChars);
    p_ += text::format_real(p_, v, 2);
  }

 private:
  static constexpr std::size_t kStep = 1024;
  void put(const char* s, std::size_t n) {
    need(n);
    std::memcpy(p_, s, n);
    p_ += n;
  }
  void need(std::size_t n) {
    if (static_cast<std::size_t>(end_ - p_) < n) grow(n + kStep);
  }
  void grow(std::size_t n) {
    std::size_t used = p_ ? static_cast<std::size_t>(p_ - out_.data()) : out_.size();
    out_.resize(used + n);
    p_ = out_.data() + used;
    end_ = out_.data() + out_.size();
  }

  std::string& out_;
  char* p_ = nullptr;
  char* end_ = nullptr;
};

// The note elements are written into a buffer with the digit tables of the trace lines.
// An integer as std::to_chars writes it (p has room for 20 characters and 8 of scratch).
inline char* putInt(char* p, int64_t v) {
  if (v >= INT32_MIN && v <= INT32_MAX) return pieces::num(p, static_cast<int32_t>(v));
  return std::to_chars(p, p + 24, v).ptr;
}
inline char* putFraction(char* p, Fraction f) {
  p = putInt(p, f.num());
  if (f.den() == 1) return p;
  *p++ = '/';
  return putInt(p, f.den());
}
// A coordinate as text::format_real writes it with two decimals: v * 100 rounded to an
// integer, unless it lies near a half or is large (text::format_real decides those).
inline char* putReal(char* p, double v) {
  constexpr double kLimit = 1e11;  // hundredths up to this write their whole part in 32 bits
  double s = v * 100;
  if (std::fabs(s) < kLimit) {
    double whole = static_cast<double>(static_cast<int64_t>(s));  // floor: exact below 2^53
    if (whole > s) whole -= 1;
    double frac = s - whole;
    if (!(std::fabs(frac - 0.5) <= std::fabs(s) * 1e-15 + 1e-300)) {
      int64_t n = static_cast<int64_t>(frac < 0.5 ? whole : whole + 1);
      if (n == 0) {
        *p++ = '0';
        return p;
      }
      uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
      uint64_t units = a / 100;
      unsigned cents = static_cast<unsigned>(a - units * 100);
      if (n < 0) *p++ = '-';
      p = pieces::num(p, static_cast<int32_t>(units));
      if (cents) {
        const char* d = pieces::kGroups.digits[cents];  // "0" and the two digits
        p[0] = '.';
        p[1] = d[1];
        p[2] = d[2];
        p += d[2] == '0' ? 2 : 3;
      }
      return p;
    }
  }
  return p + text::format_real(p, v, 2);
}
inline char* putText(char* p, std::string_view s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}
template <std::size_t N>
inline char* putLit(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// The text of a fraction (at most kShortText bytes) written before at from, copied to p with
// moves of a fixed size: p has room for kShortText bytes, and from as many readable ones.
constexpr std::size_t kShortText = 48;  // two 64-bit integers and the slash: 41
inline char* copyShort(char* p, const char* from, std::size_t n) {
  std::memmove(p, from, kShortText);
  return p + n;
}

void appendFraction(std::string& out, Fraction f) {
  char buf[64];
  out.append(buf, static_cast<std::size_t>(putFraction(buf, f) - buf));
}

// ' name="v"' with the literal ' name="' and a coordinate.
template <std::size_t N>
inline char* putAttr(char* p, const char (&name)[N], double v) {
  p = putLit(p, name);
  p = putReal(p, v);
  *p++ = '"';
  return p;
}

template <std::size_t N>
inline void addLit(std::string& out, const char (&s)[N]) {
  out.append(s, N - 1);
}

// The text of a note element that depends only on its key, made once per key of a lane: three
// pieces one after the other in a lane's arena of text.
//   ' data-key="60" data-start="', '" y="12.5" width="', '" height="5"><title>c1 '
struct KeyText {
  uint32_t at = 0;                    // where the first piece begins
  uint32_t key = 0, y = 0, tail = 0;  // the pieces' lengths, key 0 while not made
};

std::string tagLabel(const CompactDocument& d, const CompactTag& t) {
  std::string s(d.text(t.name));
  if (t.number) s += ":" + std::to_string(t.number);
  if (!t.arg_count) return s;
  s += '<';
  for (uint32_t i = 0; i < t.arg_count; ++i) {
    const CompactArg& a = d.args()[t.first_arg + i];
    if (i) s += ", ";
    if (a.name) {
      s += d.text(a.name);
      s += '=';
    }
    if (a.type == TAV_ARG_STRING) {
      s += '"';
      s += d.text(a.string_value);
      s += '"';
    } else {
      if (a.type == TAV_ARG_INT) s += std::to_string(a.int_value);
      else text::append_real(s, a.float_value, 4);
      s += d.text(a.unit);
    }
    if (s.size() > 4 * kLabelChars) break;  // enough for any label
  }
  return s + '>';
}

// A time signature from a compact tag, read by the vocabulary as from a Document's tag.
std::optional<TimeSignature> meterOf(const CompactDocument& d, const CompactTag& t) {
  if (d.text(t.name) != "\\meter") return std::nullopt;
  Tag g;
  g.name = "\\meter";
  g.args.resize(t.arg_count);
  for (uint32_t k = 0; k < t.arg_count; ++k) {
    const CompactArg& c = d.args()[t.first_arg + k];
    Arg& a = g.args[k];
    a.type = c.type;
    a.name = d.text(c.name);
    a.unit = d.text(c.unit);
    a.int_value = c.int_value;
    if (c.type == TAV_ARG_FLOAT) a.float_value = c.float_value;
    if (c.type == TAV_ARG_STRING) a.string_value = d.text(c.string_value);
  }
  return time_signature(g);
}

// A note's start and end in doubles, accurate to a few units of their last place, when its
// fractions are small enough that the exact end is start + written * (1, 3/2 or 7/4) with
// nothing rounded or wrapped; false otherwise.
constexpr int32_t kSmallTerms = int32_t{1} << 24;
bool estimate(const CompactNote& n, double e[2]) {
  constexpr int32_t kSmall = kSmallTerms;
  const tav_frac p = n.position, w = n.written;
  if (!(p.den > 0 && p.den < kSmall && w.den > 0 && w.den < kSmall && w.num > -kSmall &&
        w.num < kSmall))
    return false;
  static constexpr double kFactor[3] = {1, 1.5, 1.75};
  const double factor = n.dots >= 0 && n.dots <= 2 ? kFactor[n.dots] : 1;
  e[0] = static_cast<double>(p.num) / p.den;
  e[1] = e[0] + static_cast<double>(w.num) / w.den * factor;
  return true;
}

class SvgWriter {
 public:
  SvgWriter(const CompactDocument& d, const SvgOptions& o) : doc_(d), opt_(o) {}
  void run(const TextSink& sink);

 private:
  void lanes();
  void timeRange();
  void buckets();
  void levels(std::vector<TagPiece>& pieces, Cell& c);
  void barsIn(const Lane& l, Fraction from, Fraction to, std::vector<BarMark>& out) const;
  double x(Fraction pos, std::size_t row) const {
    Fraction from = rowStart(row);
    return kMarginLeft + (from.is_zero() ? pos : pos - from).to_double() * pxPerWhole_;
  }
  Fraction rowStart(std::size_t r) const {
    return r < starts_.size() ? starts_[r]
                              : t0_ + Fraction::mul(span_, Fraction(static_cast<int64_t>(r)));
  }
  std::size_t rowOf(Fraction pos) const {
    if (rows_ == 1) return 0;
    int64_t r = ((pos - t0_) / span_).floor();
    if (r < 0) return 0;
    return static_cast<std::size_t>(std::min<int64_t>(r, static_cast<int64_t>(rows_) - 1));
  }
  void row(std::string& out, std::size_t r, double& y, const TextSink& sink);
  double height() const;
  uint64_t outsideErrors() const;
  void cell(std::string& out, std::size_t r, const Lane& l, Cell& c, double top);
  void writeNotes(std::string& out, std::size_t r, const Lane& l, const Cell& c, double keysTop,
                  const std::string& seqAttr);

  void num(std::string& out, double v) const {
    char buf[text::kRealChars];
    out.append(buf, static_cast<std::size_t>(putReal(buf, v) - buf));
  }
  template <std::size_t N>
  void attr(std::string& out, const char (&name)[N], double v) const {
    char buf[N + 4 + text::kRealChars];  // ' name="v"'
    char* p = buf;
    *p++ = ' ';
    p = putText(p, std::string_view(name, N - 1));
    *p++ = '=';
    *p++ = '"';
    p = putReal(p, v);
    *p++ = '"';
    out.append(buf, static_cast<std::size_t>(p - buf));
  }
  void attr(std::string& out, const char* name, std::string_view v) const {
    out += ' ';
    out += name;
    out += "=\"";
    text::append_xml_text(out, v);
    out += '"';
  }

  const CompactDocument& doc_;
  const SvgOptions& opt_;
  std::vector<Lane> lanes_;
  Fraction t0_, t1_, span_ = 4;
  std::size_t rows_ = 1;
  double pxPerWhole_ = 220;
  std::vector<std::vector<Cell>> cells_;  // [row][lane]
  std::vector<Fraction> starts_;          // rowStart of every row and of the end
  std::size_t beatsRow_ = SIZE_MAX;       // the row whose beat lines beats_ begin
  std::vector<std::string> beats_;
  std::size_t beatsBytes_ = 0;                          // their length in all
  std::vector<KeyText> keyTexts_;                       // of the lane being written
  std::string keyArena_;                                // their text
  std::unordered_map<uint32_t, std::string> tagNames_;  // ' data-name="..."' by name
  int64_t keyTextKey_ = 0;  // the key of keyTexts_[0] when there is no table
  std::string scratch_;     // elements being made
  // The names of keys, made once each for the keys of kNamedKeys.
  static constexpr int64_t kLowestNamed = -128, kNamedKeys = 512;
  std::vector<std::string> keyNames_;
  std::string keyName_;  // of a key outside them
  const std::string& keyName(int64_t key) {
    if (key < kLowestNamed || key >= kLowestNamed + kNamedKeys) return keyName_ = key_name(key);
    if (keyNames_.empty()) keyNames_.resize(static_cast<std::size_t>(kNamedKeys));
    std::string& name = keyNames_[static_cast<std::size_t>(key - kLowestNamed)];
    if (name.empty()) name = key_name(key);
    return name;
  }
};

void SvgWriter::lanes() {
  const std::vector<MeterSpan>* shared = nullptr;
  const auto& notes = doc_.notes();
  const auto& tags = doc_.tags();
  for (std::size_t i = 0; i < doc_.sequence_count(); ++i) {
    SequenceView s = doc_.sequence(i);
    Lane l;
    l.index = static_cast<int32_t>(i);
    bool any = false;
    for (uint32_t k = s.first_note(); k < s.end_note(); ++k) {
      const CompactNote& n = notes[k];
      if (!n.sounding()) continue;
      l.lo = any ? std::min(l.lo, n.key()) : n.key();
      l.hi = any ? std::max(l.hi, n.key()) : n.key();
      any = true;
    }
    l.sounding = any;
    double range = static_cast<double>(l.hi - l.lo + 1);
    l.keyHeight = std::min(opt_.key_height, opt_.max_lane_height / range);
    l.height = std::max(kMinLaneHeight, range * l.keyHeight + 2 * kLanePad);
    for (uint32_t k = s.first_tag(); k < s.end_tag(); ++k) {
      const CompactTag& t = tags[k];
      if (doc_.is_bar(t)) {
        if (t.closed) l.bars.push_back({k, 0});
        continue;
      }
      if (l.name.empty() && t.arg_count && doc_.text(t.name) == "\\instr" &&
          doc_.args()[t.first_arg].type == TAV_ARG_STRING)
        l.name = doc_.text(doc_.args()[t.first_arg].string_value);
      if (std::optional<TimeSignature> m = meterOf(doc_, t))
        l.meters.push_back({t.start_position(), Fraction::of(m->beats, m->unit)});
    }
    if (l.name.empty()) l.name = "sequence " + std::to_string(i + 1);
    std::stable_sort(l.meters.begin(), l.meters.end(),
                     [](const MeterSpan& a, const MeterSpan& b) { return a.start < b.start; });
    auto pos = [&](const WrittenBar& b) { return tags[b.tag].start_position(); };
    bool sorted = true;
    Fraction last;
    for (std::size_t k = 0; sorted && k < l.bars.size(); ++k) {
      Fraction here = pos(l.bars[k]);
      sorted = k == 0 || !(here < last);
      last = here;
    }
    if (!sorted)
      std::sort(l.bars.begin(), l.bars.end(),
                [&](const WrittenBar& a, const WrittenBar& b) { return pos(a) < pos(b); });
    l.bars.shrink_to_fit();
    uint32_t number = 1;
    for (std::size_t k = 0; k < l.bars.size(); ++k) {
      Fraction here = pos(l.bars[k]);
      if (here.sign() > 0 && (k == 0 || here != last)) ++number;
      l.bars[k].number = number;
      last = here;
    }
    lanes_.push_back(std::move(l));
  }
  for (const Lane& l : lanes_)
    if (!l.meters.empty()) {
      shared = &l.meters;
      break;
    }
  for (Lane& l : lanes_) {
    if (l.meters.empty() && shared) l.meters = *shared;
    int64_t base = 0;
    for (std::size_t k = 0; k < l.meters.size(); ++k) {
      l.meterBase.push_back(base);
      if (k + 1 < l.meters.size()) {
        Fraction bars = (l.meters[k + 1].start - l.meters[k].start) / l.meters[k].length;
        int64_t whole = bars.floor();
        base += whole + (Fraction(whole) == bars ? 0 : 1);
      }
    }
  }
}

void SvgWriter::timeRange() {
  bool first = true;
  auto see = [&](Fraction a, Fraction b) {
    if (b < a) std::swap(a, b);
    t0_ = first ? a : min(t0_, a);
    t1_ = first ? b : max(t1_, b);
    first = false;
  };
  see(Fraction(), Fraction());
  // Most notes, chords and tags lie well inside the range seen so far: their ends are worked
  // out exactly only when an estimate in doubles cannot tell.
  double lo = 0, hi = 0;  // t0_ and t1_ as doubles
  auto inside = [&](double a, double b) {
    double margin = 1e-9 * (std::fabs(a) + std::fabs(b) + std::fabs(lo) + std::fabs(hi) + 1);
    return std::min(a, b) > lo + margin && std::max(a, b) < hi - margin;
  };
  auto seen = [&](Fraction a, Fraction b) {
    see(a, b);
    lo = t0_.to_double();
    hi = t1_.to_double();
  };
  for (const CompactNote& n : doc_.notes()) {
    double e[2];
    if (estimate(n, e) && inside(e[0], e[1])) continue;
    Fraction start = n.start();
    seen(start, Fraction::add(start, n.length()));
  }
  for (uint32_t c = 0; c < doc_.chords().size(); ++c) {
    const CompactChord& ch = doc_.chords()[c];
    // Its end is its start plus its longest note (of positive length).
    bool estimated = ch.position.den > 0 && ch.position.den < kSmallTerms;
    double start = static_cast<double>(ch.position.num) / ch.position.den, end = start;
    for (uint32_t k = 0; estimated && k < ch.note_count; ++k) {
      double e[2];
      estimated = estimate(doc_.notes()[ch.first_note + k], e);
      if (estimated) end = std::max(end, start + (e[1] - e[0]));
    }
    if (estimated && inside(start, end)) continue;
    seen(ch.start(), doc_.chord_end(c));
  }
  for (const CompactTag& t : doc_.tags()) {
    if (t.start.den > 0 && t.start.den < kSmallTerms && t.end.den > 0 && t.end.den < kSmallTerms &&
        inside(static_cast<double>(t.start.num) / t.start.den,
               static_cast<double>(t.end.num) / t.end.den))
      continue;
    seen(t.start_position(), t.end_position());
  }
  for (const CompactError& e : doc_.errors())
    if (e.sequence != kNone) see(e.position, e.position);
  t0_ = min(t0_, Fraction());

  // The span: whole bars of the first meter, at least one.
  Fraction bar;
  for (const Lane& l : lanes_)
    if (!l.meters.empty()) {
      bar = l.meters.front().length;
      break;
    }
  Fraction want = opt_.row_span.sign() > 0 ? opt_.row_span : Fraction(4);
  if (bar.sign() > 0) want = bar * Fraction(std::max<int64_t>(1, (want / bar).floor()));
  std::size_t maxRows = std::max<std::size_t>(1, opt_.max_rows);
  if (!lanes_.empty())
    maxRows = std::min(maxRows, std::max<std::size_t>(1, kMaxLaneRows / lanes_.size()));
  Fraction length = t1_ - t0_;
  Fraction rows = length / want;
  if (rows > Fraction(static_cast<int64_t>(maxRows))) {
    want = length / Fraction(static_cast<int64_t>(maxRows));
    if (bar.sign() > 0) {
      Fraction k = want / bar;
      int64_t whole = k.floor();
      want = bar * Fraction(Fraction(whole) == k ? whole : whole + 1);
    }
  }
  span_ = want;
  Fraction n = length / span_;
  int64_t whole = n.floor();
  int64_t count = Fraction(whole) == n ? whole : whole + 1;
  // After the span grew, count is at most maxRows; the bound only guards against rounding.
  rows_ = static_cast<std::size_t>(
      std::max<int64_t>(1, std::min<int64_t>(count, static_cast<int64_t>(maxRows) + 1)));
  pxPerWhole_ = opt_.row_width / span_.to_double();
  for (std::size_t r = 0; r <= rows_; ++r)
    starts_.push_back(t0_ + Fraction::mul(span_, Fraction(static_cast<int64_t>(r))));
}

void SvgWriter::buckets() {
  cells_.assign(rows_, std::vector<Cell>(lanes_.size()));
  const auto& notes = doc_.notes();
  if (notes.size() >= kFirstPiece) throw std::bad_alloc();  // beyond what a cell can name
  std::vector<std::vector<TagPiece>> pieces(rows_);         // of one lane, before their levels
  for (std::size_t li = 0; li < lanes_.size(); ++li) {
    SequenceView s = doc_.sequence(li);
    // A single row holds every note of the lane: they are not listed (see writeNotes).
    for (uint32_t i = s.first_note(); rows_ > 1 && i < s.end_note(); ++i) {
      const CompactNote& n = notes[i];
      if (!n.sounding()) continue;
      Fraction start = n.start(), end = Fraction::add(start, n.length());
      std::size_t a = rowOf(start);
      std::size_t b = end > start ? rowOf(end) : a;
      if (b > a && rowStart(b) == end) --b;  // ends exactly where the row begins
      for (std::size_t r = a; r <= b; ++r)
        cells_[r][li].notes.push_back(r == a ? i | kFirstPiece : i);
    }
    for (uint32_t i = s.first_chord(); i < s.end_chord(); ++i)
      cells_[rowOf(doc_.chords()[i].start())][li].chords.push_back(i);
    for (uint32_t i = s.first_tag(); i < s.end_tag(); ++i) {
      const CompactTag& t = doc_.tags()[i];
      if (doc_.is_bar(t)) continue;
      Fraction start = t.start_position(), end = t.end_position();
      bool point = !(end > start) && !t.holds_events;
      std::size_t a = rowOf(start), b = point ? a : std::max(a, rowOf(end));
      if (b > a && rowStart(b) == end) --b;
      for (std::size_t r = a; r <= b; ++r) {
        TagPiece p;
        p.tag = int32_t(i);
        p.point = point;
        p.first = r == a;
        p.openLeft = r > a;
        p.openRight = r < b;
        double left = kMarginLeft, right = kMarginLeft + opt_.row_width;
        p.x0 = std::min(right, std::max(left, x(start, r)));
        p.x1 = point ? p.x0 : std::min(right, x(end, r));
        p.width = p.first ? 4 + kLabelCharWidth * static_cast<double>(text::xml_text_chars(
                                                      tagLabel(doc_, t), kLabelChars))
                          : 0;
        pieces[r].push_back(p);
      }
    }
    for (std::size_t r = 0; r < rows_; ++r) {  // no room to spare in what the rows hold
      cells_[r][li].notes.shrink_to_fit();
      levels(pieces[r], cells_[r][li]);
      pieces[r].clear();
    }
  }
  for (std::size_t i = 0; i < doc_.errors().size(); ++i) {
    const CompactError& e = doc_.errors()[i];
    if (e.sequence != kNone && e.sequence < lanes_.size())
      cells_[rowOf(e.position)][e.sequence].errors.push_back(uint32_t(i));
  }
}

// Greedy levels: each piece goes to the lowest level where it clears what is there.
void SvgWriter::levels(std::vector<TagPiece>& pieces, Cell& c) {
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const TagPiece& a, const TagPiece& b) { return a.x0 < b.x0; });
  std::vector<double> end;
  c.tags.clear();
  c.tags.reserve(pieces.size());
  for (TagPiece& p : pieces) {
    double reach = std::max(p.x1, p.x0 + p.width) + 3;
    int level = -1;
    for (std::size_t k = 0; k < end.size(); ++k)
      if (end[k] <= p.x0) {
        level = static_cast<int>(k);
        break;
      }
    if (level < 0) {
      if (static_cast<int>(end.size()) < kMaxTagLevels) {
        end.push_back(0);
        level = static_cast<int>(end.size()) - 1;
      } else {
        level = kMaxTagLevels - 1;
      }
    }
    end[static_cast<std::size_t>(level)] = std::max(end[static_cast<std::size_t>(level)], reach);
    uint8_t flags = (p.point ? PlacedTag::kPoint : 0) | (p.first ? PlacedTag::kFirst : 0) |
                    (p.openLeft ? PlacedTag::kOpenLeft : 0) |
                    (p.openRight ? PlacedTag::kOpenRight : 0);
    c.tags.push_back({static_cast<uint32_t>(p.tag), flags, static_cast<int8_t>(level)});
  }
  c.levels = static_cast<int>(end.size());
}

// The bar lines of a lane in [from, to): written ones, or else those of its meters.
void SvgWriter::barsIn(const Lane& l, Fraction from, Fraction to, std::vector<BarMark>& out) const {
  out.clear();
  if (!l.bars.empty()) {
    const auto& tags = doc_.tags();
    auto it = std::lower_bound(
        l.bars.begin(), l.bars.end(), from,
        [&](const WrittenBar& b, Fraction p) { return tags[b.tag].start_position() < p; });
    for (; it != l.bars.end(); ++it) {
      Fraction p = tags[it->tag].start_position();
      if (!(p < to)) break;
      out.push_back({p, it->number, false});
    }
    return;
  }
  for (std::size_t k = 0; k < l.meters.size(); ++k) {
    const MeterSpan& m = l.meters[k];
    Fraction stop = k + 1 < l.meters.size() ? min(to, l.meters[k + 1].start) : to;
    if (!(m.start < stop) || m.length.to_double() * pxPerWhole_ < kMinMeterBarSpacing) continue;
    Fraction first = (from - m.start) / m.length;
    int64_t i = std::max<int64_t>(0, first.floor() + (Fraction(first.floor()) == first ? 0 : 1));
    for (;; ++i) {
      Fraction p = m.start + m.length * Fraction(i);
      if (!(p < stop)) break;
      out.push_back({p, l.meterBase[k] + i + 1, true});
    }
  }
}

void SvgWriter::writeNotes(std::string& out, std::size_t r, const Lane& l, const Cell& c,
                           double keysTop, const std::string& seqAttr) {
  SequenceView s = doc_.sequence(static_cast<std::size_t>(l.index));
  const double left = kMarginLeft, right = kMarginLeft + opt_.row_width;
  // The keys' texts, made when first used (a lane of a very wide range makes them each time).
  constexpr int64_t kMaxKeyTexts = 512;
  const bool table = l.hi - l.lo < kMaxKeyTexts;
  keyTexts_.assign(table ? static_cast<std::size_t>(l.hi - l.lo + 1) : 1, KeyText());
  keyArena_.clear();
  char real[text::kRealChars];
  std::string heightText = "\" height=\"";
  heightText.append(
      real, static_cast<std::size_t>(
                putReal(real, std::max(1.0, l.keyHeight - (l.keyHeight >= 3 ? 1 : 0))) - real));
  heightText += "\"><title>";
  auto textOf = [&](int64_t key) -> const KeyText& {
    KeyText& t = keyTexts_[table ? static_cast<std::size_t>(key - l.lo) : 0];
    if (t.key && (table || keyTextKey_ == key)) return t;
    keyTextKey_ = key;
    if (!table) keyArena_.clear();
    std::string& a = keyArena_;
    const std::string& name = keyName(key);
    t.at = static_cast<uint32_t>(a.size());
    a.resize(t.at + 64 + 24 + text::kRealChars + heightText.size() + name.size());
    char* const from = &a[t.at];
    char* q = putLit(from, " data-key=\"");
    q = putInt(q, key);
    q = putLit(q, "\" data-start=\"");
    t.key = static_cast<uint32_t>(q - from);
    q = putLit(q, "\" y=\"");
    q = putReal(
        q, keysTop + static_cast<double>(l.hi - key) * l.keyHeight + (l.keyHeight >= 3 ? 0.5 : 0));
    q = putLit(q, "\" width=\"");
    t.y = static_cast<uint32_t>(q - from) - t.key;
    q = putText(q, heightText);
    q = putText(q, name);
    *q++ = ' ';
    a.resize(static_cast<std::size_t>(q - a.data()));
    t.tail = static_cast<uint32_t>(a.size() - t.at - t.key - t.y);
    return t;
  };
  // Bytes of a note element besides its key's texts: the literals, six fractions and
  // integers of at most 20 characters, three coordinates (text::kRealChars at most).
  constexpr std::size_t kNoteBytes = 192 + 10 * 28 + 3 * text::kRealChars;
  // The elements are made one after the other in scratch_ and appended to out a batch at a
  // time, of a size the C library copies in its vector loop (larger copies turn to a string
  // instruction that costs an instruction a byte under callgrind).
  constexpr std::size_t kBatchBytes = 2048;
  if (scratch_.size() < kBatchBytes + kNoteBytes) scratch_.resize(kBatchBytes + kNoteBytes);
  char* b = &scratch_[0];
  char* p = b;
  uint32_t chord = kNone;  // the chord of the last note in a chord
  // In a single row the cell holds every sounding note of the lane, each whole.
  const bool whole = rows_ == 1;
  const uint32_t endNote = whole ? s.end_note() : static_cast<uint32_t>(c.notes.size());
  for (uint32_t at = whole ? s.first_note() : 0; at < endNote; ++at) {
    uint32_t entry = whole ? at | kFirstPiece : c.notes[at];
    bool first = entry & kFirstPiece;
    uint32_t i = entry & ~kFirstPiece;
    const CompactNote n = doc_.notes()[i];
    if (whole && !n.sounding()) continue;
    Fraction start = n.start(), end = Fraction::add(start, n.length());
    int64_t key = n.key();
    double x0 = std::min(right - kMinNoteWidth, std::max(left, x(start, r)));
    double x1 = end > start ? std::min(right, x(end, r)) : x0;
    double w = std::max(kMinNoteWidth, x1 - x0 - (x1 - x0 > 3 ? 1 : 0));  // a hairline gap
    const KeyText& kt = textOf(key);
    const char* pieces = keyArena_.data() + kt.at;
    std::string_view keyPart(pieces, kt.key), yPart(pieces + kt.key, kt.y),
        tailPart(pieces + kt.key + kt.y, kt.tail);
    std::size_t room = kNoteBytes + seqAttr.size() + kt.key + kt.y + kt.tail;
    if (static_cast<std::size_t>(p - b) >= kBatchBytes ||
        scratch_.size() - static_cast<std::size_t>(p - b) < room) {
      out.append(b, static_cast<std::size_t>(p - b));
      if (scratch_.size() < room) scratch_.resize(room);
      b = p = &scratch_[0];
    }
    if (first) p = putLit(p, "<rect class=\"note\"");
    else p = putLit(p, "<rect class=\"note-cont\"");
    p = putText(p, seqAttr);
    p = putText(p, keyPart);
    char* const startText = p;
    p = putFraction(p, start);
    const std::size_t startLength = static_cast<std::size_t>(p - startText);
    p = putLit(p, "\" data-end=\"");
    char* const endText = p;
    p = putFraction(p, end);
    const std::size_t endLength = static_cast<std::size_t>(p - endText);
    *p++ = '"';
    if (n.in_chord()) {
      if (chord == kNone || i < doc_.chords()[chord].first_note ||
          i >= doc_.chords()[chord].first_note + doc_.chords()[chord].note_count)
        chord = doc_.chord_of(i);
      p = putLit(p, " data-chord=\"");
      p = putInt(p, chord == kNone ? -1 : int64_t{chord} - s.first_chord());
      p = putLit(p, "\" data-voice=\"");
      p = putInt(p, chord == kNone ? -1 : doc_.voice_in(chord, i));
      *p++ = '"';
    }
    if (n.absolute()) p = putLit(p, " data-absolute=\"1\"");
    p = putLit(p, " x=\"");
    p = putReal(p, x0);
    p = putText(p, yPart);
    p = putReal(p, w);
    p = putText(p, tailPart);
    p = copyShort(p, startText, startLength);  // the start and end as written above
    p = putLit(p, "\xE2\x80\x93");
    p = copyShort(p, endText, endLength);
    p = putLit(p, "</title></rect>\n");
  }
  out.append(b, static_cast<std::size_t>(p - b));
}

void SvgWriter::cell(std::string& out, std::size_t r, const Lane& l, Cell& c, double top) {
  const double left = kMarginLeft, right = kMarginLeft + opt_.row_width;
  double laneTop = top + c.levels * kTagLevel + (c.levels ? 4 : 0);
  double bottom = laneTop + l.height;
  double keysTop = laneTop + (l.height - static_cast<double>(l.hi - l.lo + 1) * l.keyHeight) / 2;
  auto keyY = [&](int64_t key) { return keysTop + static_cast<double>(l.hi - key) * l.keyHeight; };

  out += "<g class=\"lane\" data-seq=\"" + std::to_string(l.index) + "\">\n";
  addLit(out, "<rect class=\"lane-bg\"");
  attr(out, "x", left);
  attr(out, "y", laneTop);
  attr(out, "width", opt_.row_width);
  attr(out, "height", l.height);
  addLit(out, "/>\n");
  // Its name and range at the left.
  addLit(out, "<text class=\"lane-name\" x=\"6\"");
  attr(out, "y", laneTop + 12);
  out += '>';
  text::append_xml_text(out, l.name, 16);
  addLit(out, "</text>\n");
  if (l.sounding) {
    addLit(out, "<text class=\"lane-range\" x=\"6\"");
    attr(out, "y", laneTop + 24);
    out += '>';
    out += keyName(l.lo);
    addLit(out, "\xE2\x80\x93");
    out += keyName(l.hi);
    addLit(out, "</text>\n");
  }
  // A line under every c, named at the left, when the keys are tall enough to tell apart.
  if (l.keyHeight >= 2 && l.hi - l.lo < 12 * kMaxOctaveLines)
    for (int64_t k = l.lo; k <= l.hi; ++k)
      if (((k % 12) + 12) % 12 == 0) {
        double ly = keyY(k) + l.keyHeight;
        const std::string& name = keyName(k);
        constexpr std::size_t kOctaveBytes = 160 + 6 * text::kRealChars;
        if (scratch_.size() < kOctaveBytes + name.size())
          scratch_.resize(kOctaveBytes + name.size());
        char* const b = &scratch_[0];
        char* q = putLit(b, "<line class=\"octave\"");
        q = putAttr(q, " x1=\"", left);
        q = putAttr(q, " x2=\"", right);
        q = putAttr(q, " y1=\"", ly);
        q = putAttr(q, " y2=\"", ly);
        q = putLit(q, "/>\n<text class=\"octave-name\" text-anchor=\"end\"");
        q = putAttr(q, " x=\"", left - 4);
        q = putAttr(q, " y=\"", ly);
        *q++ = '>';
        q = putText(q, name);
        q = putLit(q, "</text>\n");
        out.append(b, static_cast<std::size_t>(q - b));
      }

  // A faint line at every quarter note, where they stand far enough apart. They stand at
  // the same places in every lane of a row: their text up to the lane's own part is made
  // once per row.
  if (pxPerWhole_ / 4 >= kMinBeatSpacing) {
    if (beatsRow_ != r) {
      beatsRow_ = r;
      beats_.clear();
      beatsBytes_ = 0;
      Fraction quarter = Fraction::of(1, 4);
      Fraction first = rowStart(r) / quarter;
      int64_t k = first.floor() + (Fraction(first.floor()) == first ? 0 : 1);
      for (Fraction p = quarter * Fraction(k); p < rowStart(r + 1); p += quarter) {
        std::string b = "<line class=\"beat\"";
        attr(b, "x1", x(p, r));
        attr(b, "x2", x(p, r));
        beatsBytes_ += b.size();
        beats_.push_back(std::move(b));
      }
    }
    std::string ys;
    attr(ys, "y1", laneTop);
    attr(ys, "y2", bottom);
    ys += "/>\n";
    std::size_t at = out.size(), bytes = beatsBytes_ + beats_.size() * ys.size();
    out.resize(at + bytes);  // written in place: a lane has dozens of them
    char* p = &out[at];
    for (const std::string& b : beats_) {
      p = putText(p, b);
      p = putText(p, ys);
    }
  }

  std::vector<BarMark> bars;
  barsIn(l, rowStart(r), rowStart(r + 1), bars);
  std::string seqAttr = " data-seq=\"" + std::to_string(l.index) + "\"";
  if (!bars.empty()) {
    std::string ys;  // the same for every bar line of the lane
    attr(ys, "y1", laneTop);
    attr(ys, "y2", bottom);
    ys += "/>\n";
    constexpr std::size_t kBarBytes = 64 + 2 * 28 + 2 * text::kRealChars;
    if (scratch_.size() < kBarBytes + seqAttr.size() + ys.size())
      scratch_.resize(kBarBytes + seqAttr.size() + ys.size());
    for (const BarMark& b : bars) {
      char* const start = &scratch_[0];
      char* p = start;
      if (b.fromMeter) p = putLit(p, "<line class=\"meter-bar\"");
      else p = putLit(p, "<line class=\"bar\"");
      p = putText(p, seqAttr);
      p = putLit(p, " data-pos=\"");
      p = putFraction(p, b.pos);
      double bx = x(b.pos, r);
      p = putLit(p, "\" x1=\"");
      char* xs = p;
      p = putReal(p, bx);
      std::size_t xn = static_cast<std::size_t>(p - xs);
      p = putLit(p, "\" x2=\"");
      std::memmove(p, xs, xn);
      p += xn;
      *p++ = '"';
      p = putText(p, ys);
      out.append(start, static_cast<std::size_t>(p - start));
    }
  }
  writeNotes(out, r, l, c, keysTop, seqAttr);
  for (uint32_t i : c.chords) {
    const CompactChord& ch = doc_.chords()[i];
    int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (uint32_t k = 0; k < ch.note_count; ++k) {
      const CompactNote& n = doc_.notes()[ch.first_note + k];
      if (!n.sounding()) continue;
      lo = std::min(lo, n.key());
      hi = std::max(hi, n.key());
    }
    if (lo > hi) continue;
    double cx = std::min(right - 1, std::max(left, x(ch.start(), r))) + 0.75;
    constexpr std::size_t kChordBytes = 64 + 28 + 4 * text::kRealChars;
    if (scratch_.size() < kChordBytes + seqAttr.size())
      scratch_.resize(kChordBytes + seqAttr.size());
    char* const b = &scratch_[0];
    char* q = putLit(b, "<line class=\"chord\"");
    q = putText(q, seqAttr);
    q = putLit(q, " data-start=\"");
    q = putFraction(q, ch.start());
    *q++ = '"';
    q = putAttr(q, " x1=\"", cx);
    q = putAttr(q, " x2=\"", cx);
    q = putAttr(q, " y1=\"", keyY(hi));
    q = putAttr(q, " y2=\"", keyY(lo) + l.keyHeight);
    q = putLit(q, "/>\n");
    out.append(b, static_cast<std::size_t>(q - b));
  }

  for (const PlacedTag& placed : c.tags) {
    const CompactTag& t = doc_.tags()[placed.tag];
    struct {
      bool point, first, openLeft, openRight;
      double x0, x1;
      int level;
    } p{(placed.flags & PlacedTag::kPoint) != 0,
        (placed.flags & PlacedTag::kFirst) != 0,
        (placed.flags & PlacedTag::kOpenLeft) != 0,
        (placed.flags & PlacedTag::kOpenRight) != 0,
        0,
        0,
        placed.level};
    p.x0 = std::min(right, std::max(left, x(t.start_position(), r)));
    p.x1 = p.point ? p.x0 : std::min(right, x(t.end_position(), r));
    double y = laneTop - 4 - p.level * kTagLevel;
    // Its name as an attribute's text, made once for each name.
    auto named = tagNames_.find(t.name);
    if (named == tagNames_.end()) {
      std::string n;
      attr(n, "data-name", doc_.text(t.name));
      named = tagNames_.emplace(t.name, std::move(n)).first;
    }
    constexpr std::size_t kTagBytes = 224 + 3 * 28 + 8 * text::kRealChars;
    std::size_t room = kTagBytes + seqAttr.size() + named->second.size();
    if (scratch_.size() < room) scratch_.resize(room);
    char* const b = &scratch_[0];
    char* q = b;
    if (p.first) q = putLit(q, "<g class=\"tag\"");
    else q = putLit(q, "<g class=\"tag-cont\"");
    q = putText(q, seqAttr);
    q = putText(q, named->second);
    q = putLit(q, " data-tagno=\"");
    q = putInt(q, t.tagno);
    q = putLit(q, "\" data-start=\"");
    q = putFraction(q, t.start_position());
    q = putLit(q, "\" data-end=\"");
    q = putFraction(q, t.end_position());
    q = putLit(q, "\"><path class=\"tag-mark\" d=\"M");
    q = putReal(q, p.x0);
    *q++ = ' ';
    if (p.point) {
      q = putReal(q, y - 6);
      *q++ = 'V';
      q = putReal(q, y + 3);
    } else {
      q = putReal(q, p.openLeft ? y : y + 3);
      *q++ = 'V';
      q = putReal(q, y);
      *q++ = 'H';
      q = putReal(q, std::max(p.x1, p.x0 + 1));
      if (!p.openRight) {
        *q++ = 'V';
        q = putReal(q, y + 3);
      }
    }
    q = putLit(q, "\"/>");
    if (p.first) {
      q = putLit(q, "<text class=\"tag-label\"");
      q = putAttr(q, " x=\"", p.x0 + 3);
      q = putAttr(q, " y=\"", y - 2);
      *q++ = '>';
      out.append(b, static_cast<std::size_t>(q - b));
      text::append_xml_text(out, tagLabel(doc_, t), kLabelChars);
      addLit(out, "</text></g>\n");
    } else {
      q = putLit(q, "</g>\n");
      out.append(b, static_cast<std::size_t>(q - b));
    }
  }

  for (uint32_t i : c.errors) {
    const CompactError& e = doc_.errors()[i];
    double ex = std::min(right, std::max(left, x(e.position, r)));
    out += "<g class=\"error\" data-seq=\"" + std::to_string(l.index) + "\" data-pos=\"" +
           e.position.str() + "\" data-line=\"" + std::to_string(e.token_line) +
           "\" data-column=\"" + std::to_string(e.token_column) + "\" data-code=\"" +
           error_code_name(e.code) + "\"><title>";
    text::append_xml_text(out, "line " + std::to_string(e.token_line) + ":" +
                                   std::to_string(e.token_column) + ": " +
                                   std::string(doc_.text(e.message)));
    addLit(out, "</title><line class=\"error-line\"");
    attr(out, "x1", ex);
    attr(out, "x2", ex);
    attr(out, "y1", laneTop);
    attr(out, "y2", bottom);
    addLit(out, "/><path class=\"error-mark\" d=\"M");
    num(out, ex - 5);
    out += ' ';
    num(out, laneTop);
    addLit(out, "H");
    num(out, ex + 5);
    addLit(out, "L");
    num(out, ex);
    out += ' ';
    num(out, laneTop + 7);
    addLit(out, "Z\"/></g>\n");
  }
  addLit(out, "</g>\n");
}

// Text is handed to the sink once this much is held: the picture is written row by row and
// never held whole.
constexpr std::size_t kSinkBlock = std::size_t{1} << 16;

void SvgWriter::row(std::string& out, std::size_t r, double& y, const TextSink& sink) {
  addLit(out, "<g class=\"row\" data-start=\"");
  appendFraction(out, rowStart(r));
  addLit(out, "\" data-end=\"");
  appendFraction(out, rowStart(r + 1));
  addLit(out, "\">\n");
  // The row's start, and the numbers of the bars of the first lane that has bar lines.
  addLit(out, "<text class=\"row-start\" x=\"6\"");
  attr(out, "y", y + 11);
  out += ">" + rowStart(r).str() + " \xE2\x80\x93 " + rowStart(r + 1).str() + "</text>\n";
  for (const Lane& l : lanes_) {
    if (l.bars.empty() && l.meters.empty()) continue;
    std::vector<BarMark> bars;
    barsIn(l, rowStart(r), rowStart(r + 1), bars);
    double lastX = -1e9;
    for (const BarMark& b : bars) {
      double bx = x(b.pos, r);
      if (bx - lastX < 18) continue;  // numbers too close to read are left out
      addLit(out, "<text class=\"bar-number\"");
      attr(out, "x", bx + 2);
      attr(out, "y", y + 11);
      out += std::string(">") + (lastX < 0 ? "bar " : "") + std::to_string(b.number) + "</text>\n";
      lastX = bx;
      if (out.size() >= kSinkBlock) {
        sink(out);
        out.clear();
      }
    }
    break;
  }
  y += kRowHeader;
  for (std::size_t li = 0; li < lanes_.size(); ++li) {
    Cell& c = cells_[r][li];
    cell(out, r, lanes_[li], c, y);
    y += c.levels * kTagLevel + (c.levels ? 4 : 0) + lanes_[li].height + kLaneGap;
    if (out.size() >= kSinkBlock) {
      sink(out);
      out.clear();
    }
    c = Cell();  // written: its memory goes back
  }
  addLit(out, "</g>\n");
  y += kRowGap - kLaneGap;
}

// The errors outside every sequence that are listed under the title.
struct Listed {
  std::size_t listed = 0;
  uint64_t outside = 0;
};

// The height of the picture: the same steps as the writing below takes.
double SvgWriter::height() const {
  double y = kMarginTop + kTitleHeight;
  std::size_t listed = 0;
  for (const CompactError& e : doc_.errors()) {
    if (e.sequence != kNone && e.sequence < lanes_.size()) continue;
    if (listed == kMaxListedErrors) break;
    ++listed;
    y += kErrorLineHeight;
  }
  if (outsideErrors() > listed) y += kErrorLineHeight;
  y += 4;
  for (std::size_t r = 0; r < rows_; ++r) {
    y += kRowHeader;
    for (std::size_t li = 0; li < lanes_.size(); ++li) {
      const Cell& c = cells_[r][li];
      y += c.levels * kTagLevel + (c.levels ? 4 : 0) + lanes_[li].height + kLaneGap;
    }
    y += kRowGap - kLaneGap;
  }
  return y + kMarginTop;
}

uint64_t SvgWriter::outsideErrors() const {
  uint64_t n = doc_.outside_error_count();
  for (const CompactError& e : doc_.errors())
    if (e.sequence != kNone && e.sequence >= lanes_.size()) ++n;
  return n;
}

void SvgWriter::run(const TextSink& sink) {
  lanes();
  timeRange();
  buckets();

  const double width = kMarginLeft + opt_.row_width + kMarginRight;
  const double fullHeight = height();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
  attr(out, "width", std::ceil(width));
  attr(out, "height", std::ceil(fullHeight));
  out += " viewBox=\"0 0 ";
  num(out, std::ceil(width));
  out += ' ';
  num(out, std::ceil(fullHeight));
  out += "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"10\">\n";
  out +=
      "<style>\n"
      ".note,.note-cont{fill:#3569b8}\n"
      "rect[data-absolute]{fill:#8a4fb8}\n"
      ".chord{stroke:#1b3766;stroke-width:1.5}\n"
      ".lane-bg{fill:#f3f5f8;stroke:#d5dbe3}\n"
      ".octave{stroke:#dde2ea}\n"
      ".beat{stroke:#e6e9ef}\n"
      ".bar{stroke:#4a4f57;stroke-width:1}\n"
      ".meter-bar{stroke:#a7adb7;stroke-dasharray:3 3}\n"
      ".tag-mark{stroke:#27804a;stroke-width:1.2;fill:none}\n"
      ".tag-label{fill:#1e5e37}\n"
      ".error-line{stroke:#d11a1a;stroke-width:2}\n"
      ".error-mark{fill:#d11a1a}\n"
      ".error-text{fill:#d11a1a}\n"
      ".title{font-size:14px;font-weight:bold}\n"
      ".summary,.row-start,.bar-number,.lane-range{fill:#5b6370}\n"
      ".octave-name{fill:#8a929e;font-size:9px}\n"
      ".lane-name{font-size:11px;font-weight:bold}\n"
      "</style>\n";
  out += "<rect class=\"background\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

  double y = kMarginTop;
  out += "<text class=\"title\" x=\"6\"";
  attr(out, "y", y + 16);
  out += '>';
  text::append_xml_text(out, opt_.title.empty() ? std::string("timeline") : opt_.title,
                        kTitleChars);
  out += "</text>\n<text class=\"summary\"";
  attr(out, "x", width - kMarginRight);
  attr(out, "y", y + 16);
  auto count = [](uint64_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  uint64_t sounding = 0;
  for (const CompactNote& n : doc_.notes()) sounding += n.sounding();
  std::string summary = count(doc_.sequence_count(), "sequence") + ", " + count(sounding, "note") +
                        ", " + count(doc_.chords().size(), "chord") + ", " +
                        count(doc_.error_count(), "error");
  if (doc_.has_result()) summary += std::string(", ") + result_name(doc_.result());
  out += " text-anchor=\"end\">" + summary + "</text>\n";
  y += kTitleHeight;

  std::size_t listed = 0;
  for (const CompactError& e : doc_.errors()) {
    if (e.sequence != kNone && e.sequence < lanes_.size()) continue;
    if (listed == kMaxListedErrors) break;
    ++listed;
    out += "<g class=\"error\" data-seq=\"-1\" data-line=\"" + std::to_string(e.token_line) +
           "\" data-column=\"" + std::to_string(e.token_column) + "\" data-code=\"" +
           error_code_name(e.code) + "\"><text class=\"error-text\" x=\"6\"";
    attr(out, "y", y + 11);
    out += '>';
    text::append_xml_text(out,
                          "line " + std::to_string(e.token_line) + ":" +
                              std::to_string(e.token_column) + ": " +
                              std::string(doc_.text(e.message)),
                          120);
    out += "</text></g>\n";
    y += kErrorLineHeight;
  }
  uint64_t outside = outsideErrors();
  if (outside > listed) {
    out += "<text class=\"error-text\" x=\"6\"";
    attr(out, "y", y + 11);
    out += ">\xE2\x80\xA6 and " + std::to_string(outside - listed) + " more</text>\n";
    y += kErrorLineHeight;
  }
  y += 4;

  for (std::size_t r = 0; r < rows_; ++r) row(out, r, y, sink);
  out += "</svg>\n";
  sink(out);
}

}  // namespace

void write_svg_timeline(const CompactDocument& doc, const SvgOptions& options,
                        const TextSink& out) {
  SvgOptions o = options;
  if (!(o.row_width > 0) || !std::isfinite(o.row_width)) o.row_width = 880;
  if (!(o.key_height > 0) || !std::isfinite(o.key_height)) o.key_height = 6;
  if (!(o.max_lane_height > 0) || !std::isfinite(o.max_lane_height)) o.max_lane_height = 180;
  SvgWriter(doc, o).run(out);
}

std::string svg_timeline(const CompactDocument& doc, const SvgOptions& options) {
  std::string svg;
  write_svg_timeline(doc, options, [&](std::string_view t) { svg += t; });
  return svg;
}

std::string svg_timeline(const Document& doc, const SvgOptions& options) {
  return svg_timeline(compact_of(doc), options);
}

}  // namespace tav::score
