// score/text.h - text helpers shared by the score writers (internal): strings of any bytes
// made safe for JSON and for XML, and numbers written the same in every locale.
#ifndef TAV_SCORE_TEXT_H
#define TAV_SCORE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tav::score::text {

// Length of the valid UTF-8 sequence at s (strictly: no overlong forms, no surrogates,
// nothing above U+10FFFF), 1 for a plain ASCII byte, 0 when the bytes there are not one.
// *cp gets the code point.
std::size_t utf8_length(const unsigned char* s, std::size_t n, uint32_t* cp);

// A JSON string with its quotes: valid UTF-8 as it stands, '"' '\' and the control bytes
// escaped, and every byte outside a valid sequence as the escape \udcXX (the convention of
// tav-dump's JSON lines, which gives back the exact bytes).
void append_json_string(std::string& out, std::string_view bytes);

// XML character data or attribute text: & < > " ' escaped, and every byte outside a valid
// UTF-8 sequence, every character XML does not allow (control characters other than tab
// and line end, U+FFFE, U+FFFF) replaced by U+FFFD. At most max_chars characters are kept;
// a longer text ends in an ellipsis.
void append_xml_text(std::string& out, std::string_view bytes, std::size_t max_chars = SIZE_MAX);

// How many characters append_xml_text writes for these bytes (before escaping), up to max.
std::size_t xml_text_chars(std::string_view bytes, std::size_t max_chars = SIZE_MAX);

// A real with at most `decimals` digits after the point, trailing zeros dropped ("12.5",
// "3", "-0.25"); non-finite values as 0.
void append_real(std::string& out, double v, int decimals);

// The same into buf (at least kRealChars bytes); returns the length.
constexpr std::size_t kRealChars = 64;
std::size_t format_real(char* buf, double v, int decimals);

}  // namespace tav::score::text

#endif  // TAV_SCORE_TEXT_H
