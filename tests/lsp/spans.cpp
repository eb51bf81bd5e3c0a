// tests/lsp/spans.cpp - the reader's spans of a file's notes, tags (start and end) and
// sequences, one JSON object a line ({"event":"note","offset":4,"length":3}), for the test of
// the TextMate grammar: its tokens must stand where these spans say. The file is parsed from
// memory, as the language server parses its documents.
#include <tav/reader.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Out {
  tav_reader* reader;
};

int put(void* u, const char* event) {
  tav_span s = tav_reader_span(static_cast<Out*>(u)->reader);
  std::printf("{\"event\":\"%s\",\"offset\":%lld,\"length\":%lld}\n", event,
              static_cast<long long>(s.offset), static_cast<long long>(s.length));
  return TAV_CONTINUE;
}
int note(void* u, const tav_note*) { return put(u, "note"); }
int tag_start(void* u, const tav_tag*) { return put(u, "tag_start"); }
int tag_end(void* u, const tav_tag_end*) { return put(u, "tag_end"); }
int sequence_end(void* u) { return put(u, "sequence"); }
int error(void* u, const tav_error*) { return put(u, "error"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tav-lsp-spans FILE\n");
    return 2;
  }
  tav_handlers h = TAV_HANDLERS_INIT;
  h.note = note;
  h.tag_start = tag_start;
  h.tag_end = tag_end;
  h.sequence_end = sequence_end;
  h.error = error;
  Out out{tav_reader_create()};
  if (!out.reader) return 1;
  tav_reader_set_handlers(out.reader, &h, &out);
  // The whole file in memory, as the language server hands documents to the reader.
  std::ifstream f(argv[1], std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "tav-lsp-spans: cannot open %s\n", argv[1]);
    tav_reader_destroy(out.reader);
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  tav_parse_buffer(out.reader, bytes.data(), bytes.size(), TAV_MODE_ALL);
  tav_reader_destroy(out.reader);
  return 0;
}
