// tools/tav-lsp/lexer.h - the tokens of the reader's input as the reader's scanner forms them
// (the same start conditions and rules, without values), for what the reader's events do not
// tell an editor: where comments, accidentals, octaves and durations stand, which bracket
// closes which, and the token at an error's offset. It keeps going where the parser would
// stop, so highlighting and folding hold after a syntax error.
#ifndef TAV_LSP_LEXER_H
#define TAV_LSP_LEXER_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tav::lsp {

enum class Tok : uint8_t {
  seg_open,       // "{" outside sequences
  seg_close,      // "}" outside sequences
  seg_comma,      // "," outside sequences
  seq_open,       // "["
  seq_close,      // "]"
  punct,          // a one-byte token of a sequence: # & * / + - { } , . : = ( )
  note_name,      // a run of a-z and "_"
  tag_name,       // "\name" or "|"
  number,         // digits
  real,           // digits "." digits (in an argument list, or a stray one in a sequence)
  abs_duration,   // digits "ms" or digits "s"
  args_open,      // "<"
  args_close,     // ">"
  ident,          // a name in an argument list
  unit,           // m cm mm in pt pc hs rl in an argument list
  arg_punct,      // + - , = in an argument list
  string,         // a double-quoted string, quotes included
  stray,          // bytes of an argument list that belong to no token
  unknown,        // a byte the reader reports as an unknown character
  block_comment,  // "(*" to its "*)" (or the end of the input), nested ones included
  line_comment,   // "%" to the end of its line
};

struct Token {
  Tok kind;
  std::size_t offset;  // in the reader's input
  std::size_t length;
  std::size_t end() const noexcept { return offset + length; }
};

// Calls visit(const Token&) for every token in order; visit returns false to stop.
template <class Visit>
void lex(std::string_view in, Visit&& visit);

}  // namespace tav::lsp

#include "lexer_impl.h"

#endif  // TAV_LSP_LEXER_H
