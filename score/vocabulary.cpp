// score/vocabulary.cpp - the table of known tags, the reading and checking of their arguments,
// the near-name lookup, and the General MIDI program names.
#include "vocabulary.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

#include "document.h"
#include "text.h"

namespace tav::score {

namespace {

// --- Argument lists ---------------------------------------------------------------------------

constexpr double kNone = 0.0;
// The limit is compared with the number as written, whatever its unit, because readInto converts
// no lengths.
constexpr double kMaxLength = 10000;  // a length of ten metres is no page or staff measure

// Every list of choices ends in nullptr; choicesText and readInto walk to it and know no other
// length.
const char* const kBarKinds[] = {"|", "||", "|.", ".|:", ":|", ":|:", nullptr};
const char* const kClefs[] = {
    "treble",     "bass",    "alto", "tenor", "soprano", "mezzosoprano", "baritone",
    "percussion", "treble8", "g",    "f",     "c",       nullptr};
// The order counts: read_args uses a written 0 or 1 as an index into this list. It also recognizes
// the mode slot by the address of this array, so a copy of the list in another slot would not get
// that treatment.
const char* const kModes[] = {"major", "minor", nullptr};
const char* const kDirections[] = {"auto", "up", "down", nullptr};

// Each row gives name, type, whether it is required, minimum, maximum, default number, default
// text, unit, choices and meaning. Unnamed arguments fill the slots in row order, so swapping two
// rows changes what scores such as \pageFormat<210mm, 297mm> mean; named ones are matched by the
// first field.
const ArgInfo kPageFormat[] = {
    {"width", ArgType::length, false, 1, kMaxLength, 210, "", "mm", nullptr, "page width"},
    {"height", ArgType::length, false, 1, kMaxLength, 297, "", "mm", nullptr, "page height"},
    {"margin", ArgType::length, false, 0, kMaxLength, 15, "", "mm", nullptr,
     "margin on every side"},
};
const ArgInfo kSystemFormat[] = {
    {"indent", ArgType::length, false, 0, kMaxLength, 0, "", "mm", nullptr,
     "indent of the system's first line"},
    {"distance", ArgType::length, false, 0, kMaxLength, 12, "", "mm", nullptr,
     "space between systems"},
};
const ArgInfo kStaffFormat[] = {
    {"lines", ArgType::integer, false, 1, 10, 5, "", "", nullptr, "staff lines"},
    {"size", ArgType::length, false, 1, kMaxLength, 7, "", "mm", nullptr,
     "height of the staff, top line to bottom line"},
};
// kNone in both limits marks a slot without a numeric range: hintOf prints limits only for types
// that have them and where the maximum is above the minimum, and strings never pass through
// range().
const ArgInfo kStaff[] = {
    {"name", ArgType::string, false, kNone, kNone, 0, "", "", nullptr,
     "the staff's name, printed before it"},
};
// The two rows must stay in this order. read_args puts the halves of a text such as "3/4" into
// slots 0 and 1 and checks slot 1 for a power of two, and time_signature reads both by index.
const ArgInfo kMeter[] = {
    {"beats", ArgType::integer, true, 1, 255, 4, "", "", nullptr,
     "beats in a bar (the upper number)"},
    {"unit", ArgType::integer, true, 1, 128, 4, "", "", nullptr,
     "the note value of a beat, a power of two (the lower number)"},
};
// An optional choice: with \bar alone the slot keeps the default "|" and its given flag stays
// false, so a reader can tell a default from a written "|".
const ArgInfo kBar[] = {
    {"kind", ArgType::string, false, kNone, kNone, 0, "|", "", kBarKinds,
     "| single, || double, |. final, .|: and :| repeat signs, :|: both"},
};
const ArgInfo kClef[] = {
    {"kind", ArgType::string, false, kNone, kNone, 0, "treble", "", kClefs, "the clef"},
};
// key_signature reads these slots by index. As their types differ, unnamed values may come in
// either order: in \key<"minor", 2> the string does not fit the integer slot, goes on to the mode,
// and 2 then takes fifths.
const ArgInfo kKey[] = {
    {"fifths", ArgType::integer, true, -7, 7, 0, "", "", nullptr,
     "sharps (positive) or flats (negative) in the key signature"},
    {"mode", ArgType::string, false, kNone, kNone, 0, "major", "", kModes, "major or minor"},
};
// The range is the usual one, not a hard limit. read_args reports a number outside it and leaves
// the slot unset, and tempo_bpm then takes the number from the tag itself if it is positive.
const ArgInfo kTempo[] = {
    {"bpm", ArgType::number, true, 1, 1000, 120, "", "quarter notes per minute", nullptr,
     "the tempo"},
};
// The default of a required slot such as this 0.8 is stored in the slot, but TagValues::number
// does not hand it out: it returns the caller's fallback until a valid value was written.
const ArgInfo kLevel[] = {
    {"level", ArgType::level, true, 0, 1, 0.8, "", "", nullptr,
     "loudness from 0 (silent) to 1 (loudest), or ppp pp p mp mf f ff fff"},
};
// The default -1 lies outside the range on purpose of telling "not written" apart: defaults are
// not checked against the limits, while a written -1 is refused, so a reader that finds -1 knows
// that no target was given.
const ArgInfo kHairpin[] = {
    {"to", ArgType::level, false, 0, 1, -1, "", "", nullptr,
     "the loudness reached at the end; by default a quarter of the scale away"},
};
// As with kHairpin, -1 cannot be a written value here, since the lowest accepted tempo is 1, and
// so it stands for a missing target.
const ArgInfo kTempoChange[] = {
    {"to", ArgType::number, false, 1, 1000, -1, "", "quarter notes per minute", nullptr,
     "the tempo reached at the end; by default a quarter faster (accel) or a fifth slower "
     "(rit)"},
};
// Program numbers are counted from 1 here and in gm_program and gm_program_name, so 1 is the first
// entry of kPrograms.
const ArgInfo kInstr[] = {
    {"instrument", ArgType::program, true, 1, 128, 1, "", "", nullptr,
     "a General MIDI instrument name (\"flute\") or number 1-128"},
};
// One string and one length: \slur<3mm> therefore reaches height directly, because a number does
// not fit dir and the search moves on to the next slot that takes it.
const ArgInfo kSlur[] = {
    {"dir", ArgType::string, false, kNone, kNone, 0, "auto", "", kDirections,
     "which side of the notes the curve is drawn on"},
    {"height", ArgType::length, false, 0, kMaxLength, 2, "", "mm", nullptr,
     "how far the curve rises"},
};
const ArgInfo kFermata[] = {
    {"by", ArgType::number, false, 1, 8, 2, "", "times the written length", nullptr,
     "how much longer the held note lasts"},
};
const ArgInfo kTrem[] = {
    {"strokes", ArgType::integer, false, 1, 5, 3, "", "", nullptr,
     "strokes through the stem: 1 eighths, 2 sixteenths, 3 unmeasured"},
};
const ArgInfo kCue[] = {
    {"name", ArgType::string, false, kNone, kNone, 0, "", "", nullptr,
     "the instrument the cue comes from"},
};
const ArgInfo kRepeatEnd[] = {
    {"times", ArgType::integer, false, 2, 16, 2, "", "", nullptr,
     "how often the passage is played in all"},
};
const ArgInfo kOct[] = {
    {"shift", ArgType::integer, false, -3, 3, 1, "", "octaves", nullptr,
     "octaves the notes sound above (negative: below) where they are written"},
};
const ArgInfo kTactus[] = {
    {"num", ArgType::integer, true, 1, 255, 1, "", "", nullptr, "numerator of the beat"},
    {"den", ArgType::integer, true, 1, 128, 4, "", "", nullptr,
     "denominator of the beat, a power of two"},
};
const ArgInfo kText[] = {
    {"text", ArgType::string, true, kNone, kNone, 0, "", "", nullptr, "the words"},
};

// Expands to two fields of a row, the array and its length, so the number of arguments always
// follows the array. It works on true arrays only, since std::size refuses a pointer.
#define TAV_ARGS(a) a, std::size(a)
#define TAV_NO_ARGS nullptr, 0

// Short names that keep the rows of kTags narrow.
constexpr TagForm P = TagForm::point, R = TagForm::range, E = TagForm::either;

// Rules for a row: the name starts with a backslash, which near_tag cuts off unseen; an alias
// names a row that is no alias itself, because canonical follows one step only; and an alias uses
// the same argument array as its main row. The place of a row is its index in TagNames and
// EntryActions, both built from this table at run time, so rows can be added or moved without
// further numbers to adjust. near_tag prefers the earlier row when two names are equally close.
const TagInfo kTags[] = {
    // Layout
    {"\\pageFormat", P, 11, nullptr, TAV_ARGS(kPageFormat),
     "\\pageFormat<width=210mm, height=297mm, margin=15mm>", "The size of the pages from here on.",
     "\\pageFormat<210mm, 297mm>", "nothing"},
    {"\\newPage", P, 11, nullptr, TAV_NO_ARGS, "\\newPage", "Starts a new page here.",
     "c d \\newPage e f", "nothing"},
    {"\\systemFormat", P, 11, nullptr, TAV_ARGS(kSystemFormat),
     "\\systemFormat<indent=0mm, distance=12mm>", "How the systems are laid out from here on.",
     "\\systemFormat<indent=10mm>", "nothing"},
    {"\\newSystem", P, 11, nullptr, TAV_NO_ARGS, "\\newSystem",
     "Starts a new system (line of staves) here.", "c d \\newSystem e f", "nothing"},
    {"\\staffFormat", P, 11, nullptr, TAV_ARGS(kStaffFormat), "\\staffFormat<lines=5, size=7mm>",
     "The lines and the size of the staff.", "\\staffFormat<1>", "nothing"},
    {"\\staff", P, 11, nullptr, TAV_ARGS(kStaff), "\\staff:N<\"name\">",
     "The notes after it go on staff N (the number after the colon).", "\\staff:2<\"Bass\"> c0 g-1",
     "nothing"},
    // Meter, bars and key
    {"\\meter", P, 11, nullptr, TAV_ARGS(kMeter),
     "\\meter<beats, unit> | \\meter<\"beats/unit\"> | \\meter<\"C\"> | \\meter<\"C/\">",
     "The time signature from here on; the bars after it are checked against it. \"C\" is "
     "4/4, \"C/\" 2/2.",
     "\\meter<3,4> c d e | f g a", "a time signature event in track 0"},
    {"\\bar", P, 11, nullptr, TAV_ARGS(kBar), "| or \\bar or \\bar<\"kind\">",
     "A bar line. Each bar between two bar lines has the length of the meter in force; the "
     "first may be shorter (a pickup), and so may the last.",
     "c d e | f g a \\bar<\"|.\">", "nothing (the meter's signature carries the bars)"},
    {"\\doubleBar", P, 11, nullptr, TAV_NO_ARGS, "\\doubleBar",
     "A double bar line, the end of a section; it ends a bar as | does.", "c d e \\doubleBar",
     "nothing"},
    {"\\clef", P, 13, nullptr, TAV_ARGS(kClef), "\\clef<\"kind\">",
     "The clef from here on: treble, bass, alto, tenor, soprano, mezzosoprano, baritone, "
     "percussion, treble8 (an octave lower), or g, f, c.",
     "\\clef<\"bass\"> c0 g-1", "nothing (the notes' octaves already say where they sound)"},
    {"\\key", P, 13, nullptr, TAV_ARGS(kKey), "\\key<fifths> | \\key<fifths, \"minor\">",
     "The key signature from here on: 2 is two sharps (D major), -3 three flats (E flat "
     "major); \"minor\" for the minor key of that signature.",
     "\\key<-1> f a c2", "a key signature event in track 0"},
    // Tempo
    {"\\tempo", P, 0, nullptr, TAV_ARGS(kTempo), "\\tempo<bpm>",
     "The tempo from here on, in quarter notes per minute.", "\\tempo<72> c d e",
     "a tempo event in track 0; a tempo outside 1 to 1000 is warned about and still played "
     "(MIDI holds about 3.6 to 60 million quarter notes per minute; slower ones play at the "
     "slowest)"},
    {"\\accel", R, 2, nullptr, TAV_ARGS(kTempoChange), "\\accel<to=bpm>( ... )",
     "Accelerando: the tempo rises over the range.", "\\accel( c d e f ) g",
     "tempo events in track 0 rising step by step over the range; the tempo before it comes "
     "back after it"},
    {"\\rit", R, 2, nullptr, TAV_ARGS(kTempoChange), "\\rit<to=bpm>( ... )",
     "Ritardando: the tempo falls over the range.", "\\rit( c d e f ) g",
     "tempo events in track 0 falling step by step over the range; the tempo before it comes "
     "back after it"},
    {"\\accelBegin", P, 2, nullptr, TAV_ARGS(kTempoChange), "\\accelBegin<to=bpm>",
     "Starts an accelerando that lasts until \\accelEnd.", "\\accelBegin c d e \\accelEnd f",
     "as \\accel over the notes up to \\accelEnd"},
    {"\\accelEnd", P, 2, nullptr, TAV_NO_ARGS, "\\accelEnd", "Ends an accelerando.",
     "\\accelBegin c d e \\accelEnd f", "as \\accel"},
    {"\\ritBegin", P, 2, nullptr, TAV_ARGS(kTempoChange), "\\ritBegin<to=bpm>",
     "Starts a ritardando that lasts until \\ritEnd.", "\\ritBegin c d e \\ritEnd f",
     "as \\rit over the notes up to \\ritEnd"},
    {"\\ritEnd", P, 2, nullptr, TAV_NO_ARGS, "\\ritEnd", "Ends a ritardando.",
     "\\ritBegin c d e \\ritEnd f", "as \\rit"},
    // Loudness
    {"\\i", E, 2, nullptr, TAV_ARGS(kLevel), "\\i<level>",
     "The loudness: as a point from here on, around a range for the notes inside.",
     "\\i<\"p\"> c d \\i<0.9>( e f )", "the notes' velocity, round(127 * level), at least 1"},
    {"\\intens", E, 0, "\\i", TAV_ARGS(kLevel), "\\intens<level>", "Another name of \\i.",
     "\\intens<0.5> c d", "as \\i"},
    {"\\intes", E, 2, "\\i", TAV_ARGS(kLevel), "\\intes<level>", "Another name of \\i.",
     "\\intes<0.5> c d", "as \\i"},
    {"\\cresc", R, 2, nullptr, TAV_ARGS(kHairpin), "\\cresc<to=level>( ... )",
     "Crescendo: louder over the range.", "\\i<\"p\"> \\cresc<\"f\">( c d e f ) g",
     "velocities rising note by note from the loudness before the range to the one at its "
     "end, which holds after it"},
    {"\\dim", R, 2, nullptr, TAV_ARGS(kHairpin), "\\dim<to=level>( ... )",
     "Diminuendo: softer over the range.", "\\i<\"f\"> \\dim<\"p\">( c d e f ) g",
     "velocities falling note by note, as \\cresc rises"},
    {"\\crescBegin", P, 2, nullptr, TAV_ARGS(kHairpin), "\\crescBegin<to=level>",
     "Starts a crescendo that lasts until \\crescEnd.", "\\crescBegin c d e \\crescEnd f",
     "as \\cresc over the notes up to \\crescEnd"},
    {"\\crescEnd", P, 2, nullptr, TAV_NO_ARGS, "\\crescEnd", "Ends a crescendo.",
     "\\crescBegin c d e \\crescEnd f", "as \\cresc"},
    {"\\dimBegin", P, 2, nullptr, TAV_ARGS(kHairpin), "\\dimBegin<to=level>",
     "Starts a diminuendo that lasts until \\dimEnd.", "\\dimBegin c d e \\dimEnd f",
     "as \\dim over the notes up to \\dimEnd"},
    {"\\dimEnd", P, 2, nullptr, TAV_NO_ARGS, "\\dimEnd", "Ends a diminuendo.",
     "\\dimBegin c d e \\dimEnd f", "as \\dim"},
    // Instruments
    {"\\instr", P, 2, nullptr, TAV_ARGS(kInstr), "\\instr<\"name\"> | \\instr<program>",
     "The instrument of the sequence from here on.", "\\instr<\"flute\"> c2 d2",
     "a program change (the first also names the track); a name that is no General MIDI "
     "instrument only names the track"},
    // Articulations
    {"\\tie", E, 2, nullptr, TAV_NO_ARGS, "\\tie | \\tie( ... )",
     "Ties the note before it to the next note of the same pitch: they sound as one. Around "
     "a range it ties each note to the next.",
     "c/2 \\tie c/4 d", "one note lasting both lengths"},
    {"\\slur", R, 2, nullptr, TAV_ARGS(kSlur), "\\slur<dir=\"up\", height>( ... )",
     "Phrases the notes inside legato.", "\\slur( c d e ) f", "nothing"},
    {"\\sl", R, 2, "\\slur", TAV_ARGS(kSlur), "\\sl( ... )", "Another name of \\slur.",
     "\\sl( c d e ) f", "nothing"},
    {"\\stacc", E, 2, nullptr, TAV_NO_ARGS, "\\stacc | \\stacc( ... )",
     "Staccato: short, detached. As a point it marks the next note or chord.", "c \\stacc( d e ) f",
     "the note sounds half its written length"},
    {"\\accent", E, 2, nullptr, TAV_NO_ARGS, "\\accent | \\accent( ... )", "Accent: stressed.",
     "c \\accent d e", "the velocity is raised by 20 (at most 127)"},
    {"\\ten", E, 2, nullptr, TAV_NO_ARGS, "\\ten | \\ten( ... )",
     "Tenuto: held for its full length.", "\\ten( c d )",
     "the note sounds its full written length (as every other note does)"},
    {"\\marcato", E, 2, nullptr, TAV_NO_ARGS, "\\marcato | \\marcato( ... )",
     "Marcato: strongly stressed.", "c \\marcato d e",
     "the velocity is raised by 30 (at most 127) and the note sounds three quarters of its "
     "length"},
    {"\\fermata", E, 2, nullptr, TAV_ARGS(kFermata), "\\fermata<by=2>",
     "Fermata: the note or chord is held longer than written.", "c d \\fermata e",
     "the tempo is slowed by the factor `by` while the note lasts, so it is held that much "
     "longer in real time"},
    // Ornaments
    {"\\trill", E, 2, nullptr, TAV_NO_ARGS, "\\trill", "A trill on the note.", "\\trill c2",
     "nothing (the written note)"},
    {"\\mord", E, 2, nullptr, TAV_NO_ARGS, "\\mord", "A mordent on the note.", "\\mord c",
     "nothing (the written note)"},
    {"\\turn", E, 2, nullptr, TAV_NO_ARGS, "\\turn", "A turn on the note.", "\\turn c",
     "nothing (the written note)"},
    {"\\trem", E, 2, nullptr, TAV_ARGS(kTrem), "\\trem<strokes=3>", "Tremolo on the note.",
     "\\trem<2> c2", "nothing (the written note)"},
    {"\\grace", E, 2, nullptr, TAV_NO_ARGS, "\\grace | \\grace( ... )",
     "Grace notes: short ornamental notes that take their time from the note before them. "
     "As a point it marks the next note.",
     "c \\grace( d/16 ) c",
     "each grace note sounds a 32nd note (or its own length if "
     "shorter), and the note after them begins as soon as they have sounded, keeping its end"},
    {"\\cue", R, 2, nullptr, TAV_ARGS(kCue), "\\cue<\"name\">( ... )",
     "Cue notes: another part's notes printed small, not played.", "\\cue( c d ) e",
     "the notes inside are silent"},
    // Repeats and octaves
    {"\\repeatBegin", P, 2, nullptr, TAV_NO_ARGS, "\\repeatBegin",
     "Where a repeated passage begins (the start of the sequence when there is none).",
     "\\repeatBegin c d e f \\repeatEnd g", "see \\repeatEnd"},
    {"\\repeatEnd", P, 2, nullptr, TAV_ARGS(kRepeatEnd), "\\repeatEnd<times=2>",
     "Where a repeated passage ends: everything since \\repeatBegin is played `times` times "
     "in all.",
     "\\repeatBegin c d e f \\repeatEnd g",
     "the passage is played again, everything after "
     "it later by as much"},
    {"\\oct", E, 2, nullptr, TAV_ARGS(kOct), "\\oct<shift=1>( ... )",
     "An ottava line: the notes inside sound `shift` octaves higher (negative: lower) than "
     "written. As a point it applies to the next note.",
     "\\oct( c3 d3 e3 )", "the keys are moved by 12 * shift"},
    // Beams and stems
    {"\\beam", R, 2, nullptr, TAV_NO_ARGS, "\\beam( ... )", "Beams the notes inside together.",
     "\\beam( c/8 d/8 e/8 f/8 )", "nothing"},
    {"\\bm", R, 2, "\\beam", TAV_NO_ARGS, "\\bm( ... )", "Another name of \\beam.",
     "\\bm( c/8 d/8 )", "nothing"},
    {"\\beamsAuto", P, 2, nullptr, TAV_NO_ARGS, "\\beamsAuto",
     "Beams are drawn by the beat from here on.", "\\beamsAuto c/8 d/8", "nothing"},
    {"\\beamsOff", P, 2, nullptr, TAV_NO_ARGS, "\\beamsOff", "No beams from here on.",
     "\\beamsOff c/8 d/8", "nothing"},
    {"\\stemsAuto", P, 2, nullptr, TAV_NO_ARGS, "\\stemsAuto",
     "Stem directions by the notes' places from here on.", "\\stemsAuto c d", "nothing"},
    {"\\stemsUp", P, 2, nullptr, TAV_NO_ARGS, "\\stemsUp", "Stems up from here on.",
     "\\stemsUp c d", "nothing"},
    {"\\stemsDown", P, 2, nullptr, TAV_NO_ARGS, "\\stemsDown", "Stems down from here on.",
     "\\stemsDown c d", "nothing"},
    {"\\tactus", P, 2, nullptr, TAV_ARGS(kTactus), "\\tactus<num, den>",
     "The beat by which beams are grouped from here on.", "\\meter<6,8> \\tactus<3,8>", "nothing"},
    // Texts
    {"\\text", E, 2, nullptr, TAV_ARGS(kText), "\\text<\"words\">",
     "Words printed at the place (around a range: under its notes).", "\\text<\"dolce\"> c d",
     "a text event (FF 01) at its place"},
    {"\\t", E, 2, "\\text", TAV_ARGS(kText), "\\t<\"words\">", "Another name of \\text.",
     "\\t<\"dolce\"> c d", "as \\text"},
    {"\\title", P, 2, nullptr, TAV_ARGS(kText), "\\title<\"words\">", "The piece's title.",
     "\\title<\"Greensleeves\">", "the name of track 0 (FF 03)"},
    {"\\composer", P, 2, nullptr, TAV_ARGS(kText), "\\composer<\"name\">", "Who wrote the piece.",
     "\\composer<\"J. S. Bach\">", "a text event in track 0 (FF 01)"},
    {"\\mark", P, 2, nullptr, TAV_ARGS(kText), "\\mark<\"A\">", "A rehearsal mark.",
     "\\mark<\"B\"> c d", "a marker event in track 0 (FF 06)"},
    {"\\label", P, 2, nullptr, TAV_ARGS(kText), "\\label<\"name\">",
     "A name for this place, for the tools that point at it.", "\\label<\"coda\"> c", "nothing"},
};

#undef TAV_ARGS
#undef TAV_NO_ARGS

// --- General MIDI --------------------------------------------------------------------------

const char* const kPrograms[128] = {"acoustic grand piano",
                                    "bright acoustic piano",
                                    "electric grand piano",
                                    "honky-tonk piano",
                                    "electric piano 1",
                                    "electric piano 2",
                                    "harpsichord",
                                    "clavinet",
                                    "celesta",
                                    "glockenspiel",
                                    "music box",
                                    "vibraphone",
                                    "marimba",
                                    "xylophone",
                                    "tubular bells",
                                    "dulcimer",
                                    "drawbar organ",
                                    "percussive organ",
                                    "rock organ",
                                    "church organ",
                                    "reed organ",
                                    "accordion",
                                    "harmonica",
                                    "tango accordion",
                                    "acoustic guitar (nylon)",
                                    "acoustic guitar (steel)",
                                    "electric guitar (jazz)",
                                    "electric guitar (clean)",
                                    "electric guitar (muted)",
                                    "overdriven guitar",
                                    "distortion guitar",
                                    "guitar harmonics",
                                    "acoustic bass",
                                    "electric bass (finger)",
                                    "electric bass (pick)",
                                    "fretless bass",
                                    "slap bass 1",
                                    "slap bass 2",
                                    "synth bass 1",
                                    "synth bass 2",
                                    "violin",
                                    "viola",
                                    "cello",
                                    "contrabass",
                                    "tremolo strings",
                                    "pizzicato strings",
                                    "orchestral harp",
                                    "timpani",
                                    "string ensemble 1",
                                    "string ensemble 2",
                                    "synth strings 1",
                                    "synth strings 2",
                                    "choir aahs",
                                    "voice oohs",
                                    "synth voice",
                                    "orchestra hit",
                                    "trumpet",
                                    "trombone",
                                    "tuba",
                                    "muted trumpet",
                                    "french horn",
                                    "brass section",
                                    "synth brass 1",
                                    "synth brass 2",
                                    "soprano sax",
                                    "alto sax",
                                    "tenor sax",
                                    "baritone sax",
                                    "oboe",
                                    "english horn",
                                    "bassoon",
                                    "clarinet",
                                    "piccolo",
                                    "flute",
                                    "recorder",
                                    "pan flute",
                                    "blown bottle",
                                    "shakuhachi",
                                    "whistle",
                                    "ocarina",
                                    "lead 1 (square)",
                                    "lead 2 (sawtooth)",
                                    "lead 3 (calliope)",
                                    "lead 4 (chiff)",
                                    "lead 5 (charang)",
                                    "lead 6 (voice)",
                                    "lead 7 (fifths)",
                                    "lead 8 (bass + lead)",
                                    "pad 1 (new age)",
                                    "pad 2 (warm)",
                                    "pad 3 (polysynth)",
                                    "pad 4 (choir)",
                                    "pad 5 (bowed)",
                                    "pad 6 (metallic)",
                                    "pad 7 (halo)",
                                    "pad 8 (sweep)",
                                    "fx 1 (rain)",
                                    "fx 2 (soundtrack)",
                                    "fx 3 (crystal)",
                                    "fx 4 (atmosphere)",
                                    "fx 5 (brightness)",
                                    "fx 6 (goblins)",
                                    "fx 7 (echoes)",
                                    "fx 8 (sci-fi)",
                                    "sitar",
                                    "banjo",
                                    "shamisen",
                                    "koto",
                                    "kalimba",
                                    "bag pipe",
                                    "fiddle",
                                    "shanai",
                                    "tinkle bell",
                                    "agogo",
                                    "steel drums",
                                    "woodblock",
                                    "taiko drum",
                                    "melodic tom",
                                    "synth drum",
                                    "reverse cymbal",
                                    "guitar fret noise",
                                    "breath noise",
                                    "seashore",
                                    "bird tweet",
                                    "telephone ring",
                                    "helicopter",
                                    "applause",
                                    "gunshot"};

// A common name and the General MIDI number (from 1) it stands for.
struct ShortName {
  const char* name;
  int program;
};
// Consulted by gm_program only after the full names. The names here are compared as they stand
// with a normalized input, so they must be written in the form normalName produces: lower case,
// single spaces, no punctuation. "Cor-Anglais" is found as "cor anglais", but an entry spelled
// with the hyphen would never match.
const ShortName kShortNames[] = {
    {"piano", 1},        {"grand piano", 1},  {"electric piano", 5},
    {"organ", 20},       {"guitar", 25},      {"electric guitar", 28},
    {"bass", 33},        {"double bass", 44}, {"strings", 49},
    {"harp", 47},        {"choir", 53},       {"voice", 54},
    {"sax", 66},         {"saxophone", 66},   {"horn", 61},
    {"cor anglais", 70}, {"violoncello", 43}, {"bagpipe", 110},
    {"vibes", 12},       {"bells", 15},
};

// Lower case letters and digits; every run of other bytes one space; none at either end.
std::string normalName(std::string_view s) {
  // A separator is only remembered in gap and written when the next letter or digit arrives. That
  // is what drops leading and trailing ones and joins runs: "lead 8 (bass + lead)" becomes "lead 8
  // bass lead". Bytes above ASCII count as separators too.
  std::string r;
  bool gap = false;
  for (char c : s) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
      alnum = true;
    }
    if (!alnum) {
      gap = true;
      continue;
    }
    if (gap && !r.empty()) r += ' ';
    gap = false;
    r += c;
  }
  return r;
}

