// tav_fuzz.cpp - libFuzzer target: every input is read from memory by a reader object, through
// the same reading layer, scanner and parser as a file, in several parse modes, by the checking
// handler of tests/support/stream_check.h, which aborts at the first event that breaks the
// order rules or a position worked out afresh.
//
// Across modes: the stream of mode 2, 11, 13 and 5 is exactly the mode-0 stream with the
// events that the mode does not report left out. The mode-0 stream is also read once more
// behind a run of blanks that moves the input across the reader's block boundary; it must be
// the same, only the character positions of errors on the first line move by the blanks.
// Across interfaces: a reader without any handler gives the same result, and the existing
// interface, over its default reader, gives the same stream as the reader object.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "stream_check.h"
#include "tav/natavro.h"
#include "tav/reader.hpp"

namespace {

using check::Event;

[[noreturn]] void violation(const std::string& what) {
  std::fprintf(stderr, "stream violation: %s\n", what.c_str());
  std::abort();
}

// Inputs at or above this size may hold a token that the scanner's buffer cannot take, which
// the existing interface ends the process for.
constexpr std::size_t kLargestInput = 16381;
// The reader asks its input for blocks of this size.
constexpr std::size_t kBlock = 8192;

std::vector<Event> parse(const std::string& text, int16_t mode, const check::InputFacts& facts) {
  static tav::reader reader;
  check::Stream stream(mode, facts, violation);
  stream.finish(reader.parse_buffer(text, stream, mode));
  return stream.takeEvents();
}

// The mode-0 stream as another mode reports it.
std::vector<Event> filtered(const std::vector<Event>& all, int16_t mode) {
  std::unordered_set<int32_t> kept;  // numbers of the tags this mode reports
  std::vector<Event> out;
  for (const Event& e : all) {
    if (check::isNoteEvent(e.kind) && !tav_mode_reports_notes(mode)) continue;
    if (e.kind == 't' && tav_mode_reports_tag(mode, e.text.c_str())) kept.insert(e.v[1]);
    if (e.kind == 't' && !kept.count(e.v[1])) continue;
    if ((e.kind == 'a' || e.kind == 'e') && !kept.count(e.v[0])) continue;
    if (e.kind == 's' && !out.empty() && out.back().kind == 's')
      out.back().text += e.text;  // runs that only a left-out event kept apart
    else out.push_back(e);
  }
  return out;
}

void same(const std::vector<Event>& want, const std::vector<Event>& got, const char* run) {
  std::size_t n = want.size() < got.size() ? want.size() : got.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!(want[i] == got[i])) {
      std::fprintf(stderr, "%s: event %zu is '%c' where the reference gives '%c'\n", run, i,
                   got[i].kind, want[i].kind);
      std::abort();
    }
  if (want.size() != got.size()) {
    std::fprintf(stderr, "%s: %zu events where the reference gives %zu\n", run, got.size(),
                 want.size());
    std::abort();
  }
}

// A getter's string: null, or readable to its end.
std::size_t readable(const char* s) { return s ? std::strlen(s) : 0; }

// The listing of argument n from the existing interface's getters, which must answer as the
// records do.
void listArgumentByGetters(int16_t n, std::string& text) {
  tav_arg a{na_getTagArgType(n), na_getTagArgName(n), na_getTagArgFloat(n),
            na_getTagArgInt(n),  na_getTagArgStr(n),  na_getTagArgUnit(n)};
  if (a.type != 's') a.string_value = nullptr;  // the getter answers "" for other types
  if (const char* wrong = check::listArgument(a, text)) violation(wrong);
}

// --- The existing interface: its stream recorded as it comes, for the comparison --------------

std::vector<Event> legacy;
bool recordingLegacy = false;

void legacyRecord(char kind, std::initializer_list<int32_t> values, std::string text = {}) {
  if (recordingLegacy) legacy.push_back(check::makeEvent(kind, values, std::move(text)));
}

// The existing interface's stream for an input: from a last event start of 0/1, as a new
// reader object starts, without the stray bytes, which it writes to standard output.
std::vector<Event> parseLegacy(const char* data, std::size_t size) {
  recordingLegacy = false;
  na_parseTAVBufferMode("[c]", 3, 5);  // the last event start back to 0/1
  legacy.clear();
  recordingLegacy = true;
  int16_t result = na_parseTAVBufferMode(data, size, 0);
  legacyRecord('R', {result});
  recordingLegacy = false;
  return std::move(legacy);
}

std::vector<Event> withoutStrays(const std::vector<Event>& events) {
  std::vector<Event> out;
  for (const Event& e : events)
    if (e.kind != 's') out.push_back(e);
  return out;
}

}  // namespace

