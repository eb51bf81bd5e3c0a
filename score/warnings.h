// score/warnings.h - musical warnings: what a file says that parses but is likely not what
// was meant (a bar longer than its meter, a tempo of 0, a misspelt tag, a tie between
// different pitches), found as the events of a parse go by, with a code, a place, a message
// and a hint. What is known of the tags comes from the vocabulary (score/vocabulary.h).
#ifndef TAV_SCORE_WARNINGS_H
#define TAV_SCORE_WARNINGS_H

#include <tav/reader.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fraction.h"

namespace tav::score {

struct TagInfo;  // score/vocabulary.h

// Where in the source a warning points: the bytes of the event it concerns. A line of 0
// means the place is not known (the warning still names its sequence and position).
struct Span {
  uint64_t offset = 0;  // from the start of the input, in bytes
  uint64_t length = 0;
  int64_t line = 0;    // from 1
  int64_t column = 0;  // from 1, in bytes
};

struct Warning {
  const char* code = "";  // one of warning_codes(): "bar-length", "tag-argument", ...
  Span span;
  std::string message;    // "bar 1 holds 4/4, the meter 3/4"
  std::string hint;       // what to write instead, or where to look; may be empty
  int32_t sequence = -1;  // the sequence it is in, from 0; -1 outside sequences
  Fraction position;      // the time position it concerns, in whole notes
};

// The codes, each with what it is about; --warn=no-CODE silences one.
struct WarningCode {
  const char* code;
  const char* about;
};
const WarningCode* warning_codes(std::size_t* count) noexcept;
bool is_warning_code(std::string_view code) noexcept;

// A handler for tav::reader (alone, or called by another handler with every event) that
// collects the warnings of one parse. Memory stays bounded by the nesting of the file and
// kMaxWarnings, whatever its length.
class WarningChecker {
 public:
  // Asked at each event for the place of that event in the source; without it every span
  // is left unknown.
  using Locate = std::function<Span()>;

  // Warnings kept per parse; those beyond are counted (dropped()). A file with more
  // warnings than this is not one a person reads them all of.
  static constexpr std::size_t kMaxWarnings = 10000;

  explicit WarningChecker(Locate locate = {});
  // The same through a plain function, called with `context`: no call through a
  // std::function at every event of a large file.
  using LocateFn = Span (*)(void* context);
  WarningChecker(LocateFn locate, void* context) noexcept;

