// output.h - the output formats of tav-dump and the handler table that writes each.
#ifndef TAV_DUMP_OUTPUT_H
#define TAV_DUMP_OUTPUT_H

#include <tav/reader.h>

namespace dump {

enum class Format {
  trace,  // the lines of tv-na, byte for byte
  jsonl,  // one JSON object per event (jsonl.h)
};

// What a parse told the tool besides its output; the handlers fill it in through their user
// pointer.
struct Outcome {
  int openError = 0;              // errno when the file could not be opened
  int readError = 0;              // errno of a read error
  const char* fatal = nullptr;    // the message of a condition that ended the parse early
};

// The handlers that write one format to standard output; their user pointer is an Outcome.
const tav_handlers& handlersFor(Format f);

// Sets standard output up for the format's handlers, before the first parse.
void startOutput(Format f);
// Writes out what the handlers hold; false, with errno set, when the output failed.
bool finishOutput(Format f);

}  // namespace dump

#endif  // TAV_DUMP_OUTPUT_H
