// score/hover.h - what an editor shows on hovering a note or a tag: the note's name as the
// guide writes it, its MIDI key, written and effective duration, position as a fraction and as
// bar and beat under the meter in force; a tag's meaning (from the vocabulary), its arguments
// as written and as read, and where it starts and ends. One text for the page and the
// language server.
#ifndef TAV_SCORE_HOVER_H
#define TAV_SCORE_HOVER_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <tav/reader.h>

namespace tav::score {

struct HoverText {
  std::string markdown;  // paragraphs separated by blank lines, names in **bold**
  uint64_t offset = 0;   // the bytes of the note or tag it is about
  uint64_t length = 0;
};

// The hover of the note or tag whose source span holds the byte at `at` (or ends there),
// found by parsing `in` in `mode`: a note first, then the innermost tag whose start or end
// stands there. Nothing when no note or tag stands there. Throws std::bad_alloc.
std::optional<HoverText> hover_at(std::string_view in, uint64_t at, int16_t mode);

// An argument as written: "bpm=96", "\"flute\"", "2.5mm".
std::string arg_text(const tav_arg& a);

}  // namespace tav::score

#endif  // TAV_SCORE_HOVER_H