// --- Near names ----------------------------------------------------------------------------

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edits between a and b (insert, delete, change, swap of neighbours), counted up to limit + 1.
// Names are short: the longest known one has 13 letters; longer inputs are never close.
constexpr std::size_t kMaxNear = 32;
int editDistance(std::string_view a, std::string_view b, int limit) {
  // Keeps both lengths within the fixed table below; without it a long tag name would write
  // outside d.
  if (a.size() > kMaxNear || b.size() > kMaxNear) return limit + 1;
  int da = static_cast<int>(a.size()), db = static_cast<int>(b.size());
  // Each insertion or deletion changes the length by one, so the difference in length is a lower
  // bound for the distance and the table need not be filled.
  if (std::abs(da - db) > limit) return limit + 1;
  // d[i][j] is the distance between the first i letters of a and the first j of b. Row and column
  // 0 are the cost of deleting or inserting everything, and the cells in use are all set before
  // they are read.
  int d[kMaxNear + 1][kMaxNear + 1];
  for (int i = 0; i <= da; ++i) d[i][0] = i;
  for (int j = 0; j <= db; ++j) d[0][j] = j;
  for (int i = 1; i <= da; ++i)
    for (int j = 1; j <= db; ++j) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      // The cheapest of deleting from a, inserting from b, and keeping or changing the letter.
      int v = std::min(std::min(d[i - 1][j] + 1, d[i][j - 1] + 1), d[i - 1][j - 1] + cost);
      // Two neighbours in swapped order cost one edit instead of two. For "tmepo" and "tempo" this
      // applies at i = j = 3: "me" against "em" gives d[1][1] + 1 = 1, and the remaining letters
      // add nothing.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        v = std::min(v, d[i - 2][j - 2] + 1);
      d[i][j] = v;
    }
  // Returned as it is, even above limit + 1; the caller only asks whether it is smaller than the
  // best so far.
  return d[da][db];
}

