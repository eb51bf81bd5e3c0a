// score/midi.h - a document as a Standard MIDI File: format 1, a conductor track with the
// tempo, time and key signatures, then one track per sequence.
#ifndef TAV_SCORE_MIDI_H
#define TAV_SCORE_MIDI_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "score/document.h"

namespace tav::score {

// How the writer maps the notation (what the tags mean is said at midi_file below).
struct MidiOptions {
  int ppqn = 960;      // ticks per quarter note, 1 to 32767
  double tempo = 120;  // quarter notes per minute until a \tempo says otherwise
  int velocity = 100;  // of notes before any \i, 1 to 127
};

// The latest tick the writer places an event at: 2^44, about 290 years at 120 quarter notes
// per minute and 960 ticks each, beyond every position a reader's 32-bit fraction can reach
// (2^31 whole notes are 2^43 ticks). Between two events the delta is written as one
// variable-length quantity up to its limit, 0x0FFFFFFF, and a longer gap as several, joined
// by empty text events (FF 01 00); at most 2^16 of them per track.
constexpr int64_t kMidiMaxTick = int64_t{1} << 44;

// What the writer did with what it could not write as it stands.
struct MidiReport {
  uint64_t notes = 0;            // note-on events written
  uint64_t zero_length = 0;      // sounding notes whose start and end round to the same tick
                                 // (or that last no time at all): left out
  uint64_t clamped_keys = 0;     // notes whose key lies outside 0..127, moved to the nearer end
  uint64_t merged_unisons = 0;   // notes that began while their key sounded in the same track
  uint64_t tied = 0;             // notes joined by a \tie to the note before them
  uint64_t cued = 0;             // notes of a \cue range: printed, not played
  uint64_t repeated = 0;         // passages played again for a \repeatEnd
  uint64_t ignored_tags = 0;     // \tempo \meter \key \i with arguments the writer cannot use
  uint64_t before_start = 0;     // events before tick 0 (time can run backwards in a file
                                 // with negative durations), moved to tick 0
  uint64_t beyond_limit = 0;     // events after kMidiMaxTick, left out (a note that only ends
                                 // there is cut at it)
  uint64_t tracks_left_out = 0;  // sequences beyond the 65535 tracks a file can hold
  int64_t end_tick = 0;          // where the longest track ends
};

// The file's bytes.
//
// - Ticks: every position and end is an exact fraction of ticks (4 * ppqn per whole note),
//   rounded to the nearest tick, halves upwards. The rounding is monotone and a note's end
//   is the same exact value as the start of the event after it, so no note ends before it
//   starts and adjacent notes never overlap. A sounding note that rounds to no length is
//   left out (MidiReport::zero_length): it would be shorter than half a tick.
// - Notes: key 12 * (octave + 4) + pitch class + accidentals (c1 = 60, middle C), clamped to
//   0..127; rests and empty events are silence; the notes of a chord sound together. Track
//   n (from 1) plays on channel n - 1, the percussion channel 9 skipped, so the 15 melodic
//   channels are used in turn. Two notes of one key overlapping in one track sound as one,
//   from the first start to the last end.
// - Velocity: \i, \intens and \intes take a number from 0 to 1 (beyond it: clamped), which
//   becomes round(127 * x), at least 1. A tag whose range holds notes sets the velocity of
//   those notes (the innermost such range wins); a point tag, or a range with nothing in it,
//   sets it for every note after it in its sequence, until the next one.
// - \tempo<n>, n quarter notes per minute (integer or real, > 0): a tempo event in track 0,
//   from its start until the next \tempo of any sequence, whatever its range; options.tempo
//   until the first. Of two tempos at the same time, the later sequence's (or, within one
//   sequence, the later one) holds.
// - \meter<n,d>, \meter<"n/d">, \meter<"C">, \meter<"C/">: a time signature in track 0 when
//   d is a power of two and n at most 255 (clocks per click 96 / d, at least 1; 8 32nds per
//   quarter). \key<n>, -7 <= n <= 7 (flats negative), with an optional second argument
//   "minor" (or 1): a key signature in track 0. The same signature at the same tick from
//   several sequences is written once.
// - \instr<"name">: the first names its sequence's track (FF 03, at tick 0); later ones are
//   instrument names (FF 04) at their place. The bytes are written as they are. A General
//   MIDI name or a number 1-128 (score/vocabulary.h) also gives a program change there,
//   before the notes at the same tick.
// - What the other tags mean comes from the vocabulary (docs/notation.md, "What the tags
//   mean"): a point \tie joins the notes of the event before it to those of the same key in
//   the event after it into one sounding note (a \tie around notes joins each to the next);
//   \stacc sounds half the written length, \marcato three quarters and 30 louder, \accent
//   20 louder; \cresc and \dim (and \crescBegin ... \crescEnd, \dimBegin ... \dimEnd) ramp
//   the velocity from the one in force to their target (or 32 away), each note at the share
//   of the range reached at its end, the target holding after it; \fermata multiplies the
//   microseconds per quarter by its factor while its note sounds, \accel and \rit ramp them
//   in 8 steps to their target (or by 1/1.25 and 1/0.8) over the range, the tempo before
//   coming back after it (several sequences holding the same count once); \repeatEnd plays
//   the passage since \repeatBegin (or the start, or the last \repeatEnd) `times` times in
//   all, everything after it later by as much; a \grace note sounds at most a 32nd note and
//   the note after it begins when it ends; \oct moves the keys by octaves; \cue notes are
//   silent; \title names track 0, \composer is a text and \mark a marker there, \text a
//   text event in the sequence's track.
// - Absolute durations (written in ms): the note lasts that many milliseconds of real time
//   under the tempo map, tempo changes during it included; everything after it in its track
//   moves accordingly. Tags are placed by their position relative to the last note or chord
//   before them (a tag inside a chord: relative to the chord's start).
std::string midi_file(const Document& doc, const MidiOptions& options = {},
                      MidiReport* report = nullptr);

// The same file made as the reader's events come, in the memory of one sequence: each
// sequence's events are kept in a flat log while its time line is made in integers as they
// come (every note's events in place, the tags that mean something placed); when it ends its
// track is made from that, handed to `tracks` and the room kept for the next. A sequence with
// what only midi_file's writer handles (ties, articulations, \i, tempo ramps, fermatas,
// repeats, a position that is no whole number of ticks) is played back from its log into a
// Document of its own and made from that. The tracks are independent of each other unless a
// \tempo is set and a note lasts real time, or a \repeatEnd plays a passage again: then
// finish() says so and the file is midi_file's of the whole document. The bytes are
// midi_file's either way: the header and track 0 (head()), then the tracks as handed out.
class MidiStream {
 public:
  using Sink = std::function<void(std::string_view)>;
  explicit MidiStream(Sink tracks, const MidiOptions& options = {});
  ~MidiStream();
  MidiStream(const MidiStream&) = delete;
  MidiStream& operator=(const MidiStream&) = delete;

  void operator()(const tav::segment_begin&) {}
  void operator()(const tav::segment_end&) {}
  void operator()(const tav::sequence_begin& e);
  void operator()(const tav::sequence_end& e);
  void operator()(const tav::note& e);
  void operator()(const tav::chord_begin& e);
  void operator()(const tav::chord_voice& e);
  void operator()(const tav::chord_end& e);
  void operator()(const tav::tag_start& e);
  void operator()(const tav::tag_add& e);
  void operator()(const tav::tag_end& e);
  void operator()(const tav::error&) {}  // the writer makes nothing of errors
  void operator()(const tav::stray&) {}

  // After the parse. False: the tracks handed out are to be thrown away, and the file made
  // with midi_file from the whole document.
  bool finish();
  // After finish() returned true: the header and track 0, which come before the tracks.
  std::string head(MidiReport* report = nullptr);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The key number a note sounds at in the file, 0 to 127.
int midi_key(const Note& n) noexcept;

}  // namespace tav::score

#endif  // TAV_SCORE_MIDI_H