  void operator()(const tav::segment_begin&) {}
  void operator()(const tav::segment_end&) {}
  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_voice&) {}
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_add& a);
  void operator()(const tav::tag_end& e);
  void operator()(const tav::error&) {}
  void operator()(const tav::stray&) {}

  // The end of the input: what is still open is warned about.
  void finish();

  // Leaves out the warnings of a code from here on (neither kept nor counted).
  void silence(std::string_view code);

  // Keeps at most n warnings (kMaxWarnings at most, and by default); those beyond are
  // counted, their texts never made. A caller that shows the first n asks for no more.
  void set_limit(std::size_t n) noexcept;

  // Asks the place of a note or chord only where a warning may need it (they are most of a
  // file's events and the place their dearest part), and a bar line's only for a warning
  // about its bar. Once in a while that guess is wrong (a meter changed after the last note
  // of a sequence makes its last bar too long; a bar line around notes): missed_place() is
  // then true after the parse, and the caller checks again with a checker that asks at
  // every event. Off by default. Whether lazy or not, no place is asked once the warnings
  // kept reach the limit.
  void set_lazy_places(bool lazy) noexcept;
  bool missed_place() const noexcept { return missedPlace_; }

  const std::vector<Warning>& warnings() const noexcept { return warnings_; }
  std::vector<Warning> take() { return std::move(warnings_); }
  uint64_t dropped() const noexcept { return dropped_; }

 private:
  // What the checker does with a tag beyond the vocabulary's checks, found once at its start.
  enum class Role : uint8_t { none, tie, meter, bar, pairBegin, pairEnd };
  // The codes by their place in warning_codes().
  enum Code : uint8_t {
    kBarLength,
    kTagArgument,
    kUnknownTag,
    kTagForm,
    kTie,
    kZeroDenominator,
    kNoteRange,
    kUnpaired,
    kPositionOverflow,
  };
  struct OpenTag {
    const char* name;     // the vocabulary's; "" for an unknown tag
    const TagInfo* info;  // from the vocabulary; null for an unknown tag
    Role role;
    bool needsArgs;  // it has an argument that must be written
    int32_t tagno;
    bool spanKnown;  // false: not asked for (a bar line's, set_lazy_places)
    Span span;
    tav_frac at;               // where it starts, as the reader has it
    uint64_t events_at_start;  // notes and chords seen before it started
    int32_t chord;             // the chord it stands in, -1 none
    int32_t keys;  // for a \tie: its keys of the note before, in it, in tieKeys_; -1 none
    Fraction start() const noexcept { return Fraction::of(at); }
  };
  struct Tie {
    std::vector<int64_t> keys;  // of the note or chord before it; empty: none
    bool rest = false;          // that event was a rest
    Span span;
    Fraction position;
    int32_t chord;  // the chord it stands in, -1 none
  };
  struct Pair {  // a \crescBegin and the like waiting for its end
    const char* begin;
    const char* end;
    Span span;
    Fraction position;
  };

  static Role roleOf(std::string_view name) noexcept;
  // Whether a warning of that code is kept: not silenced, and room left (else it is counted
  // as dropped). Its texts are made only after this says yes.
  bool wants(Code code) noexcept {
    if (silenced_ >> code & 1u) return false;
    if (full()) {
      ++dropped_;
      return false;
    }
    return true;
  }
  // No more warnings are kept: from here on they are only counted, and no place is asked.
  bool full() const noexcept { return warnings_.size() >= limit_; }
  void add(Code code, const Span& span, Fraction position, std::string message, std::string hint);
  Span here() const;
  // A note or chord outside chords, at the reader's position `at`.
  void event(const std::vector<int64_t>& keys, bool rest, tav_frac at);
  // The place of the event at hand, asked for once, when first wanted.
  class Place {
   public:
    explicit Place(const WarningChecker* c) : c_(c) {}
    const Span& get() {
      if (!known_) {
        span_ = c_->here();
        known_ = true;
      }
      return span_;
    }
    bool known() const noexcept { return known_; }

   private:
    const WarningChecker* c_;
    Span span_;
    bool known_ = false;
  };
  void lastNote(Place& place);
  // The usual note, taken in a few steps when nothing but the running position and what
  // is known of the last note change: false when the note needs the whole check.
  bool quickNote(const tav_note& n) noexcept;
  // Whether the bar at hand may run over its meter (false only when it surely does not).
  bool mayRunOver() const noexcept {
    if (bars_ == 0) return false;
    if (!barsFast_) return barLength_.sign() > 0;
    if (barLengthFast_ <= 0) return false;
    if (fast_) return fastPosition_ - barStartFast_ > barLengthFast_;
    return true;  // not worth working out: the place is asked for
  }
  void barsChanged() noexcept;  // barStartAt_ or barLength_ changed
  // A bar line at the reader's position `pos` (`at` reduced); its place asked only when a
  // warning is made.
  void barLine(Place& place, tav_frac pos);
  void slowBarLine(Place& place, tav_frac pos);  // its bar not in the fine terms
  // The warning about the bar [barStart(), at), bars_ its number.
  void barWarning(const Span& span, Fraction at);
  // A note outside chords with a single key (none for a rest) at the reader's position `at`.
  void noteEvent(int64_t key, bool sounding, tav_frac at) {
    if (ties_.empty() && openTies_ == 0) {  // nothing waits for the next note
      ++events_;
      return;
    }
    noteKeys_.clear();
    if (sounding) noteKeys_.push_back(key);
    event(noteKeys_, !sounding, at);
  }
  void endSequence(const Span& span);
  // The running position; while fast_, it is held as fastPosition_ / kFastDen.
  Fraction position() const noexcept;
  // num/den in those terms, when den is a power of two no greater than kFastDen.
  static bool inFastTerms(int64_t num, int64_t den, int64_t* out) noexcept {
    if (den <= 0 || den > kFastDen || (den & (den - 1)) != 0) return false;
    *out = num * (kFastDen >> log2(den));
    return true;
  }
  // Of a power of two.
  static int log2(int64_t v) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(static_cast<unsigned long long>(v));
#else
    int n = 0;
    while (v > 1) {
      v >>= 1;
      ++n;
    }
    return n;
