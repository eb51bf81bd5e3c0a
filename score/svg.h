// score/svg.h - a document as an SVG timeline (a piano roll): time to the right, one lane per
// sequence, wrapped into rows like the systems of a printed score.
#ifndef TAV_SCORE_SVG_H
#define TAV_SCORE_SVG_H

#include <cstddef>
#include <string>

#include "score/compact.h"
#include "score/document.h"
#include "score/stats.h"

namespace tav::score {

struct SvgOptions {
  std::string title;             // shown at the top, e.g. the file's name (any bytes)
  Fraction row_span = 4;         // whole notes per row, before rounding to whole bars
  double row_width = 880;        // pixels of one row's time line
  double key_height = 6;         // pixels per semitone
  double max_lane_height = 180;  // a lane of a wider range gets flatter keys
  std::size_t max_rows = 200;    // a longer document gets rows of a longer span
};

// The picture, always well-formed XML in UTF-8.
//
// Layout. The time line is cut into rows of equal span, one under the other, every row
// holding every lane in the same order, so a page of music reads like a page of a score
// and a long file grows downwards at a constant scale. The span is options.row_span
// rounded down to whole bars of the first \meter (of the first sequence that has one), at
// least one bar; when the document would need more than options.max_rows rows (or more
// than 4000 lanes in all), the span grows instead, so the picture stays bounded.
//
// Each lane spans the pitch range of its sequence (highest key at the top); its label
// names the sequence (its first \instr, else "sequence N") and the range. Notes are bars
// at their key from start to end; the notes of a chord are tied by a vertical stroke;
// rests and empty events are gaps; faint lines mark the quarter notes (when 12 pixels or
// more apart) and every c. Bar lines come from "\bar" ("|"); a sequence without any gets
// dashed lines from the meter. Tags other than bar lines are drawn above their
// lane: a range as a bracket from its start to its end, a point tag as a tick, each with
// its name and arguments (cut to 32 characters), stacked so that labels do not collide.
// Errors are red marks at their position in their lane; those outside every sequence are
// listed under the title. Above each row stand its span in whole notes and the bar
// numbers of the first sequence with bar lines (or a meter).
//
// For tests and scripts the elements carry classes and data attributes:
//   <rect class="note" data-seq="0" data-key="60" data-start="1/4" data-end="1/2"
//         [data-chord="0" data-voice="1"] [data-absolute="1"]>  (the first piece of a note;
//         the pieces in later rows have class "note-cont")
//   <line class="chord" data-seq data-start>, <line class="bar" data-seq data-pos>,
//   <line class="meter-bar" ...>, <g class="tag" data-seq data-name data-tagno data-start
//   data-end> (pieces in later rows "tag-cont"), <g class="error" data-seq data-pos
//   data-line data-column data-code>, <g class="row" data-start data-end>,
//   <g class="lane" data-seq>. Positions are fractions of a whole note ("3/4", "2").
std::string svg_timeline(const Document& doc, const SvgOptions& options = {});

// The same picture of a compact document, written to `out` row by row as it is made (the
// picture is never held whole), or returned. The errors outside every sequence that the
// picture lists are the first kSvgListedErrors; a document that keeps only those (see
// CompactOptions::outside_errors) gives the same picture.
constexpr std::size_t kSvgListedErrors = 12;
void write_svg_timeline(const CompactDocument& doc, const SvgOptions& options, const TextSink& out);
std::string svg_timeline(const CompactDocument& doc, const SvgOptions& options = {});

}  // namespace tav::score

#endif  // TAV_SCORE_SVG_H
