// score/vocabulary.h - what the known tags mean: for each tag name its arguments (names,
// types, units, defaults, ranges), whether it is written as a point or around a range, and
// what it asks of the music; the reading and checking of a tag's arguments, done here once
// for every tool (MIDI, statistics, pictures, warnings, MusicXML, the editor).
#ifndef TAV_SCORE_VOCABULARY_H
#define TAV_SCORE_VOCABULARY_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tav/reader.h>

namespace tav::score {

struct Arg;
struct Tag;

// --- The table ---------------------------------------------------------------------------

// What a tag argument holds.
enum class ArgType : uint8_t {
  integer,  // a whole number without a unit: 3
  number,   // an integer or a real without a unit: 120, 92.5
  string,   // a quoted text: "treble"; `choices`, when set, lists the words allowed
  length,   // a number with a unit (m cm mm in pt pc hs rl): 1.5mm; without one, in `unit`
  level,    // a loudness: a number from 0 to 1, or one of ppp pp p mp mf f ff fff
  program,  // an instrument: a General MIDI number 1-128 or a name ("flute", "violin")
};

// How a tag is written.
enum class TagForm : uint8_t {
  point,   // \tag<...> alone: it stands at one place (\meter, \bar, \tie, \repeatBegin)
  range,   // \tag<...>( notes ): it means something for the notes inside (\cresc, \slur)
  either,  // both: as a point it applies to the next note or chord (\stacc d, \stacc( d e ))
};

// Which of the reader's parse modes reports the tag: the mode lists 2, 11 and 13; 0 for the
// tags that are in no list and are reported in mode 0 only (\tempo, \intens, \doubleBar...).
using TagList = int16_t;

struct ArgInfo {
  const char* name;  // "bpm"; a named argument ("dir=...") is matched by it
  ArgType type;
  bool required;
  double min, max;             // the range of a number, both ends allowed (integer, number,
                               // length, level and program)
  double default_number;       // when it is not written (numbers)
  const char* default_text;    // when it is not written (strings); "" when none
  const char* unit;            // the unit meant: "quarter notes per minute", or for a length
                               // the unit taken when none is written ("mm")
  const char* const* choices;  // the words a string may be, ending in nullptr; nullptr: any
  const char* meaning;         // one line for people
};

struct TagInfo {
  const char* name;  // with its backslash: "\\tempo"
  TagForm form;
  TagList list;          // 2, 11, 13 or 0
  const char* alias_of;  // the tag this name is another spelling of ("\\sl": "\\slur"), or
                         // nullptr
  const ArgInfo* args;   // the arguments, in the order they are written without names
  std::size_t arg_count;
  const char* signature;  // how it is written: "\\tempo<bpm>"; alternatives joined by " | "
  const char* meaning;    // what it means, one or two sentences
  const char* example;    // a short notation fragment using it
  const char* midi;       // what the MIDI writer does with it ("nothing" when nothing)
};

// What the MIDI writer does with a tag. Each entry states its own: an alias acts as its tag
// does (\t as \text, \intens and \intes as \i), so the action of the name as written and that
// of its canonical entry agree; the writer asks for the one it means.
enum class MidiAction : uint8_t {
  none,  // no MIDI meaning
  // Placed on the time line where it stands
  tempo,       // \tempo: a tempo event
  meter,       // \meter: a time signature
  key,         // \key: a key signature
  instrument,  // \instr: the track's name and program
  title,       // \title: the name of track 0
  composer,    // \composer: a text in track 0
  mark,        // \mark: a marker in track 0
  text,        // \text, \t: a text event
  // Loudness
  intensity,        // \i, \intens, \intes: the velocity
  crescendo,        // \cresc: velocities rising over its range
  diminuendo,       // \dim: falling
  crescendoBegin,   // \crescBegin: a crescendo up to its \crescEnd
  crescendoEnd,     // \crescEnd
  diminuendoBegin,  // \dimBegin
  diminuendoEnd,    // \dimEnd
  // Tempo changes
  accelerando,       // \accel: the tempo rising over its range
  ritardando,        // \rit: falling
  accelerandoBegin,  // \accelBegin: an accelerando up to its \accelEnd
  accelerandoEnd,    // \accelEnd
  ritardandoBegin,   // \ritBegin
  ritardandoEnd,     // \ritEnd
  // Marks on notes
  staccato,  // \stacc: half the length
  marcato,   // \marcato
  accent,    // \accent
  grace,     // \grace
  cue,       // \cue: silent
  fermata,   // \fermata: longer in real time
  octave,    // \oct: keys moved by octaves
  // Joins and repeats
  tie,          // \tie
  repeatBegin,  // \repeatBegin
  repeatEnd,    // \repeatEnd: the passage played again
};

// Every known tag, in a fixed order (by family: layout, meter and key, tempo, loudness,
// instruments, articulations, ornaments, repeats, beams and stems, texts).
const TagInfo* known_tags(std::size_t* count) noexcept;

// The tag named so, byte for byte (backslash included); nullptr for a name that is not known.
const TagInfo* find_tag(std::string_view name) noexcept;

// For an unknown name, the known tag it is most likely a misspelling of (\slru: \slur,
// \Slur: \slur, \fermatta: \fermata); nullptr for a known name or one that is close to none.
// Close means: the same letters in another case, or one letter added, left out, changed
// or two neighbours swapped (two of these for names of six letters or more); names of
// fewer than three letters are never guessed at.
const TagInfo* near_tag(std::string_view name) noexcept;

// The entry a name is another spelling of (\sl: \slur), or the entry itself.
const TagInfo& canonical(const TagInfo& info) noexcept;

// What the MIDI writer does with the tag of this entry (its `midi` says it for people).
MidiAction midi_action(const TagInfo& info) noexcept;
// The same for a name as written, byte for byte; none for a name that is not known.
MidiAction midi_action(std::string_view name) noexcept;

// --- Reading arguments -----------------------------------------------------------------------

// One argument slot of a tag as read: the written value or the default.
struct Value {
  const ArgInfo* info = nullptr;
  bool given = false;   // written (false: the default, or nothing when required)
  int32_t integer = 0;  // integer; program: the General MIDI number 1-128
  double number = 0.0;  // integer, number, length (in its unit), level (0 to 1), program
  std::string text;     // string; level and program: the word written, if one was
  std::string unit;     // length: the unit written, or the table's default unit
};

// What is wrong with a tag's arguments.
struct ArgProblem {
  enum class Kind : uint8_t {
    missing,       // a required argument is not written
    wrong_type,    // \tempo<"fast">, \key<1.5>
    out_of_range,  // \tempo<0>, \key<9>, \meter<3,0>
    bad_unit,      // a unit where none belongs, or an unknown one
    bad_choice,    // a word that is not one of the choices: \clef<"trebel">
    unknown_name,  // a named argument the tag does not have
    too_many,      // more arguments than the tag takes
  };
  Kind kind;
  int32_t arg = -1;     // the written argument it concerns, from 0; -1 for a missing one
  std::string message;  // "\\tempo: bpm must be greater than 0, not 0"
  std::string hint;     // "write a number of quarter notes per minute, e.g. \\tempo<96>"
};

// The arguments of one tag occurrence, read against its table entry.
struct TagValues {
  const TagInfo* info = nullptr;     // nullptr for an unknown tag (nothing is read)
  std::vector<Value> values;         // one per ArgInfo, in the table's order
  std::vector<ArgProblem> problems;  // empty when everything is as the table says

