// score/musicxml.h - a document as a MusicXML 4.0 partwise score, the interchange format that
// score editors and engravers read (MuseScore, LilyPond's musicxml2ly, verovio).
#ifndef TAV_SCORE_MUSICXML_H
#define TAV_SCORE_MUSICXML_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "score/document.h"

namespace tav::score {

struct MusicXmlOptions {
  double tempo = 120;    // quarter notes per minute for notes in milliseconds, until a \tempo
  std::string software;  // written in <encoding><software> when not empty
};

// What the writer did with what it could not write as it stands.
struct MusicXmlReport {
  uint64_t parts = 0;
  uint64_t measures = 0;         // of each part (every part has as many)
  uint64_t notes = 0;            // sounding notes written (a note split into pieces once)
  uint64_t split = 0;            // notes written as several tied pieces
  uint64_t left_out = 0;         // notes and rests of no length or of a negative one
  uint64_t clamped_octaves = 0;  // notes whose octave lies outside MusicXML's 0..9
  uint64_t rounded = 0;          // notes whose start or end was rounded to the divisions
  uint64_t ignored_tags = 0;     // known tags whose arguments the writer cannot use
  bool cut = false;              // the score was longer than the measures allowed
  int64_t divisions = 0;         // per quarter note
};

// The score ends after kMusicXmlMeasuresFree measures plus kMusicXmlMeasuresPerNote for each
// note of the document (MusicXmlReport::cut): a few bytes of input (one note of a million
// whole notes) must not make gigabytes, and a score of n notes has fewer measures than that.
constexpr uint64_t kMusicXmlMeasuresFree = 4096;
constexpr uint64_t kMusicXmlMeasuresPerNote = 4;

// The score, well-formed XML in UTF-8, indented by its levels down to the measures; a <note>,
// <attributes>, <backup> or <forward> is one line, its elements without space between them.
//
// - Parts: one per sequence (P1, P2, ...), side by side, all with the same measures. A part
//   is named by its first \instr (with the General MIDI program in <midi-instrument>, the
//   channel as in midi_file); a sequence without one gets an empty, hidden name.
// - Time: the reader's positions, but a note written in milliseconds lasts that long under
//   the tempo in force (the last \tempo before it in its sequence, else one at the start of
//   any sequence, else options.tempo), and moves what follows it. A note or rest of no length
//   (a zero denominator) or of a negative one is left out and does not move the time.
// - Measures: from the bar lines of the first sequence that has any, the same for every
//   part. A stretch between two bar lines is one measure, or several of the meter when it
//   holds a whole number of them; after the last bar line (or without any) the time is cut by
//   the meter (of the same sequence, else of the first with a \meter; 4/4 without any). A
//   first measure shorter than its meter is a pickup (number 0, implicit); a later measure
//   of another length than its meter, but a short last one, gets a time signature of its own
//   length, and the meter comes back after it. A part that ends early rests to the end.
// - Durations: <divisions> per quarter note is the least that makes every start and end a
//   whole number (at most 2^20; beyond, times are rounded to 1/10080 of a quarter). A note
//   that crosses a measure is split there and tied; a length that no dotted note gives is
//   written as tied pieces; a length whose denominator is not a power of two (1/12, 1/5,
//   3/20) as notes of a tuplet (<time-modification> actual m, normal the power of two below
//   m), bracketed while the group's sum is not a power-of-two fraction.
// - Chords: the notes of a chord's longest length as one <chord/>; notes of other lengths in
//   further voices (<backup>, <forward>).
// - Pitches: step and alter from the name and its accidentals (cis is C sharp, e& E flat),
//   octave + 3 (c1 is C4); <accidental> where the key and the measure so far do not give the
//   alter.
// - Ids: a <note> written for a note of the document has id="n<Note::offset>" when the
//   offset is known (the document was collected with the reader: read_file, read_buffer,
//   Collector(&reader)); a later piece of a split note appends "-" and how many divisions
//   after the note's start it begins. The ids are unique in the score; fill rests have none.
// - Tags: see "What the tags mean" in docs/notation.md for the MusicXML of each.
std::string musicxml(const Document& doc, const MusicXmlOptions& options = {},
                     MusicXmlReport* report = nullptr);

// The same bytes handed to sink in pieces of about a megabyte as they are made, for a score
// too large to hold: the writer's memory is then the document's and a few pieces'. A score of
// many small parts has its parts written by up to four threads, a run of parts of about a
// megabyte each, handed to the sink in order on the calling thread. The sink may throw to
// stop the writer.
using MusicXmlSink = std::function<void(std::string_view)>;
void write_musicxml(const Document& doc, const MusicXmlSink& sink,
                    const MusicXmlOptions& options = {}, MusicXmlReport* report = nullptr);

}  // namespace tav::score

#endif  // TAV_SCORE_MUSICXML_H