#endif
  }
  // A note's effective length in those terms (a zero denominator: no time).
  static bool fastLength(const tav_note& n, int64_t* out) noexcept {
    static constexpr int64_t kNum[3] = {1, 3, 7}, kDen[3] = {1, 2, 4};
    int k = n.dots >= 0 && n.dots <= 2 ? n.dots : 0;
    if (n.duration.den == 0) {
      *out = 0;
      return true;
    }
    return inFastTerms(kNum[k] * n.duration.num, kDen[k] * int64_t{n.duration.den}, out);
  }
  // The position the reader reports for a note is not the sum of the lengths before it.
  void overflow(const tav_note& n, const Span& span);

  Locate locate_;
  LocateFn locateFn_ = nullptr;
  void* locateContext_ = nullptr;
  uint32_t silenced_ = 0;  // a bit per Code
  std::vector<Warning> warnings_;
  uint64_t dropped_ = 0;
  std::size_t limit_ = kMaxWarnings;
  int32_t sequence_ = -1;
  bool inSequence_ = false;
  // Time
  Fraction position_;  // the running position after the last note or chord
  // Most positions and lengths are a number of 2^-24ths of a whole note (a power of two for
  // a denominator, at most this): the position is then summed in those, as an integer, and
  // made a reduced fraction only when it is asked for. A reader's position (32-bit terms)
  // and a dotted length (7/4 of a 32-bit one) so held stay well within 64 bits.
  static constexpr int64_t kFastDen = int64_t{1} << 24;
  bool fast_ = false;
  int64_t fastPosition_ = 0;
  bool exact_ = false;           // position_ is the exact sum, to compare with the reader's
  bool overflowWarned_ = false;  // once per sequence
  // Bars
  Fraction barLength_;  // of the meter in force; 0 when none
  int32_t meterBeats_ = 0, meterUnit_ = 0;
  tav_frac barStartAt_{0, 1};  // where the bar at hand started, as the reader has it
  Fraction barStart() const noexcept { return Fraction::of(barStartAt_); }
  int32_t bars_ = 0;  // bar lines seen in the sequence
  // Events
  uint64_t events_ = 0;  // notes outside chords and chords seen in the sequence
  int32_t chord_ = -1;   // the open chord's number in the sequence, -1 none
  int32_t chords_ = 0;
  Fraction chordStart_, chordEnd_;
  tav_frac chordAt_{0, 1};  // chordStart_ as the reader has it
  // While chordFast_, chordStart_ and chordEnd_ are held in the terms of fastPosition_.
  bool chordFast_ = false;
  int64_t chordStartFast_ = 0, chordEndFast_ = 0;
  std::vector<int64_t> chordKeys_;
  bool chordSounds_ = false;
  Span chordSpan_;
  Span lastSpan_;              // of the last note or chord outside chords
  bool lastSpanKnown_ = true;  // false: not asked for (set_lazy_places)
  bool lazyPlaces_ = false;
  bool missedPlace_ = false;
  // barStart_ and barLength_ in the terms of fastPosition_, when barsFast_
  bool barsFast_ = false;
  int64_t barStartFast_ = 0, barLengthFast_ = 0;
  std::vector<int64_t> lastKeys_;  // of the last note (in a chord: of its last note)
  std::vector<int64_t> noteKeys_;  // of the note at hand outside chords, kept for its memory
  bool lastRest_ = false;
  bool haveLast_ = false;
  std::vector<Tie> ties_;  // point ties waiting for the next note or chord
  std::vector<OpenTag> open_;
  int32_t openTies_ = 0;                       // the \tie tags in open_
  std::vector<std::vector<int64_t>> tieKeys_;  // the keys of the open \tie tags
  std::vector<int32_t> tieKeysFree_;           // places in tieKeys_ no open tag holds
  // The last few tag names started, and what is known of them: a file repeats its tags
  // (bar lines and slurs in turn).
  static constexpr std::size_t kNamesKept = 4;
  static constexpr std::size_t kNameKeptMax = 24;  // longer names are looked up each time
  struct KnownName {
    char name[kNameKeptMax];
    std::size_t length = 0;  // 0: free
    const TagInfo* info = nullptr;
    Role role = Role::none;
    bool needsArgs = false;
  };
  KnownName names_[kNamesKept];
  std::size_t nextName_ = 0;  // the slot the next name takes
  // What the vocabulary made of argument lists read before (a file repeats its \clef<"bass">
  // and \meter<4,4>), by a hash of the list: the same tag with the same arguments reads the
  // same. A list that hashes to a taken slot takes it over.
  struct ArgsRead {
    const char* name = nullptr;  // the vocabulary's; null: free
    std::string key;             // the arguments, each field written out (argsKey)
    std::vector<std::pair<std::string, std::string>> problems;  // message, hint
    bool meterRead = false;                                     // both numbers of a \meter read
    int32_t beats = 0, unit = 0;
  };
  static constexpr std::size_t kArgsKept = 128;  // a power of two
  std::vector<ArgsRead> argsRead_;               // made at the first list read
  std::string argsKey_;                          // the key at hand, its room kept
  const ArgsRead& readArgs(const char* name, const tav_arg* args, std::size_t count);
  std::vector<Pair> pairs_;
};

// The warnings of a file or of bytes in memory, parsed in mode 0.
std::vector<Warning> check_buffer(tav::reader& r, std::string_view data);

// "bar-length" etc. and the message as one line for people: "warning: MESSAGE [CODE]".
std::string warning_line(const Warning& w);

}  // namespace tav::score

#endif  // TAV_SCORE_WARNINGS_H