extern "C" {

void na_segmInit(void) { legacyRecord('I', {}); }
void na_segmExit(void) { legacyRecord('X', {}); }
void na_seqInit(void) { legacyRecord('q', {}); }
void na_seqExit(void) { legacyRecord('Q', {}); }
void na_seqAppendNote(int16_t pc, int16_t oct, int16_t acc, int32_t durN, int32_t durD,
                      int16_t dots, int32_t durPosN, int32_t durPosD) {
  legacyRecord('n', {pc, oct, acc, durN, durD, dots, durPosN, durPosD});
}
void na_chordInit(int32_t durPosN, int32_t durPosD) { legacyRecord('c', {durPosN, durPosD}); }
void na_chordInitVoice(void) { legacyRecord('v', {}); }
void na_seqAppendChord(int16_t voices, int32_t durN, int32_t durD, int16_t dots, int32_t durPosN,
                       int32_t durPosD) {
  legacyRecord('C', {voices, durN, durD, dots, durPosN, durPosD});
}
void na_tagStart(const char* s, int32_t no, int32_t tagno, int32_t durPosN, int32_t durPosD) {
  legacyRecord('t', {no, tagno, durPosN, durPosD}, s);
}
void na_tagAdd(int32_t tagno, int16_t nargs) {
  if (!recordingLegacy) return;
  std::string list;
  for (int16_t n = 1; n > 0 && n <= nargs; ++n) listArgumentByGetters(n, list);
  // Beyond the arguments the getters answer neutrally; below 1 never with an unreadable string.
  if (nargs < 32767) {
    auto n = static_cast<int16_t>(nargs + 1);
    if (!(na_getTagArgType(n) == '-' && na_getTagArgName(n) == nullptr &&
          na_getTagArgUnit(n) == nullptr && na_getTagArgStr(n) == nullptr &&
          na_getTagArgInt(n) == 0 && na_getTagArgFloat(n) == 0.0))
      violation("a getter's answer beyond nargs");
  }
  for (int16_t n : {int16_t(0), int16_t(-1), int16_t(-32768)}) {
    (void)na_getTagArgType(n);
    (void)readable(na_getTagArgName(n));
    (void)readable(na_getTagArgUnit(n));
    (void)readable(na_getTagArgStr(n));
  }
  legacyRecord('a', {tagno, nargs}, std::move(list));
}
void na_tagEnd(int32_t tagno, int32_t durPosN, int32_t durPosD, int32_t beforeDurPosN,
               int32_t beforeDurPosD) {
  legacyRecord('e', {tagno, durPosN, durPosD, beforeDurPosN, beforeDurPosD});
}
int16_t na_parseError(int32_t lnr, int32_t cnr, const char* msg) {
  legacyRecord('E', {lnr, cnr}, msg);
  return 0;
}
void na_tagIntArg(int32_t) { violation("na_tagIntArg is never made"); }
void na_tagFloatArg(double) { violation("na_tagFloatArg is never made"); }
void na_tagStrArg(const char*) { violation("na_tagStrArg is never made"); }

}  // extern "C"

// --- The fuzzing entry points -----------------------------------------------------------------

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The existing interface writes stray bytes of argument lists to standard output.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > kLargestInput) return -1;  // not added to the corpus
  const std::string text(reinterpret_cast<const char*>(data), size);
  check::InputFacts facts = check::factsOf(check::textMode(text));

  std::vector<Event> all = parse(text, 0, facts);
  for (int16_t mode : {2, 11, 13, 5}) {
    char run[16];
    std::snprintf(run, sizeof run, "mode %d", mode);
    same(filtered(all, mode), parse(text, mode, facts), run);
  }

  // No handler at all: the same result, and nothing else happens.
  static tav_reader* bare = tav_reader_create();
  if (tav_parse_buffer(bare, text.data(), size, 0) != all.back().v[0]) {
    std::fprintf(stderr, "a reader without handlers gives another result\n");
    std::abort();
  }

  // The existing interface over its default reader: the same stream.
  same(withoutStrays(all), parseLegacy(text.data(), size), "existing interface");

  // The same bytes behind blanks, so that the reader's first block ends inside them: at the
  // offset chosen by the first byte. Only errors on the first line see the blanks.
  if (size > 0 && size + kBlock <= kLargestInput) {
    std::size_t at = data[0] % (size + 1);
    std::string padded(kBlock - at, ' ');
    padded += text;
    check::InputFacts paddedFacts = check::factsOf(check::textMode(padded));
    std::vector<Event> want = all;
    for (Event& e : want)
      if (e.kind == 'E' && e.v[0] == 1) e.v[1] += static_cast<int32_t>(kBlock - at);
    same(want, parse(padded, 0, paddedFacts), "behind blanks");
  }
  return 0;
}