// --- Reading -------------------------------------------------------------------------------

std::string numberText(double v) {
  // Up to six decimals with trailing zeros dropped, so a limit shows as "210" or "0.5" in
  // messages, with a point in every locale.
  std::string s;
  text::append_real(s, v, 6);
  return s;
}

// Adds the quotes only; the bytes between them are not escaped.
std::string quoted(std::string_view s) {
  std::string r = "\"";
  r.append(s);
  r += '"';
  return r;
}

// Needs the closing nullptr. An empty list gives an empty string.
std::string choicesText(const char* const* c) {
  std::string r;
  for (; *c; ++c) {
    if (!r.empty()) r += ", ";
    r += *c;
  }
  return r;
}

// Whether an argument of this type can go to the slot (its range and unit aside).
bool takes(const ArgInfo& s, const Arg& a) {
  // Used to steer unnamed arguments to a slot, not to accept them: readInto checks again. A level
  // takes numbers as well as words, so everything fits it, and a program takes a name or an
  // integer but no real number.
  switch (s.type) {
    case ArgType::integer: return a.type == TAV_ARG_INT;
    case ArgType::number:
    case ArgType::length: return a.is_number();
    case ArgType::string: return a.type == TAV_ARG_STRING;
    case ArgType::level: return true;
    case ArgType::program: return a.type != TAV_ARG_FLOAT;
  }
  return false;
}

