// recorder.cpp - the recording client: one short line per event, through the C++ interface.
#include "recorder.h"

#include <cstdio>

namespace rec {

// The two references below bind to members of this object. Inside Recorder's own methods the plain
// names mean the members, so another Recorder fills its own lists and not these.
Recorder shared;
std::vector<std::string>& events = shared.events;
std::function<void()>& onSeqInit = shared.onSeqInit;

namespace {

// Nothing is reduced here: 2/4 is recorded as "2/4", so a comparison also sees the form in which
// the reader gave the fraction.
std::string frac(tav::fraction f) { return std::to_string(f.num) + "/" + std::to_string(f.den); }
std::string num(long v) { return std::to_string(v); }

}  // namespace

void Recorder::operator()(const tav::segment_begin&) { events.push_back("segmInit"); }
void Recorder::operator()(const tav::segment_end&) { events.push_back("segmExit"); }
void Recorder::operator()(const tav::sequence_begin&) {
  events.push_back("seqInit");
  // Runs after the line is stored, so the hook already finds "seqInit" in events. The test is
  // needed because calling an empty std::function throws.
  if (onSeqInit) onSeqInit();
}
void Recorder::operator()(const tav::sequence_end&) { events.push_back("seqExit"); }

void Recorder::operator()(const tav::note& n) {
  events.push_back("note " + num(n.pitch_class) + " " + num(n.octave) + " " + num(n.accidentals) +
                   " " + frac(n.duration) + " " + num(n.dots) + " @" + frac(n.position));
}

void Recorder::operator()(const tav::chord_begin& c) {
  events.push_back("chord @" + frac(c.position));
}
void Recorder::operator()(const tav::chord_voice&) { events.push_back("voice"); }

void Recorder::operator()(const tav::chord_end& c) {
  events.push_back("chordEnd " + num(c.voices) + " " + frac(c.duration) + " " + num(c.dots) + " @" +
                   frac(c.position));
}

void Recorder::operator()(const tav::tag_start& t) {
  events.push_back("tagStart " + std::string(t.name) + " " + num(t.number) + " " + num(t.tagno) +
                   " @" + frac(t.position));
}

void Recorder::operator()(const tav::tag_add& t) {
  // Builds one line for the whole list: tag 3 with one integer argument dx of 5 mm gives "tagAdd 3
  // 1 [i 'dx' 5 'mm']".
  std::string e = "tagAdd " + num(t.tagno) + " " + num(t.count);
  for (int i = 0; i < t.count; ++i) {
    tav::arg a = t[i];
    e += std::string(" [") + a.type() + " '" + std::string(a.name()) + "' ";
    switch (a.type()) {
      case TAV_ARG_INT: e += num(a.int_value()); break;
      case TAV_ARG_FLOAT: {
        char buf[64];
        // %g keeps six significant digits: 0.12345678 is written as 0.123457 and 2.0 as 2.
        std::snprintf(buf, sizeof buf, "%g", a.float_value());
        e += buf;
        break;
      }
      case TAV_ARG_STRING: e += "'" + std::string(a.string_value()) + "'"; break;
      default: e += "?"; break;
    }
    e += " '" + std::string(a.unit()) + "']";
  }
  events.push_back(e);
}

void Recorder::operator()(const tav::tag_end& t) {
  events.push_back("tagEnd " + num(t.tagno) + " @" + frac(t.position) + " before " +
                   frac(t.before));
}

void Recorder::operator()(const tav::error& e) {
  events.push_back("error " + num(e.line) + " " + num(e.character) + " " + std::string(e.message));
  errors.push_back(e);
}

// Bytes are joined without a separator, so the borders between runs are lost.
void Recorder::operator()(const tav::stray& s) { strays.append(s.bytes); }

// Leaves onSeqInit set: a hook stays active over later parses until the test resets it.
void Recorder::clear() {
  events.clear();
  errors.clear();
  strays.clear();
}

tav::result Recorder::parse(const std::string& text, int16_t mode) {
  clear();
  tav::reader r;
  return r.parse_buffer(text, *this, mode);
}

tav::result Recorder::parseFile(const std::string& name, int16_t mode) {
  clear();
  tav::reader r;
  return r.parse_file(name.c_str(), *this, mode);
}

std::string Recorder::joined() const {
  std::string s;
  // Each line gets its newline, the last one too; no events give an empty string.
  for (const std::string& e : events) s += e + "\n";
  return s;
}

}  // namespace rec
