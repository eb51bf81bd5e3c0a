// alloc_test.cpp - allocation failure: a reader whose k-th allocation fails, for every k until a
// parse needs no failing one, gives either the complete stream or the out-of-memory outcome
// (the stream so far, then the error report), never anything else, and leaks nothing.
#include <gtest/gtest.h>

#include <tav/reader.hpp>

#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "recorder.h"

namespace {

// An allocator that fails its k-th allocation (counting malloc and realloc that grows, from 1;
// 0: none fails) and counts the blocks it has handed out and not yet taken back.
struct Failing {
  long failAt = 0;
  long calls = 0;
  long live = 0;
  bool failed = false;

  bool fails() {
    ++calls;
    if (calls == failAt) {
      failed = true;
      return true;
    }
    return false;
  }
  static void* malloc(void* c, size_t n) {
    auto* f = static_cast<Failing*>(c);
    if (f->fails()) return nullptr;
    void* p = std::malloc(n);
    if (p) ++f->live;
    return p;
  }
  static void* realloc(void* c, void* p, size_t n) {
    auto* f = static_cast<Failing*>(c);
    if (f->fails()) return nullptr;
    void* q = std::realloc(p, n);
    if (q && !p) ++f->live;
    return q;
  }
  static void free(void* c, void* p) {
    if (p) --static_cast<Failing*>(c)->live;
    std::free(p);
  }
  tav_allocator allocator() { return tav_allocator{malloc, realloc, free, this}; }
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Figures {
  long points = 0, complete = 0, outOfMemory = 0;
};

// Parses text in mode with the k-th allocation failing, for k = 1, 2, ... until a parse no longer
// reaches the failing allocation; checks each outcome against the parse with enough memory.
Figures everyFailure(const std::string& what, const std::string& text, int16_t mode) {
  rec::Recorder full;
  tav::result expected = full.parse(text, mode);
  Figures f;
  for (long k = 1;; ++k) {
    Failing heap;
    heap.failAt = k;
    rec::Recorder r;
    tav::result result;
    try {
      tav::reader reader(heap.allocator());
      result = reader.parse_buffer(text, r, mode);
    } catch (const std::bad_alloc&) {  // the reader's own block
      EXPECT_EQ(k, 1) << what;
      EXPECT_EQ(heap.live, 0) << what;
      continue;
    }
    EXPECT_EQ(heap.live, 0) << what << ": blocks left after allocation " << k << " failed";
    if (!heap.failed) {  // no allocation left to fail: the last point was found
      EXPECT_EQ(result, expected) << what;
      EXPECT_EQ(r.events, full.events) << what;
      f.points = k - 1;
      return f;
    }
    if (result == tav::result::out_of_memory) {
      ++f.outOfMemory;
      // What came before the failure is the beginning of the stream; then the report.
      if (r.errors.empty()) {
        ADD_FAILURE() << what << ", allocation " << k << ": out of memory without a report";
        continue;
      }
      EXPECT_EQ(r.errors.back().code, tav::error_code::out_of_memory) << what << ", " << k;
      EXPECT_EQ(r.errors.back().message.rfind("out of dynamic memory in ", 0), 0u) << what;
      std::vector<std::string> before(r.events.begin(), r.events.end() - 1);
      if (before.size() > full.events.size()) {
        ADD_FAILURE() << what << ", allocation " << k << ": more events than the whole stream";
        continue;
      }
      EXPECT_EQ(before,
                std::vector<std::string>(full.events.begin(), full.events.begin() + before.size()))
          << what << ", allocation " << k;
    } else {
      ++f.complete;  // a failure the reader could do without: the whole stream, unchanged
      EXPECT_EQ(result, expected) << what << ", allocation " << k;
      EXPECT_EQ(r.events, full.events) << what << ", allocation " << k;
    }
  }
}

}  // namespace

TEST(AllocationFailure, EveryAllocationOfRichFiles) {
  std::string args;
  for (int i = 0; i < 40; ++i)
    args += (i ? "," : "") + std::string("a") + std::to_string(i) + "=" + std::to_string(i) + "mm";
  struct Case {
    const char* what;
    std::string text;
    int16_t mode;
  } cases[] = {
      {"the example", slurp(TAV_SOURCE_DIR "/examples/intro.tav"), 0},
      {"the example in mode 2", slurp(TAV_SOURCE_DIR "/examples/intro.tav"), 2},
      {"many arguments, long strings, nested ranges",
       "[\\t<" + args + ",\"" + std::string(200, 's') + "\">( \\a( \\b<x=\"" +
           std::string(50, 'q') + "\">( c d ) e ) ) \\" + std::string(60, 'n') + " f]",
       0},
  };
  for (const Case& c : cases) {
    Figures f = everyFailure(c.what, c.text, c.mode);
    EXPECT_GT(f.points, 3) << c.what;
    EXPECT_GT(f.outOfMemory, 0) << c.what;
    std::printf("%s: %ld allocation points, %ld out of memory, %ld complete\n", c.what, f.points,
                f.outOfMemory, f.complete);
  }
}