  bool ok() const noexcept { return info && problems.empty(); }
  // The slot of that name, nullptr when the tag has none.
  const Value* get(std::string_view name) const noexcept;
  // Its number when the slot exists and was written or has a default, else `fallback`.
  double number(std::string_view name, double fallback = 0.0) const noexcept;
};

// Reads the arguments of a tag named `name` (exact name; aliases are read as their tag).
// Named arguments go to their slots; each unnamed one goes to the first remaining slot whose
// type takes it (\slur<1.5mm> is the height), or else to the first remaining slot.
// A value with a problem keeps its default (given stays false).
TagValues read_args(std::string_view name, const Arg* args, std::size_t count);
TagValues read_args(const Tag& tag);
// The same for arguments as the reader hands them over (a tag_add event).
TagValues read_args(std::string_view name, const tav_arg* args, std::size_t count);

// --- What the tools take from it ---------------------------------------------------------

// \meter<n,d>, \meter<"n/d">, \meter<"C"> (4/4), \meter<"C/"> (2/2): beats and beat unit,
// both positive (meter_of in document.h reads the same).
struct TimeSignature {
  int32_t beats = 4, unit = 4;
};
std::optional<TimeSignature> time_signature(const Tag& t);

// \key<fifths> or \key<fifths, "minor">: -7 to 7 (flats negative).
struct KeySignature {
  int32_t fifths = 0;
  bool minor = false;
};
std::optional<KeySignature> key_signature(const Tag& t);

// \tempo<bpm>: quarter notes per minute. Any positive number is a tempo; one outside 1 to
// 1000 is warned about (an argument out of range) and still given here.
std::optional<double> tempo_bpm(const Tag& t);

// \i, \intens, \intes: a loudness from 0 to 1 (a number, clamped, or a dynamic word).
std::optional<double> loudness(const Tag& t);

// \instr: the General MIDI program, 1 to 128, when the tag names or numbers one.
std::optional<int> instrument_program(const Tag& t);

// The General MIDI programs: 1 "acoustic grand piano" to 128 "gunshot", lower case as the
// General MIDI list has them; nullptr outside 1-128.
const char* gm_program_name(int program) noexcept;
// The program of a name: any case, with spaces, '-', '_' and parentheses alike ("Acoustic
// Guitar (nylon)", "acoustic_guitar_nylon"); a few short names too ("piano" 1, "organ" 20,
// "guitar" 25, "bass" 33, "strings" 49, "choir" 53, "sax" 66, "horn" 61).
// 0 when the name is none of them.
int gm_program(std::string_view name);

// The level of a dynamic word: ppp 0.125, pp 0.25, p 0.375, mp 0.5, mf 0.625, f 0.75,
// ff 0.875, fff 1; a negative number for any other word.
double dynamic_level(std::string_view word) noexcept;

// The names of the form and of the argument types, for people ("point", "range",
// "point or range"; "integer", "number", ...).
const char* form_name(TagForm f) noexcept;
const char* arg_type_name(ArgType t) noexcept;

}  // namespace tav::score

#endif  // TAV_SCORE_VOCABULARY_H
