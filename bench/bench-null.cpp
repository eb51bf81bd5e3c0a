// bench-null.cpp - the null client: parses one file, only counting events, and reports the speed.
//
// Usage: tav-bench-null FILE
// Prints one line: bytes, events (notes, chords and tags), callbacks, errors, seconds,
// MB/s, events/s and the peak resident memory of the process. Exits 1 unless the
// file parsed with result 0 and without any error report.
#include <cstdio>

#include "bench.h"
#include "tav/reader.h"

namespace {

struct Counts {
  long notes, chords, tags, callbacks, errors;
  long sink;  // what the arguments hold, so that reading them is not optimised away
};

Counts& counts(void* u) { return *static_cast<Counts*>(u); }
int event(void* u) { return ++counts(u).callbacks, TAV_CONTINUE; }

const tav_handlers kCounting = {
    sizeof(tav_handlers),
    event,
    event,
    event,
    event,
    [](void* u, const tav_note*) {
      ++counts(u).notes;
      return event(u);
    },
    [](void* u, tav_frac) { return event(u); },
    event,
    [](void* u, const tav_chord*) {
      ++counts(u).chords;
      return event(u);
    },
    [](void* u, const tav_tag*) {
      ++counts(u).tags;
      return event(u);
    },
    // Reads every argument the way a real client would.
    [](void* u, int32_t, const tav_arg* args, int16_t nargs) {
      Counts& c = counts(u);
      for (int16_t n = 0; n < nargs; ++n) {
        const tav_arg& a = args[n];
        c.sink += a.name[0];
        switch (a.type) {
          case TAV_ARG_INT: c.sink += a.int_value + a.unit[0]; break;
          case TAV_ARG_FLOAT: c.sink += static_cast<long>(a.float_value) + a.unit[0]; break;
          case TAV_ARG_STRING: c.sink += a.string_value[0]; break;
          default: break;
        }
      }
      return event(u);
    },
    [](void* u, const tav_tag_end*) { return event(u); },
    [](void* u, const tav_error* e) {
      Counts& c = counts(u);
      if (c.errors++ == 0)
        std::fprintf(stderr, "error: %s (line %ld, char %ld)\n", e->message,
                     static_cast<long>(e->line), static_cast<long>(e->character));
      return event(u);
    },
    nullptr,
};

// " KEY=V" for V >= 0 with the given number of decimals, by integer arithmetic: printf's
// conversion of reals would fault in some 250 KB of the C library's code, and the peak
// memory this program reports is meant to be the reader's.
void fixed(const char* key, double v, int decimals) {
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const auto n = static_cast<unsigned long long>(v * static_cast<double>(scale) + 0.5);
  std::printf(" %s=%llu", key, n / scale);
  if (decimals > 0) std::printf(".%0*llu", decimals, n % scale);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tav-bench-null FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f || std::fseek(f, 0, SEEK_END) != 0) {
    std::fprintf(stderr, "tav-bench-null: cannot read %s\n", argv[1]);
    return 2;
  }
  const double bytes = static_cast<double>(std::ftell(f));
  std::fclose(f);

  tav_reader* reader = tav_reader_create();
  Counts c{};
  tav_reader_set_handlers(reader, &kCounting, &c);
  const double t0 = benchNow();
  const int result = tav_parse_file(reader, argv[1], TAV_MODE_ALL);
  const double s = benchNow() - t0;
  tav_reader_destroy(reader);

  const long events = c.notes + c.chords + c.tags;
  std::printf("null");
  fixed("bytes", bytes, 0);
  std::printf(" events=%ld callbacks=%ld errors=%ld result=%d", events, c.callbacks, c.errors,
              result);
  fixed("seconds", s, 4);
  fixed("MB/s", bytes / s / 1e6, 1);
  fixed("events/s", static_cast<double>(events) / s, 0);
  fixed("bytes/event", events ? bytes / static_cast<double>(events) : 0.0, 2);
  std::printf(" maxrss_kb=%ld sink=%ld\n", benchPeakRssKb(), c.sink % 10);
  return result == 0 && c.errors == 0 ? 0 : 1;
}
