// na_recorder.h - a client of the existing interface for its tests: the fifteen link-time
// callbacks, each recording one short line.
#ifndef TAV_TEST_NA_RECORDER_H
#define TAV_TEST_NA_RECORDER_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace narec {

// The callbacks of the last parse, in order, e.g. "note 0 1 0 1/4 0 @0/1" or
// "error 1 3 Unknown character". Tag arguments are listed inside the "tagAdd" line.
extern std::vector<std::string> events;

// Called from within na_seqInit, na_seqAppendNote and na_tagAdd when set: lets a test act from
// inside a callback.
extern std::function<void()> onSeqInit;
extern std::function<void()> onNote;
extern std::function<void(int32_t tagno, int16_t nargs)> onTagAdd;

void clear();
// Parses text from memory in the given mode through na_parseTAVBufferMode; events holds the
// stream afterwards.
int16_t parse(const std::string& text, int16_t mode = 0);
// Parses a file by name through the file entry point.
int16_t parseFile(const std::string& name, int16_t mode = 0);
// The events joined with newlines, for readable comparisons.
std::string joined();

}  // namespace narec

#endif  // TAV_TEST_NA_RECORDER_H