// A power of two has a single bit, which v - 1 clears: 8 & 7 is 0, but 6 & 5 is 4. The test v > 0
// is needed because 0 & -1 is 0 as well.
bool isPowerOfTwo(int64_t v) { return v > 0 && (v & (v - 1)) == 0; }

// Reads "n/d" of positive decimal numbers, or "C" and "C/".
bool parseMeterText(std::string_view s, int64_t* beats, int64_t* unit) {
  if (s == "C") {
    *beats = *unit = 4;
    return true;
  }
  if (s == "C/") {
    *beats = *unit = 2;
    return true;
  }
  // part holds the two numbers and which tells the one being read. digits says whether the current
  // one has a digit yet, which refuses "/4" at the slash and "3/" after the loop.
  int64_t part[2] = {0, 0};
  int which = 0;
  bool digits = false;
  for (char c : s) {
    if (c == '/' && which == 0 && digits) {
      which = 1;
      // The second number must again have a digit of its own.
      digits = false;
    } else if (c >= '0' && c <= '9') {
      part[which] = part[which] * 10 + (c - '0');
      // Checked after each digit, so the 64-bit sum cannot overflow and the result fits the
      // int32_t that read_args casts it to. Zero passes here and is refused later by the range of
      // the slot.
      if (part[which] > INT32_MAX) return false;
      digits = true;
    } else {
      return false;
    }
  }
  // Refuses a text without a slash, such as "4", and one that ends in the slash. A second slash
  // has already failed in the loop.
  if (which != 1 || !digits) return false;
  *beats = part[0];
  *unit = part[1];
  return true;
}

