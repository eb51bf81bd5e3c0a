// na_recorder.cpp - the recording client of the existing interface: the fifteen callbacks, each
// appending one event.
#include "na_recorder.h"

#include <cstdio>

#include "tav/natavro.h"

namespace narec {

// Turns the callbacks of a parse into lines of text that tests compare. parse and parseFile empty
// the shared list and start the parser, which calls the extern "C" functions below; these append
// through add in the order of the calls. Nothing here locks, so the list relies on one parse
// running at a time.
std::vector<std::string> events;
// Hooks stay set across parses, and clear leaves them alone: one that captures locals by reference
// must be reset before those go away.
std::function<void()> onSeqInit;
std::function<void()> onNote;
std::function<void(int32_t, int16_t)> onTagAdd;

void clear() { events.clear(); }

int16_t parse(const std::string& text, int16_t mode) {
  // Clears even if the parse is then refused, so calling this from a hook would lose the running
  // parse's events.
  clear();
  return na_parseTAVBufferMode(text.data(), text.size(), mode);
}

int16_t parseFile(const std::string& name, int16_t mode) {
  clear();
  return na_parseTAVFileMode(name.c_str(), mode);
}

std::string joined() {
  std::string s;
  // The last event gets a newline too.
  for (const std::string& e : events) s += e + "\n";
  return s;
}

namespace {

std::string frac(int32_t n, int32_t d) { return std::to_string(n) + "/" + std::to_string(d); }

void add(const std::string& e) { events.push_back(e); }

}  // namespace

}  // namespace narec

using narec::add;
using narec::frac;

extern "C" {

void na_segmInit(void) { add("segmInit"); }
void na_segmExit(void) { add("segmExit"); }
void na_seqInit(void) {
  add("seqInit");
  if (narec::onSeqInit) narec::onSeqInit();
}
void na_seqExit(void) { add("seqExit"); }

void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  // Runs before the note is recorded, whereas onSeqInit runs after its line.
  if (narec::onNote) narec::onNote();
  add("note " + std::to_string(pc) + " " + std::to_string(oct) + " " + std::to_string(acc) + " " +
      frac(durN, durD) + " " + std::to_string(dots) + " @" + frac(durPosN, durPosD));
}

void na_chordInit(int32_t durPosN, int32_t durPosD) { add("chord @" + frac(durPosN, durPosD)); }

void na_chordInitVoice(void) { add("voice"); }

void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                       int32_t durPosD) {
  add("chordEnd " + std::to_string(voices) + " " + frac(durN, durD) + " " + std::to_string(dots) +
      " @" + frac(durPosN, durPosD));
}

void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  add(std::string("tagStart ") + s + " " + std::to_string(no) + " " + std::to_string(tagno) + " @" +
      frac(durPosN, durPosD));
}

void na_tagAdd(int32_t tagno, int16_t nargs) {
  if (narec::onTagAdd) narec::onTagAdd(tagno, nargs);
  std::string e = "tagAdd " + std::to_string(tagno) + " " + std::to_string(nargs);
  // Arguments count from 1. At nargs 32767 the increment wraps to a negative n, and n > 0 ends the
  // loop.
  for (int16_t n = 1; n <= nargs && n > 0; ++n) {
    char type = na_getTagArgType(n);
    // The argument n=7 becomes [i 'n' 7 ''], the last quotes holding the unit.
    e += std::string(" [") + type + " '" + na_getTagArgName(n) + "' ";
    switch (type) {
      case 'i': e += std::to_string(na_getTagArgInt(n)); break;
      case 'f': {
        char buf[64];
        // %g keeps six significant digits: 0.25 stays 0.25, but 1234567 becomes 1.23457e+06.
        std::snprintf(buf, sizeof buf, "%g", na_getTagArgFloat(n));
        e += buf;
        break;
      }
      case 's': e += std::string("'") + na_getTagArgStr(n) + "'"; break;
      default: e += "?"; break;
    }
    e += std::string(" '") + na_getTagArgUnit(n) + "']";
  }
  add(e);
}

void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  // The before position can come from the previous parse, as clear resets only the list: [\x()]
  // after [c d/2 e] records 3/4.
  add("tagEnd " + std::to_string(tagno) + " @" + frac(durPosN, durPosD) + " before " +
      frac(beforeDurPosN, beforeDurPosD));
}

int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  add("error " + std::to_string(lnr) + " " + std::to_string(cnr) + " " + msg);
  return 0;
}

void na_tagIntArg(int32_t n) { add("tagIntArg " + std::to_string(n)); }
void na_tagFloatArg(double r) { add("tagFloatArg " + std::to_string(r)); }
void na_tagStrArg(const char* s) { add(std::string("tagStrArg ") + s); }

}  // extern "C"
