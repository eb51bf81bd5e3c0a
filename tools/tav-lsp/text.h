// tools/tav-lsp/text.h - an open document as the editor has it: its bytes, where its lines
// start, edits by range, and protocol positions (line and character in UTF-16, UTF-8 or
// UTF-32 code units) to and from byte offsets; the bytes the reader sees (carriage returns
// dropped, cut at 0x1A) and their offsets mapped back to the document's.
#ifndef TAV_LSP_TEXT_H
#define TAV_LSP_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav::lsp {

// The unit a position's character counts, as negotiated with the client.
enum class Encoding { utf16, utf8, utf32 };

struct Position {
  int64_t line = 0;
  int64_t character = 0;
};

// A document's lines end at "\n", "\r\n" or a lone "\r", as the protocol counts them.
class Text {
 public:
  // Room for edits kept beyond the bytes of a text given to assign(): an eighth of them.
  static constexpr std::size_t kSlackDivisor = 8;

  explicit Text(std::string bytes = {});

  const std::string& bytes() const noexcept { return bytes_; }
  std::size_t size() const noexcept { return bytes_.size(); }
  std::size_t lines() const noexcept { return starts_.size(); }
  std::size_t line_start(std::size_t line) const noexcept { return starts_[line]; }
  // The end of a line's content, before its line end.
  std::size_t line_end(std::size_t line) const noexcept;

  // The byte offset of a position; a line past the end is the end of the text, a character
  // past its line's end is that end, one inside a character of several units its start.
  std::size_t offset_of(Position p, Encoding e) const noexcept;
  // The position of a byte offset (clamped to the text).
  Position position_of(std::size_t offset, Encoding e) const noexcept;
  // Code units of bytes [from, to) of one line.
  int64_t units(std::size_t from, std::size_t to, Encoding e) const noexcept;

  // Replaces bytes [from, to) by the new ones.
  void replace(std::size_t from, std::size_t to, std::string_view with);
  void assign(std::string bytes);

 private:
  void index();
  std::string bytes_;
  std::vector<std::size_t> starts_;  // where each line starts; starts_[0] is 0
};

// The input as the reader reads it: carriage returns dropped and nothing from a byte 0x1A on.
// A view of the document when it has neither, else a copy; offsets in it map back.
class ReaderInput {
 public:
  explicit ReaderInput(const std::string& doc);
  std::string_view view() const noexcept { return view_; }
  // The document offset of the byte at reader offset r (r may be the end).
  std::size_t to_doc(std::size_t r) const noexcept;
  // The document offset just after a span of the reader's input that ends at r (exclusive).
  std::size_t to_doc_end(std::size_t r) const noexcept { return r == 0 ? 0 : to_doc(r - 1) + 1; }
  // The reader offset of document offset d (a carriage return maps to the byte after it).
  std::size_t to_reader(std::size_t d) const noexcept;

 private:
  std::string copy_;
  std::string_view view_;
  std::vector<std::size_t> crs_;  // document offsets of the dropped carriage returns
};

// Length in bytes of the UTF-8 character at s (1 for a byte outside a valid sequence).
std::size_t char_length(const unsigned char* s, std::size_t n) noexcept;

}  // namespace tav::lsp

#endif  // TAV_LSP_TEXT_H
