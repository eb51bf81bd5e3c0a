// output.h - the output formats of tav-dump and the handler table that writes each.
#ifndef TAV_DUMP_OUTPUT_H
#define TAV_DUMP_OUTPUT_H

#include <tav/reader.h>

#include "jsonl.h"
#include "sink.h"
#include "trace.h"

namespace dump {

enum class Format {
  trace,  // the lines of tv-na, byte for byte
  jsonl,  // one JSON object per event (jsonl.h)
};

// What a parse told the tool besides its output; the handlers fill it in.
struct Outcome {
  int openError = 0;            // errno when the file could not be opened
  int readError = 0;            // errno of a read error
  const char* fatal = nullptr;  // the message of a condition that ended the parse early
};

// Standard output in one format, for every file of a run. Nothing else writes to standard
// output meanwhile.
class Output {
 public:
  explicit Output(Format f);

  // The handlers that write the format; their user pointer is this object.
  const tav_handlers& handlers() const;

  // Around the events of one file; begin clears the outcome.
  void begin(const char* name);
  void end(const char* name, int result);
  const Outcome& outcome() const { return outcome_; }

  // Writes out what is held; false, with errno set, when the output failed.
  bool finish();

  // For the handlers.
  Outcome outcome_;
  trace::Sink lines;
  trace::Recent recent;  // what the last trace lines wrote, for the next ones to copy
  jsonl::Writer json{lines};
  const Format format;
};

}  // namespace dump

#endif  // TAV_DUMP_OUTPUT_H