// Checks single arguments against their slots and collects what is wrong. read() is the entry for
// a value; it works on a copy through readInto, which picks the check by the type of the slot and
// ends in range() for numbers. Each failure goes through problem() into the TagValues given to the
// constructor. It keeps references to the entry and the result, so both must outlive it.
class ArgReader {
 public:
  ArgReader(const TagInfo& shown, TagValues& out) : tag_(shown), out_(out) {}

  // arg is the index of the written argument, or -1 when the problem belongs to none, as with a
  // missing one. tempo_bpm relies on that index to find the number again. The message begins with
  // the tag's name as it was written, alias included.
  void problem(ArgProblem::Kind k, int32_t arg, std::string message, std::string hint) {
    out_.problems.push_back({k, arg, std::string(tag_.name) + ": " + message, std::move(hint)});
  }

  // Puts together the signature, the meaning, and the limits or choices where there are some. For
  // beats of \meter the end reads "beats is beats in a bar (the upper number), 1 to 255".
  std::string hintOf(const ArgInfo& s) const {
    std::string h = std::string(tag_.signature) + ": " + s.name + " is " + s.meaning;
    if (s.type != ArgType::string && s.type != ArgType::level && s.max > s.min)
      h += ", " + numberText(s.min) + " to " + numberText(s.max);
    // The unit is left out for lengths, where another may be written in its place. For the others
    // it is only an explanation, as noUnit refuses a written one.
    if (*s.unit && s.type != ArgType::length) h += std::string(" ") + s.unit;
    if (s.choices) h += ": one of " + choicesText(s.choices);
    return h;
  }

  // The last step for every numeric value: the caller has already stored it in the slot, and only
  // given decides whether read() keeps it. Both limits are allowed values.
  void range(const ArgInfo& s, int32_t k, double v, Value& slot) {
    // NaN has to be tested by itself, because both comparisons are false for it and it would pass
    // as in range.
    if (std::isnan(v) || v < s.min || v > s.max) {
      problem(ArgProblem::Kind::out_of_range, k,
              std::string(s.name) + " must be from " + numberText(s.min) + " to " +
                  numberText(s.max) + ", not " + numberText(v),
              hintOf(s));
      return;
    }
    slot.given = true;
  }

  // An argument is a string, a real number or an integer; what is not one of the first two is
  // called an integer.
  void wrongType(const ArgInfo& s, int32_t k, const Arg& a) {
    const char* was = a.type == TAV_ARG_STRING  ? "a string"
                      : a.type == TAV_ARG_FLOAT ? "a real number"
                                                : "an integer";
    problem(ArgProblem::Kind::wrong_type, k,
            std::string(s.name) + " must be " + want(s.type) + ", not " + was, hintOf(s));
  }

  // Wording for messages, longer than the plain names from arg_type_name, and with the article so
  // that it fits after "must be".
  static const char* want(ArgType t) {
    switch (t) {
      case ArgType::integer: return "an integer";
      case ArgType::number: return "a number";
      case ArgType::string: return "a string";
      case ArgType::length: return "a length (a number with a unit)";
      case ArgType::level: return "a number from 0 to 1 or a dynamic word";
      case ArgType::program: return "an instrument name or a number from 1 to 128";
    }
    return "a value";
  }

  // Returns true when the argument may be read on. Otherwise the problem is already recorded and
  // the caller just leaves.
  bool noUnit(const ArgInfo& s, int32_t k, const Arg& a) {
    if (a.unit.empty()) return true;
    problem(ArgProblem::Kind::bad_unit, k,
            std::string(s.name) + " takes no unit, not " + quoted(a.unit), hintOf(s));
    return false;
  }

  // Reads one written argument into its slot; the slot keeps its default unless the value
  // is as the table says.
  void read(const ArgInfo& s, int32_t k, const Arg& a, Value& slot) {
    // Begins with a copy of the slot, so the defaults remain in fields that the value does not
    // set. Since readInto may store a number before its range is checked, writing to the slot
    // directly would lose the default on a refused value.
    Value v = slot;
    readInto(s, k, a, v);
    // A slot that was already given would keep its flag in the copy, so this must run at most once
    // for each slot; read_args sees to that by assigning a slot only once.
    if (v.given) slot = std::move(v);
  }

