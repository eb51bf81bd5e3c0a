// tools/tav-lsp/lexer_impl.h - the scanner's rules for lex() in lexer.h, by start condition.
#ifndef TAV_LSP_LEXER_IMPL_H
#define TAV_LSP_LEXER_IMPL_H

#include <cstring>

namespace tav::lsp {
namespace lexdetail {

// Splits the text into tokens with a scanner of three states: outside sequences, inside one, and
// inside an argument list. The state decides what a byte means: "[" enters a sequence and "]"
// leaves it, while "<" opens an argument list only within a sequence and ">" returns there. lex()
// holds the position and the state; the helpers only test bytes or measure a run. Bytes that fit
// no rule still become tokens, so the scan reaches the end of the input unless the visitor stops
// it.
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_note(unsigned char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
inline bool is_id_start(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
inline bool is_word(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_digit(c);
}
// Bytes an argument list takes only through its fallback rule, a run at once.
inline bool is_stray(unsigned char c) {
  return !(is_id_start(c) || is_digit(c) || c == '"' || c == '+' || c == '-' || c == ',' ||
           c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '>');
}
inline bool is_unit(std::string_view w) {
  return w == "m" || w == "cm" || w == "mm" || w == "in" || w == "pt" || w == "pc" || w == "hs" ||
         w == "rl";
}

// The length of the string at i (a double quote), 0 when none starts there: it ends at the
// first quote not preceded by a backslash, or, when there is none, at the last quote seen.
inline std::size_t string_length(std::string_view in, std::size_t i) {
  // For "a\"b" the quote after the backslash only records length 4, and the last one returns 6.
  // Were the last quote absent, the recorded 4 would be the result. An empty string gives 2, so 0
  // is free to mean that no second quote exists.
  std::size_t end = 0;
  for (std::size_t q = i + 1; q < in.size(); ++q) {
    if (in[q] != '"') continue;
    end = q + 1 - i;
    if (in[q - 1] != '\\') return end;
  }
  return end;
}

// Digits at i: number, real, or (with suffixes) an absolute duration.
inline Tok number_at(std::string_view in, std::size_t i, bool suffixes, std::size_t* len) {
  // Expects a digit at i, which makes the length at least 1. With suffixes, 4ms and 4s are
  // durations; without them the token ends after the 4 and the letters are left for the next one,
  // which is how 4mm in an argument list becomes a number and a unit.
  std::size_t q = i, n = in.size();
  while (q < n && is_digit(static_cast<unsigned char>(in[q]))) ++q;
  if (suffixes && q < n && in[q] == 'm' && q + 1 < n && in[q + 1] == 's') {
    *len = q + 2 - i;
    return Tok::abs_duration;
  }
  if (suffixes && q < n && in[q] == 's') {
    *len = q + 1 - i;
    return Tok::abs_duration;
  }
  // A dot joins the number only when a digit follows: 1.5 is one real, but in 4. the dot stays
  // behind as a token of its own, which classify() can then count to a duration.
  if (q + 1 < n && in[q] == '.' && is_digit(static_cast<unsigned char>(in[q + 1]))) {
    q += 1;
    while (q < n && is_digit(static_cast<unsigned char>(in[q]))) ++q;
    *len = q - i;
    return Tok::real;
  }
  *len = q - i;
  return Tok::number;
}

}  // namespace lexdetail

// Each round either skips one blank or emits a token of at least one byte and moves past it, so
// the loop always advances and tokens never overlap. A new rule must keep its length above zero.
template <class Visit>
void lex(std::string_view in, Visit&& visit) {
  using namespace lexdetail;
  enum State { outside, sequence, args };
  State st = outside;
  const std::size_t n = in.size();
  std::size_t i = 0;
  auto emit = [&](Tok k, std::size_t at, std::size_t len) { return visit(Token{k, at, len}); };
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    // Comments, in every condition but an argument list.
    if (st != args && c == '(' && i + 1 < n && in[i + 1] == '*') {
      // Starts after both opening bytes, so the star in "(*)" cannot also close the comment. In
      // "(* a (* b *) c *)" the level goes 1, 2, 1, 0 and the whole text is one token.
      std::size_t q = i + 2, level = 1;
      while (q < n && level) {
        if (in[q] == '(' && q + 1 < n && in[q + 1] == '*') {
          ++level;
          q += 2;
        } else if (in[q] == '*' && q + 1 < n && in[q + 1] == ')') {
          --level;
          q += 2;
        } else {
          ++q;
        }
      }
      if (!emit(Tok::block_comment, i, q - i)) return;
      i = q;
      continue;
    }
    if (st != args && c == '%') {
      // The newline stays out of the token and is skipped as a blank in the next round.
      const void* nl = std::memchr(in.data() + i, '\n', n - i);
      std::size_t q = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - in.data()) : n;
      if (!emit(Tok::line_comment, i, q - i)) return;
      i = q;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\n' || (st == outside && c == 0x01)) {
      ++i;
      continue;
    }
    std::size_t len = 1;
    Tok k = Tok::unknown;
    if (st == outside) {
      switch (c) {
        case '{': k = Tok::seg_open; break;
        case '}': k = Tok::seg_close; break;
        case ',': k = Tok::seg_comma; break;
        case '[':
          k = Tok::seq_open;
          st = sequence;
          break;
        default: k = Tok::unknown; break;
      }
    } else if (st == sequence) {
      // strchr also finds the terminating zero, so the test of c keeps a zero byte from passing as
      // punctuation.
      if (std::strchr("#&*/+-{},.:=()", c) && c) {
        k = Tok::punct;
      } else if (is_digit(c)) {
        k = number_at(in, i, true, &len);
      } else if (c == '<') {
        k = Tok::args_open;
        st = args;
      } else if (c == ']') {
        k = Tok::seq_close;
        st = outside;
      } else if (c == '|') {
        k = Tok::tag_name;
      } else if (c == '\\') {
        // A backslash with no name after it keeps the defaults, an unknown token of one byte. A
        // "$" may only begin a name, since is_word() does not take it.
        if (i + 1 < n && is_id_start(static_cast<unsigned char>(in[i + 1]))) {
          std::size_t q = i + 2;
          while (q < n && is_word(static_cast<unsigned char>(in[q]))) ++q;
          k = Tok::tag_name;
          len = q - i;
        }
      } else if (is_note(c)) {
        std::size_t q = i + 1;
        while (q < n && is_note(static_cast<unsigned char>(in[q]))) ++q;
        k = Tok::note_name;
        len = q - i;
      } else if (c == '"') {
        // A quote without a partner stays unknown and one byte long, so the text after it is still
        // scanned.
        if (std::size_t s = string_length(in, i)) {
          k = Tok::string;
          len = s;
        }
      }
    } else {  // an argument list
      if (is_id_start(c)) {
        std::size_t q = i + 1;
        while (q < n && is_word(static_cast<unsigned char>(in[q]))) ++q;
        len = q - i;
        // The whole word is read before the comparison: cm is a unit, cmx a name.
        k = is_unit(in.substr(i, len)) ? Tok::unit : Tok::ident;
      } else if (is_digit(c)) {
        k = number_at(in, i, false, &len);
      } else if (c == '"') {
        std::size_t s = string_length(in, i);
        k = s ? Tok::string : Tok::stray;
        len = s ? s : 1;
      } else if (c == '+' || c == '-' || c == ',' || c == '=') {
        k = Tok::arg_punct;
      } else if (c == '>') {
        k = Tok::args_close;
        st = sequence;
      } else {
        std::size_t q = i + 1;
        while (q < n && is_stray(static_cast<unsigned char>(in[q]))) ++q;
        k = Tok::stray;
        len = q - i;
      }
    }
    if (!emit(k, i, len)) return;
    i += len;
  }
}

}  // namespace tav::lsp

#endif  // TAV_LSP_LEXER_IMPL_H
