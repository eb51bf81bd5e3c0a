// recorder.h - a client for the unit tests: records every callback as one short line.
#ifndef TAV_TEST_RECORDER_H
#define TAV_TEST_RECORDER_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rec {

// The callbacks of the last parse, in order, e.g. "note 0 1 0 1/4 0 @0/1" or
// "error 1 3 Unknown character". Tag arguments are listed inside the "tagAdd" line.
extern std::vector<std::string> events;

// Called from within na_seqInit when set: lets a test act from inside a callback.
extern std::function<void()> onSeqInit;

void clear();
// Parses text from memory in the given mode; events holds the stream afterwards.
int16_t parse(const std::string& text, int16_t mode = 0);
// Parses a file by name through the file entry point.
int16_t parseFile(const std::string& name, int16_t mode = 0);
// The events joined with newlines, for readable comparisons.
std::string joined();

}  // namespace rec

#endif  // TAV_TEST_RECORDER_H