  // Every path either sets given or records exactly one problem. The helpers return void, so
  // "return wrongType(...)" reports and leaves in one statement.
  void readInto(const ArgInfo& s, int32_t k, const Arg& a, Value& slot) {
    switch (s.type) {
      case ArgType::integer:
        if (a.type != TAV_ARG_INT) return wrongType(s, k, a);
        if (!noUnit(s, k, a)) return;
        slot.integer = a.int_value;
        // Stored in both fields, so that a reader may ask for either one; range() works on the
        // double, which holds every 32-bit integer exactly.
        slot.number = a.int_value;
        return range(s, k, slot.number, slot);
      case ArgType::number:
        if (!a.is_number()) return wrongType(s, k, a);
        if (!noUnit(s, k, a)) return;
        slot.number = a.number();
        // A real number leaves integer at 0 instead of a truncated value, so readers of such a
        // slot must use number.
        slot.integer = a.type == TAV_ARG_INT ? a.int_value : 0;
        return range(s, k, slot.number, slot);
      case ArgType::length:
        if (!a.is_number()) return wrongType(s, k, a);
        slot.number = a.number();
        // A missing unit is filled in from the table, so an accepted length always names its unit
        // if the slot has one. Nothing is converted: the limits apply to the number as written.
        slot.unit = a.unit.empty() ? s.unit : a.unit;
        return range(s, k, slot.number, slot);
      case ArgType::string:
        if (a.type != TAV_ARG_STRING) return wrongType(s, k, a);
        // The comparison is exact, upper and lower case included. A slot without choices takes any
        // string, an empty one too.
        if (s.choices) {
          for (const char* const* c = s.choices; *c; ++c)
            if (a.string_value == *c) {
              slot.text = a.string_value;
              slot.given = true;
              return;
            }
          problem(ArgProblem::Kind::bad_choice, k,
                  std::string(s.name) + " " + quoted(a.string_value) + " is not one of " +
                      choicesText(s.choices),
                  hintOf(s));
          return;
        }
        slot.text = a.string_value;
        slot.given = true;
        return;
      case ArgType::level:
        if (a.type == TAV_ARG_STRING) {
          // A word gives a number from 0.125 to 1 and -1 when it is unknown, so a negative result
          // cannot be mistaken for a level.
          double v = dynamic_level(a.string_value);
          if (v < 0) {
            problem(ArgProblem::Kind::bad_choice, k,
                    std::string(s.name) + " " + quoted(a.string_value) +
                        " is no dynamic (ppp pp p mp mf f ff fff)",
                    hintOf(s));
            return;
          }
          // The word is kept beside its number, so a reader can still tell "p" from a written
          // 0.375.
          slot.text = a.string_value;
          slot.number = v;
          slot.given = true;
          return;
        }
        // What is left here is a number, integer or real; 1 and 1.0 mean the same.
        if (!noUnit(s, k, a)) return;
        slot.number = a.number();
        return range(s, k, slot.number, slot);
      case ArgType::program:
        if (a.type == TAV_ARG_STRING) {
          // gm_program returns 0 for an unknown name, which is free for that because programs
          // start at 1.
          int p = gm_program(a.string_value);
          if (!p) {
            problem(ArgProblem::Kind::bad_choice, k,
                    std::string(s.name) + " " + quoted(a.string_value) +
                        " is no General MIDI instrument",
                    "the names are listed in the guide's section \"What the tags mean\"; "
                    "the track is named after it and plays the piano");
            slot.text = a.string_value;
            return;
          }
          slot.text = a.string_value;
          // A name and its number end up alike: "flute" and 74 both store 74, and only the name
          // also sets text.
          slot.integer = p;
          slot.number = p;
          slot.given = true;
          return;
        }
        if (a.type != TAV_ARG_INT) return wrongType(s, k, a);
        if (!noUnit(s, k, a)) return;
        slot.integer = a.int_value;
        slot.number = a.int_value;
        return range(s, k, slot.number, slot);
    }
  }

 private:
  // The entry as found under the written name, not its canonical one, so messages for \sl speak of
  // \sl and show its signature.
  const TagInfo& tag_;
  // Shared with read_args, which fills the values while problems are added here.
  TagValues& out_;
};

}  // namespace

// --- The table -----------------------------------------------------------------------------

const TagInfo* known_tags(std::size_t* count) noexcept {
  *count = std::size(kTags);
  // A pointer to the static table: the caller does not own it, and it stays valid for the whole
  // run.
  return kTags;
}

// The names hashed once, into a table with a free slot for every name: find_tag runs for
// every tag of every file checked, and a walk through all the names cost as much as the
// rest of a tag's check.
struct TagNames {
  static constexpr std::size_t kSlots = 512;  // a power of two, over twice the names
  static_assert(kSlots >= 2 * std::size(kTags), "the table of names is too full");
  int16_t slot[kSlots];                      // an index into kTags, -1 free
  std::string_view names[std::size(kTags)];  // measured once

  static std::size_t hash(std::string_view s) noexcept {  // FNV-1a
    // Bytes are taken as unsigned so that the result is the same whether char is signed or not.
    // The multiplication wraps in 32 bits by design, and the mask replaces a modulo, which works
    // only while kSlots is a power of two.
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h & (kSlots - 1);
  }
  TagNames() noexcept {
    // Must come before any insertion, since a zero would look like the first entry.
    for (int16_t& x : slot) x = -1;
    for (std::size_t i = 0; i < std::size(kTags); ++i) names[i] = kTags[i].name;
    for (std::size_t i = 0; i < std::size(kTags); ++i) {
      std::size_t h = hash(kTags[i].name);
      bool taken = false;  // a name listed twice: the first one counts
      // Walks to the end of the chain even after a match, because the loop has no other exit.
      // Equal names share a hash, so an earlier one always lies on this path and is seen.
      for (; slot[h] >= 0; h = (h + 1) & (kSlots - 1)) taken = taken || names[slot[h]] == names[i];
      if (!taken) slot[h] = static_cast<int16_t>(i);
    }
  }
};

const TagInfo* find_tag(std::string_view name) noexcept {
  // Built on the first call; the language makes the initialization of a local static run once even
  // with several threads, and after that the table is only read.
  static const TagNames table;
  // Names that share a start sit in the slots behind it, so a different name in a slot means look
  // further and only a free slot means unknown. The match is exact, with the backslash and the
  // case of each letter.
  for (std::size_t h = TagNames::hash(name); table.slot[h] >= 0;
       h = (h + 1) & (TagNames::kSlots - 1)) {
    if (name == table.names[table.slot[h]]) return &kTags[table.slot[h]];
  }
  return nullptr;
}

namespace {

// What the MIDI writer does with each tag that means something to it, by the entry's name; an
// alias is listed for itself. Every other entry: MidiAction::none.
struct NamedAction {
  const char* name;
  MidiAction action;
};
// Aliases are not followed when the actions are assigned, so \t needs its own row beside \text and
// the three names of \i need one each. A new alias of a tag that sounds must be added here as
// well, or it has no effect in MIDI.
const NamedAction kMidiActions[] = {
    {"\\tempo", MidiAction::tempo},
    {"\\meter", MidiAction::meter},
    {"\\key", MidiAction::key},
    {"\\instr", MidiAction::instrument},
    {"\\title", MidiAction::title},
    {"\\composer", MidiAction::composer},
    {"\\mark", MidiAction::mark},
    {"\\text", MidiAction::text},
    {"\\t", MidiAction::text},
    {"\\i", MidiAction::intensity},
    {"\\intens", MidiAction::intensity},
    {"\\intes", MidiAction::intensity},
    {"\\cresc", MidiAction::crescendo},
    {"\\dim", MidiAction::diminuendo},
    {"\\crescBegin", MidiAction::crescendoBegin},
    {"\\crescEnd", MidiAction::crescendoEnd},
    {"\\dimBegin", MidiAction::diminuendoBegin},
    {"\\dimEnd", MidiAction::diminuendoEnd},
    {"\\accel", MidiAction::accelerando},
    {"\\rit", MidiAction::ritardando},
    {"\\accelBegin", MidiAction::accelerandoBegin},
    {"\\accelEnd", MidiAction::accelerandoEnd},
    {"\\ritBegin", MidiAction::ritardandoBegin},
    {"\\ritEnd", MidiAction::ritardandoEnd},
    {"\\stacc", MidiAction::staccato},
    {"\\marcato", MidiAction::marcato},
    {"\\accent", MidiAction::accent},
    {"\\grace", MidiAction::grace},
    {"\\cue", MidiAction::cue},
    {"\\fermata", MidiAction::fermata},
    {"\\oct", MidiAction::octave},
    {"\\tie", MidiAction::tie},
    {"\\repeatBegin", MidiAction::repeatBegin},
    {"\\repeatEnd", MidiAction::repeatEnd},
};

// The action of each entry of kTags, by its place in the table.
struct EntryActions {
  // Starts out value-initialized, so entries that are not listed hold the enumerator of value
  // zero; the meaning "none" for them rests on MidiAction::none being that one.
  MidiAction of[std::size(kTags)] = {};
  EntryActions() noexcept {
    // Turns each name into its place in kTags. A name that find_tag does not know is passed over
    // without a sign, so a misspelled row in kMidiActions shows only as a tag that does nothing.
    for (const NamedAction& a : kMidiActions)
      if (const TagInfo* t = find_tag(a.name)) of[t - kTags] = a.action;
  }
};

// Built on first use, which in turn builds the table of names through find_tag, so the two are
// ready in the right order whoever calls first.
const EntryActions& entryActions() noexcept {
  static const EntryActions table;
  return table;
}

}  // namespace

MidiAction midi_action(const TagInfo& info) noexcept {
  // std::less orders any two pointers, while a plain < between objects that are not in one array
  // is unspecified. It is the address that counts, not the name: a copy of an entry yields none as
  // well.
  std::less<const TagInfo*> before;  // an entry not of the table (made by hand) means nothing
  if (before(&info, kTags) || !before(&info, kTags + std::size(kTags))) return MidiAction::none;
  return entryActions().of[&info - kTags];
}

