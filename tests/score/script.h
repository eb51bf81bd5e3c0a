// script.h - documents for the score tests without the parser: a short event script fed to
// the real Collector, with positions computed as the reader computes them.
//
// One command per line (or separated by ';'), '#' after a blank to the end of a line is a
// comment (neither inside double quotes):
//   seq / endseq           a sequence begins / ends (a segment around everything is implied)
//   n PITCH [DUR]          a note: PITCH is a name (c cis d dis e f fis g gis a ais h, or b),
//                          then '#' and '&' for accidentals, then an octave ("fis2", "e&1",
//                          "c-1"); "rest", "_" and "empty" have no octave. Without an octave
//                          a note keeps the last one of its sequence (1 at first). DUR is
//                          "N/D", "N" or "Nms", with up to two '.' for dots; without it a
//                          note repeats the previous duration and dots (1/4 at first).
//   {  ,  }                a chord, the next voice of it, its end
//   t NAME [ARG...]        a point tag ("t \staff:2 i:1"); ARG is [name=]i:N[@unit],
//                          [name=]f:X[@unit] or [name=]s:TEXT (TEXT may be "quoted text")
//   t( NAME [ARG...]  )    a range tag and the end of the innermost open one
//   |                      a bar line (the point tag "\bar")
//   at N/D                 moves the running position (to build extreme documents)
//   err CODE LINE COL MSG  an error (CODE a number), with the token at LINE:COL
//   result N               the parse result given to Collector::finish (default 0)
//   stop                   ends the script there: what is open stays open
#ifndef TAV_TESTS_SCORE_SCRIPT_H
#define TAV_TESTS_SCORE_SCRIPT_H

#include <string_view>

#include "score/compact.h"
#include "score/document.h"
#include "score/stats.h"

namespace scoretest {

// Handlers that hear the script's events as well, when given; finish is called on them at
// the end of the script.
struct Also {
  tav::score::StatsCounter* stats = nullptr;
  tav::score::CompactCollector* compact = nullptr;
};

// Throws std::runtime_error naming the line of a command it does not understand.
tav::score::Document from_script(std::string_view script, Also also = {});

}  // namespace scoretest

#endif  // TAV_TESTS_SCORE_SCRIPT_H
