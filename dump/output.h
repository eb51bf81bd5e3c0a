// output.h - the output format that tav-dump's callbacks write.
#ifndef TAV_DUMP_OUTPUT_H
#define TAV_DUMP_OUTPUT_H

namespace dump {

enum class Format {
  trace,  // the lines of tv-na, byte for byte
  jsonl,  // one JSON object per callback (jsonl.h)
};

// The format of the parse that runs.
extern Format format;

}  // namespace dump

#endif  // TAV_DUMP_OUTPUT_H