// For callers that have only the name. An unknown name means nothing to MIDI and gives none, the
// same as a known tag without an action.
MidiAction midi_action(std::string_view name) noexcept {
  const TagInfo* t = find_tag(name);
  return t ? entryActions().of[t - kTags] : MidiAction::none;
}

const TagInfo& canonical(const TagInfo& info) noexcept {
  // Falls back to the entry itself when it is no alias or its target is not in the table, so the
  // result is always usable. One step is enough because no target is an alias itself.
  if (info.alias_of)
    if (const TagInfo* c = find_tag(info.alias_of)) return *c;
  return info;
}

const TagInfo* near_tag(std::string_view name) noexcept {
  // Only an unknown name gets a suggestion. The order matters for the empty name, whose first
  // character must not be read.
  if (name.empty() || name[0] != '\\' || find_tag(name)) return nullptr;
  std::string_view word = name.substr(1);
  // The upper limit also protects folded, which holds kMaxNear letters and no terminator. Names of
  // one or two letters would be within one edit of too much.
  if (word.size() < 3 || word.size() > kMaxNear) return nullptr;
  char folded[kMaxNear];
  for (std::size_t i = 0; i < word.size(); ++i) folded[i] = lower(word[i]);
  std::string_view low(folded, word.size());
  // Longer names may have two edits, shorter ones a single one: "tmepo" has five letters and still
  // finds \tempo, as a swap counts once.
  int limit = word.size() >= 6 ? 2 : 1;
  const TagInfo* best = nullptr;
  // One more than allowed, so a candidate must be within the limit to count at all. The strict
  // comparison below then keeps the first of several equally close names.
  int bestDistance = limit + 1;
  for (const TagInfo& t : kTags) {
    std::string_view known = std::string_view(t.name).substr(1);
    if (known.size() < 2) continue;  // \t and \i are close to every short name
    char kf[kMaxNear];
    // Cuts a long known name to the buffer; both sides are folded to lower case, so "\Tempo" finds
    // \tempo with distance 0.
    std::size_t n = std::min(known.size(), kMaxNear);
    for (std::size_t i = 0; i < n; ++i) kf[i] = lower(known[i]);
    // Equal after folding needs no table; everything else goes through editDistance with its early
    // exits.
    int d = std::string_view(kf, n) == low ? 0 : editDistance(low, std::string_view(kf, n), limit);
    if (d < bestDistance) {
      bestDistance = d;
      best = &t;
    }
  }
  return best;
}

const char* form_name(TagForm f) noexcept {
  // Without a default case a compiler can warn when an enumerator is added; the return after the
  // switch serves values outside the enumeration.
  switch (f) {
    case TagForm::point: return "point";
    case TagForm::range: return "range";
    case TagForm::either: return "point or range";
  }
  return "?";
}

const char* arg_type_name(ArgType t) noexcept {
  // The program type is shown as "instrument", the word that also names its slot in \instr.
  switch (t) {
    case ArgType::integer: return "integer";
    case ArgType::number: return "number";
    case ArgType::string: return "string";
    case ArgType::length: return "length";
    case ArgType::level: return "level";
    case ArgType::program: return "instrument";
  }
  return "?";
}

// --- Reading arguments -------------------------------------------------------------------------

const Value* TagValues::get(std::string_view name) const noexcept {
  // Slots are in table order and found by their table name, whether the value was written with
  // that name or not. An unset info is skipped, and the pointer points into values, so it lasts as
  // long as that vector is unchanged.
  for (const Value& v : values)
    if (v.info && name == v.info->name) return &v;
  return nullptr;
}

double TagValues::number(std::string_view name, double fallback) const noexcept {
  const Value* v = get(name);
  if (!v) return fallback;
  // An optional slot that was not given still has a meaningful number, its default: width of a
  // bare \pageFormat is 210. For a required one the default is no answer, so \tempo without a
  // number gives the fallback and not 120.
  if (v->given || !v->info->required) return v->number;
  return fallback;
}

// Works in stages: fill every slot with its default, give the named arguments their slots, place
// the unnamed ones in what is free, read the values in written order, then check what concerns the
// whole tag. Problems do not stop it, so the caller gets all of them together with the values that
// were good. An unknown tag returns early with info null and no values.
TagValues read_args(std::string_view name, const Arg* args, std::size_t count) {
  TagValues out;
  out.info = find_tag(name);
  if (!out.info) return out;
  // Slots and checks come from the main entry, while the reader gets the written one for its
  // messages. out.info stays the written entry too, so a caller that wants the main one calls
  // canonical itself.
  const TagInfo& info = canonical(*out.info);
  ArgReader reader(*out.info, out);
  // Sized once and not changed again, so the references to slots taken below stay valid.
  out.values.resize(info.arg_count);
  for (std::size_t k = 0; k < info.arg_count; ++k) {
    const ArgInfo& s = info.args[k];
    Value& v = out.values[k];
    v.info = &s;
    v.number = s.default_number;
    // Cut toward zero, so 0.8 becomes 0 here; for levels number is the field to read.
    v.integer = static_cast<int32_t>(s.default_number);
    v.text = s.default_text;
    if (s.type == ArgType::length) v.unit = s.unit;
  }
  // The written forms that are no list of slots.
  bool meterText =
      info.name == std::string_view("\\meter") && count >= 1 && args[0].type == TAV_ARG_STRING;
  // used marks slots that are spoken for, even if their value turns out bad. slotOf maps each
  // written argument to its slot: -1 for one that is not read, -2 for a meter written as one
  // string.
  std::vector<bool> used(info.arg_count, false);
  std::vector<int32_t> slotOf(count, -1);
  // Named arguments go first, wherever they stand, so that an unnamed one cannot take a slot that
  // is named later: in \pageFormat<210mm, width=200mm> the 210 goes to height.
  for (std::size_t i = 0; i < count; ++i) {
    const Arg& a = args[i];
    if (a.name.empty()) continue;
    std::size_t k = 0;
    while (k < info.arg_count && a.name != info.args[k].name) ++k;
    if (k == info.arg_count) {
      std::string names;
      for (std::size_t j = 0; j < info.arg_count; ++j)
        names += std::string(names.empty() ? "" : ", ") + info.args[j].name;
      reader.problem(ArgProblem::Kind::unknown_name, static_cast<int32_t>(i),
                     "no argument is named " + quoted(a.name),
                     names.empty() ? std::string(out.info->name) + " takes no arguments"
                                   : "its arguments: " + names);
    } else if (used[k]) {
      // slotOf stays -1 for the second one, so its value is neither read nor checked.
      reader.problem(ArgProblem::Kind::too_many, static_cast<int32_t>(i),
                     std::string(info.args[k].name) + " is given twice", "the first one counts");
    } else {
      used[k] = true;
      slotOf[i] = static_cast<int32_t>(k);
    }
  }
  std::size_t next = 0;
  // next only moves forward: it is the first slot not yet used, and slots before it stay used.
  for (std::size_t i = 0; i < count; ++i) {
    if (!args[i].name.empty()) continue;
    if (meterText && i == 0) {
      // One string fills both slots, so neither is free for a further argument nor reported as
      // missing, even when the text cannot be read.
      slotOf[i] = -2;
      used[0] = used[1] = true;
      continue;
    }
    // The first free slot whose type takes the value, else the first free slot.
    while (next < info.arg_count && used[next]) ++next;
    // Looks for a fitting type from next on. \key<2, 1> puts 2 in fifths; 1 does not fit the mode,
    // a string, and falls back to that slot all the same, where it is read as minor. Without the
    // fallback a value of the wrong type would be reported as one too many instead of as a wrong
    // type.
    std::size_t slot = next;
    while (slot < info.arg_count && (used[slot] || !takes(info.args[slot], args[i]))) ++slot;
    if (slot == info.arg_count) slot = next;
    // No slot is left, and so none for the later unnamed arguments either; one report covers them
    // all. The named ones have their slots already.
    if (next == info.arg_count) {
      std::size_t n = info.arg_count;
      reader.problem(ArgProblem::Kind::too_many, static_cast<int32_t>(i),
                     "takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments") +
                         ", not " + std::to_string(count),
                     std::string(out.info->signature));
      break;
    }
    used[slot] = true;
    slotOf[i] = static_cast<int32_t>(slot);
  }
  // Reading is separate from placing, so the problems of values follow the written order whichever
  // slots they went to.
  for (std::size_t i = 0; i < count; ++i) {
    if (slotOf[i] == -2) {
      int64_t beats = 0, unit = 0;
      if (!parseMeterText(args[i].string_value, &beats, &unit)) {
        reader.problem(ArgProblem::Kind::wrong_type, static_cast<int32_t>(i),
                       quoted(args[i].string_value) + " is no time signature",
                       std::string(out.info->signature));
        continue;
      }
      // The halves go through read() like written integers, so "0/4" or "300/4" meets the same
      // limits as \meter<0, 4>. Both carry the index of the string as their argument. This works
      // only while a default-made Arg is an integer without a unit.
      Arg b, u;
      b.int_value = static_cast<int32_t>(beats);
      u.int_value = static_cast<int32_t>(unit);
      reader.read(info.args[0], static_cast<int32_t>(i), b, out.values[0]);
      reader.read(info.args[1], static_cast<int32_t>(i), u, out.values[1]);
    } else if (slotOf[i] >= 0) {
      std::size_t k = static_cast<std::size_t>(slotOf[i]);
      const Arg& a = args[i];
      // \key's mode is also written 0 (major) or 1 (minor).
      if (info.args[k].choices == kModes && a.type == TAV_ARG_INT &&
          (a.int_value == 0 || a.int_value == 1) && a.unit.empty()) {
        out.values[k].text = kModes[a.int_value];
        out.values[k].given = true;
        continue;
      }
      reader.read(info.args[k], static_cast<int32_t>(i), a, out.values[k]);
    }
  }
  // A meter's beat unit is a power of two.
  if (info.name == std::string_view("\\meter") && out.values[1].given &&
      !isPowerOfTwo(out.values[1].integer)) {
    // Only the flag is taken back; the message below still needs the number. A unit outside 1 to
    // 128 has lost its flag before and is not reported a second time. The index is -1 because the
    // value may come from a string that also holds the beats.
    out.values[1].given = false;
    reader.problem(ArgProblem::Kind::out_of_range, -1,
                   "unit must be a power of two (1, 2, 4, 8 ... 128), not " +
                       std::to_string(out.values[1].integer),
                   reader.hintOf(info.args[1]));
  }
  // Asks used and not given, so a required argument that was written but refused is not also
  // called missing.
  for (std::size_t k = 0; k < info.arg_count; ++k)
    if (info.args[k].required && !used[k])
      reader.problem(ArgProblem::Kind::missing, -1, std::string(info.args[k].name) + " is missing",
                     reader.hintOf(info.args[k]));
  return out;
}

