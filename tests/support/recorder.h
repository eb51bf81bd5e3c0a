// recorder.h - a client for the unit tests: records every event of a parse as one short line.
#ifndef TAV_TEST_RECORDER_H
#define TAV_TEST_RECORDER_H

#include <tav/reader.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rec {

// Records the events of the parses it runs, in order, e.g. "note 0 1 0 1/4 0 @0/1" or
// "error 1 3 Unknown character". Tag arguments are listed inside the "tagAdd" line; stray
// bytes of argument lists are kept apart, in strays.
struct Recorder {
  std::vector<std::string> events;
  std::vector<tav::error> errors;  // every error with its details (message views are static)
  std::string strays;
  std::function<void()> onSeqInit;  // called from within the sequence_begin handler when set

  // The handler methods, one per event.
  void operator()(const tav::segment_begin&);
  void operator()(const tav::segment_end&);
  void operator()(const tav::sequence_begin&);
  void operator()(const tav::sequence_end&);
  void operator()(const tav::note& n);
  void operator()(const tav::chord_begin& c);
  void operator()(const tav::chord_voice&);
  void operator()(const tav::chord_end& c);
  void operator()(const tav::tag_start& t);
  void operator()(const tav::tag_add& t);
  void operator()(const tav::tag_end& t);
  void operator()(const tav::error& e);
  void operator()(const tav::stray& s);

  void clear();
  // Parses text from memory, or a file by name, in the given mode with a fresh reader.
  tav::result parse(const std::string& text, int16_t mode = 0);
  tav::result parseFile(const std::string& name, int16_t mode = 0);
  // The events joined with newlines, for readable comparisons.
  std::string joined() const;
};

// One recorder for the tests that need only one.
extern Recorder shared;
extern std::vector<std::string>& events;
extern std::function<void()>& onSeqInit;

inline void clear() { shared.clear(); }
inline int16_t parse(const std::string& text, int16_t mode = 0) {
  return static_cast<int16_t>(shared.parse(text, mode));
}
inline int16_t parseFile(const std::string& name, int16_t mode = 0) {
  return static_cast<int16_t>(shared.parseFile(name, mode));
}
inline std::string joined() { return shared.joined(); }

}  // namespace rec

#endif  // TAV_TEST_RECORDER_H
