// tools/tav-lsp/classify_impl.h - classify() of analysis.h: the lexer's tokens, with the parts
// of a note told apart (name, accidentals, octave, duration) by what came before them.
#ifndef TAV_LSP_CLASSIFY_IMPL_H
#define TAV_LSP_CLASSIFY_IMPL_H

#include "lexer.h"

namespace tav::lsp {

namespace classifydetail {
// Sorts the lexer's tokens into highlighting classes with one small state, the phase, because the
// same token can mean different things: a 4 after a note name is its octave, after a slash a
// duration, and in an argument list a plain number. classify() does its work in the callback it
// gives lex(), so each token is judged once, from left to right, by the phase that earlier tokens
// left, and may then set the phase for the next.
inline bool is_rest(std::string_view w) { return w == "_" || w == "rest" || w == "empty"; }
}  // namespace classifydetail

// In c#2/8. the c is a note, # an accidental, 2 an octave, and the slash, the 8 and the dot are
// all duration. Blanks never reach the callback, so "c 2" is classed like c2.
template <class Emit>
void classify(std::string_view in, Emit&& emit) {
  // Where the tokens after a note name stand: accidentals and octave, or the duration.
  enum Phase { none, name, octave, duration, tag };
  Phase phase = none;
  std::size_t pending_ident = SIZE_MAX;  // an argument-list name waiting for its "="
  lex(in, [&](const Token& t) {
    Span s{t.offset, t.length};
    char c = in[t.offset];
    if (pending_ident != SIZE_MAX && t.kind != Tok::arg_punct) pending_ident = SIZE_MAX;
    switch (t.kind) {
      case Tok::note_name:
        emit(s, classifydetail::is_rest(in.substr(t.offset, t.length)) ? TokenClass::rest
                                                                       : TokenClass::note);
        phase = name;
        break;
      case Tok::punct:
        // An accidental leaves the phase at name, so c## gives two accidentals and an octave may
        // still follow; after the octave a # is an operator.
        if ((c == '#' || c == '&') && phase == name) {
          emit(s, TokenClass::accidental);
        } else if ((c == '+' || c == '-') && phase == name) {
          emit(s, TokenClass::octave);
          phase = octave;
        } else if ((c == '*' || c == '/' || c == '.') &&
                   (phase == name || phase == octave || phase == duration)) {
          emit(s, TokenClass::duration);
          phase = duration;
        } else if (c == ':' && phase == tag) {
          emit(s, TokenClass::tag);
        } else {
          // Brackets and commas get no class, yet they still end the note: a number after them is
          // a plain one.
          if (c != '{' && c != '}' && c != ',' && c != '(' && c != ')')
            emit(s, TokenClass::operator_);
          phase = none;
        }
        break;
      case Tok::number:
        if (phase == name || phase == octave) {
          emit(s, TokenClass::octave);
          phase = octave;
        } else if (phase == duration) {
          emit(s, TokenClass::duration);
        } else if (phase == tag) {
          emit(s, TokenClass::tag);
          // One number at most belongs to a tag, so a second one in a row is plain.
          phase = none;
        } else {
          emit(s, TokenClass::number);
        }
        break;
      case Tok::abs_duration:
        emit(s, TokenClass::duration);
        phase = duration;
        break;
      case Tok::real:
        emit(s, TokenClass::number);
        phase = none;
        break;
      case Tok::tag_name:
        emit(s, TokenClass::tag);
        phase = tag;
        break;
      case Tok::ident:
        pending_ident = t.offset;
        emit(s, TokenClass::parameter);
        break;
      case Tok::unit: emit(s, TokenClass::number); break;
      case Tok::string:
        emit(s, TokenClass::string);
        phase = none;
        break;
      case Tok::block_comment:
      case Tok::line_comment:
        emit(s, TokenClass::comment);  // comments leave a note's parts going on after them
        break;
      case Tok::args_open: phase = none; break;
      case Tok::args_close: break;
      case Tok::arg_punct:
        if (c == '+' || c == '-') emit(s, TokenClass::number);
        break;
      default: phase = none; break;
    }
    return true;
  });
}

}  // namespace tav::lsp

#endif  // TAV_LSP_CLASSIFY_IMPL_H