TagValues read_args(const Tag& tag) {
  // Passes the tag's own list on unchanged, so the arg of a problem is an index into tag.args, as
  // tempo_bpm needs.
  return read_args(tag.name, tag.args.data(), tag.args.size());
}

TagValues read_args(std::string_view name, const tav_arg* args, std::size_t count) {
  // Turns the arguments of the C interface into Arg values, in the same order and number, so the
  // indexes in the problems fit the caller's array as well.
  std::vector<Arg> copies;
  copies.reserve(count);
  for (std::size_t i = 0; i < count; ++i) copies.push_back(copy_arg(args[i]));
  return read_args(name, copies.data(), copies.size());
}

// --- What the tools take -------------------------------------------------------------------

std::optional<TimeSignature> time_signature(const Tag& t) {
  if (t.name != "\\meter") return std::nullopt;
  TagValues v = read_args(t);
  // Both parts are needed, so \meter<3> or a unit of 6 gives no signature at all. Indexes 0 and 1
  // exist because read_args makes a value for every slot of kMeter.
  if (!v.values[0].given || !v.values[1].given) return std::nullopt;
  return TimeSignature{v.values[0].integer, v.values[1].integer};
}

std::optional<KeySignature> key_signature(const Tag& t) {
  if (t.name != "\\key") return std::nullopt;
  TagValues v = read_args(t);
  if (!v.values[0].given) return std::nullopt;
  // The mode keeps its default "major" when it is missing or refused, so a bad mode still gives a
  // major key, while bad or missing fifths give no signature.
  return KeySignature{v.values[0].integer, v.values[1].text == "minor"};
}

std::optional<double> tempo_bpm(const Tag& t) {
  if (t.name != "\\tempo") return std::nullopt;
  TagValues v = read_args(t);
  if (v.values[0].given) return v.values[0].number;
  // Beyond the usual range a tempo is warned about and still played: any positive number of
  // quarter notes per minute is one.
  for (const ArgProblem& p : v.problems) {
    // Only a number that was refused for its range is taken up again, not one of the wrong type or
    // with a unit. \tempo<1200> is reported and yields 1200; \tempo<0> is reported and yields
    // nothing.
    if (p.kind != ArgProblem::Kind::out_of_range || p.arg < 0) continue;
    const Arg& a = t.args[static_cast<std::size_t>(p.arg)];
    if (a.is_number() && a.number() > 0 && std::isfinite(a.number())) return a.number();
  }
  return std::nullopt;
}

std::optional<double> loudness(const Tag& t) {
  const TagInfo* s = find_tag(t.name);
  // Comparing the canonical name lets \intens and \intes in as well. The test for empty arguments
  // must precede args[0].
  if (!s || std::string_view(canonical(*s).name) != "\\i" || t.args.empty()) return std::nullopt;
  const Arg& a = t.args[0];
  // A number beyond 0 to 1 is clamped here (and warned about).
  if (a.is_number() && !std::isnan(a.number())) return std::min(1.0, std::max(0.0, a.number()));
  // What gets here is mostly a dynamic word, which read_args turns into its number: "p" gives
  // 0.375. An unknown word gives no loudness.
  TagValues v = read_args(t);
  if (!v.values[0].given) return std::nullopt;
  return v.values[0].number;
}

std::optional<int> instrument_program(const Tag& t) {
  if (t.name != "\\instr") return std::nullopt;
  TagValues v = read_args(t);
  // A name that is not in the General MIDI lists leaves the slot unset, so the result is empty
  // rather than program 1, and the caller decides what to play.
  if (!v.values[0].given) return std::nullopt;
  return v.values[0].integer;
}

const char* gm_program_name(int program) noexcept {
  // The table counts from 0 and programs from 1. Any number outside 1 to 128 gives nullptr, which
  // the caller must test before using it as a string.
  return program >= 1 && program <= 128 ? kPrograms[program - 1] : nullptr;
}

int gm_program(std::string_view name) {
  std::string n = normalName(name);
  // A name of punctuation or non-ASCII bytes alone normalizes to nothing and is unknown.
  if (n.empty()) return 0;
  // The full names win over the short ones. Both sides are normalized, so "Honky Tonk Piano" finds
  // "honky-tonk piano". The table is normalized anew on each call, which makes this a lookup for
  // single tags and not for tight loops.
  for (int p = 0; p < 128; ++p)
    if (normalName(kPrograms[p]) == n) return p + 1;
  for (const ShortName& s : kShortNames)
    if (n == s.name) return s.program;
  return 0;
}

double dynamic_level(std::string_view word) noexcept {
  // Ordered from soft to loud, since the place in the list is the level: eight equal steps, "ppp"
  // 1/8 = 0.125, "mf" 5/8 = 0.625, "fff" 1. Matching is exact, so "F" is no dynamic and returns
  // -1.
  static const char* const kWords[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
  for (int i = 0; i < 8; ++i)
    if (word == kWords[i]) return (i + 1) / 8.0;
  return -1;
}

}  // namespace tav::score
