// trace.cpp - the trace lines that hold reals, the lines of the argument listing, and the parts
// that a Recent keeps.
#include "trace.h"

namespace trace {

using detail::field;
using detail::lit;
using detail::str;

char* tagFloatArg(char* p, double r) {
  return lit(detail::real(lit(p, "na_tagIntArg(r="), r), ")\n");
}

// Leaves the line open, without a newline: argLines passes the returned end to one of the four
// functions below, which finishes the line within the same reserved room.
char* argHead(char* p, int16_t n, std::string_view name) {
  p = field(field(p, "  #", n), ": na_getTagArgName(", n);
  return lit(str(lit(p, ")=\""), name), "\"  ");
}

// A null unit arrives as an empty view and still prints its quotes, as in na_getTagArgUnit(2)="".
char* argInt(char* p, int16_t n, int32_t value, std::string_view unit) {
  p = field(field(p, "na_getTagArgInt(", n), ")=", value);
  p = field(p, ", na_getTagArgUnit(", n);
  return lit(str(lit(p, ")=\""), unit), "\"\n");
}

char* argFloat(char* p, int16_t n, double value, std::string_view unit) {
  p = detail::real(lit(field(p, "na_getTagArgFloat(", n), ")="), value);
  p = field(p, ", na_getTagArgUnit(", n);
  return lit(str(lit(p, ")=\""), unit), "\"\n");
}

// The bytes of s are copied unescaped, so the line's bound counts its length just once.
char* argString(char* p, int16_t n, std::string_view s) {
  p = field(p, "na_getTagArgString(", n);
  return lit(str(lit(p, ")=\""), s), "\"\n");
}

char* argInvalid(char* p, int16_t n, char type) {
  p = lit(field(p, "    invalid tag arg type!! na_getTagArgType(", n), ")=");
  *p++ = type;
  return lit(p, "\n");
}

char* seqAppendNoteFields(char* p, Recent& r, int16_t pc, int16_t oct, int16_t acc, int32_t durN,
                          int32_t durD, int16_t dots, int32_t durPosN, int32_t durPosD) {
  p = field(field(field(lit(p, "na_seqAppendNote("), "pc=", pc), ",oct=", oct), ",acc=", acc);
  // Only the pitch missed the table, as pc=14 does; the duration may still be the one kept.
  if (!r.sameDuration(durN, durD, dots))
    return seqAppendNoteNewDuration(p, r, durN, durD, dots, durPosN, durPosD);
  return lit(position(r.duration(p), durPosN, durPosD), ")\n");
}

char* seqAppendNoteNewDuration(char* p, Recent& r, int32_t durN, int32_t durD, int16_t dots,
                               int32_t durPosN, int32_t durPosD) {
  // Besides writing, newDuration updates r, so the next note of this duration can copy the part.
  return lit(position(r.newDuration(p, durN, durD, dots), durPosN, durPosD), ")\n");
}

// --- Recent

// Within the line's bound, the room a part is kept from may be read.
char* Recent::newDuration(char* p, int32_t durN, int32_t durD, int16_t dots) {
  char* const start = p;
  p = field(field(field(p, ", durN=", durN), ",durD=", durD), ",dots=", dots);
  // The three literals take 19 bytes, so up to 13 characters of numbers fit in kRoom: ",
  // durN=1,durD=4,dots=0" is 22 bytes and is kept. A longer part leaves the former one in place.
  duration_.keep(start, p, durN, durD, dots);
  return p;
}

}  // namespace trace
