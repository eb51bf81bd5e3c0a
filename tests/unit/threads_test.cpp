// threads_test.cpp - readers on separate threads at the same time: each thread's streams are
// those of a run on one thread; and a parse stopped from another thread, while it reports
// events and while its read waits. Run under ThreadSanitizer by scripts/tsan.sh.
#include <gtest/gtest.h>

#include <tav/reader.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "recorder.h"

namespace {

struct Input {
  std::string name, bytes;
};

// The golden inputs and the examples, each a file of its own.
std::vector<Input> inputs() {
  namespace fs = std::filesystem;
  std::vector<Input> found;
  for (const char* dir : {TAV_SOURCE_DIR "/tests/golden", TAV_SOURCE_DIR "/examples"})
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".tav") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      found.push_back({entry.path().string(), s.str()});
    }
  return found;
}

}  // namespace

TEST(Threads, EightReadersAtOnceGiveTheStreamsOfOne) {
  const std::vector<Input> all = inputs();
  ASSERT_GT(all.size(), 50u);
  const int16_t modes[] = {0, 2, 11, 13};
  // The reference: every input in every mode, one after the other on this thread.
  std::map<std::pair<std::size_t, int16_t>, std::vector<std::string>> reference;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int16_t mode : modes) {
      rec::Recorder r;
      r.parse(all[i].bytes, mode);
      reference[{i, mode}] = r.events;
    }

  constexpr int kThreads = 8, kRounds = 3;
  std::vector<std::vector<std::string>> failures(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      tav::reader reader;  // one per thread, used for all its parses
      for (int round = 0; round < kRounds; ++round)
        for (std::size_t i = static_cast<std::size_t>(t); i < all.size() + kThreads; ++i) {
          std::size_t which = i % all.size();  // every thread reads every input, offset
          for (int16_t mode : modes) {
            rec::Recorder r;
            if (which % 2) {
              reader.parse_buffer(all[which].bytes, r, mode);
            } else {
              tav::reader fresh;
              fresh.parse_file(all[which].name.c_str(), r, mode);
            }
            if (r.events != reference.at({which, mode}))
              failures[static_cast<std::size_t>(t)].push_back(all[which].name + " mode " +
                                                              std::to_string(mode));
          }
        }
    });
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_TRUE(failures[static_cast<std::size_t>(t)].empty())
        << "thread " << t << ": " << failures[static_cast<std::size_t>(t)].front();
}

namespace {

// An input that goes on and on: "[" and then notes, a block at a time, up to a bound that a
// parse which is stopped never reaches.
struct Endless {
  static constexpr uint64_t kBound = uint64_t(1) << 30;
  uint64_t given = 0;
  static ptrdiff_t read(void* user, char* buffer, size_t size) {
    auto* e = static_cast<Endless*>(user);
    if (e->given >= kBound) return 0;
    size_t n = size & ~size_t(1);
    for (size_t i = 0; i < n; i += 2) std::memcpy(buffer + i, "c ", 2);
    if (e->given == 0) buffer[0] = '[';
    e->given += n;
    return static_cast<ptrdiff_t>(n);
  }
};

// Counts notes; once the parse has been stopped it counts what still comes.
struct Watch {
  std::atomic<long> notes{0};
  std::atomic<bool> stopped{false};
  std::atomic<long> after{0};
  static int note(void* user, const tav_note*) {
    auto* w = static_cast<Watch*>(user);
    if (w->stopped.load()) ++w->after;
    ++w->notes;
    return TAV_CONTINUE;
  }
};

}  // namespace

// Another thread stops a parse that is busy reporting notes: it ends with TAV_STOPPED soon
// after, and no handler is called once tav_reader_stop has returned. Several rounds, each
// with the stop at a different point.
TEST(Threads, StopFromAnotherThread) {
  for (long at : {1L, 1000L, 100000L}) {
    tav_reader* R = tav_reader_create();
    ASSERT_NE(R, nullptr);
    Watch w;
    tav_handlers h = TAV_HANDLERS_INIT;
    h.note = Watch::note;
    tav_reader_set_handlers(R, &h, &w);
    Endless input;
    tav_result result = TAV_OK;
    std::thread parse([&] { result = tav_parse_stream(R, Endless::read, &input, 0); });
    while (w.notes.load() < at) std::this_thread::yield();
    tav_reader_stop(R);
    w.stopped.store(true);
    parse.join();
    EXPECT_EQ(result, TAV_STOPPED) << at;
    EXPECT_LT(input.given, Endless::kBound) << at;
    // The note handler may have been running as the stop came: one call at most follows it.
    EXPECT_LE(w.after.load(), 1) << at;
    tav_reader_destroy(R);
  }
}

namespace {

// A read that waits until it is let go, as a pipe or socket does: the test stops the parse
// while the read waits, then lets it return more notes.
struct Waiting {
  std::mutex m;
  std::condition_variable cv;
  int reads = 0;
  bool waiting = false, release = false;
  static ptrdiff_t read(void* user, char* buffer, size_t size) {
    auto* w = static_cast<Waiting*>(user);
    std::unique_lock<std::mutex> lock(w->m);
    const char* text = ++w->reads == 1 ? "[c d " : "e f g ]";
    if (w->reads == 2) {
      w->waiting = true;
      w->cv.notify_all();
      w->cv.wait(lock, [w] { return w->release; });
    }
    size_t n = std::min(size, std::strlen(text));
    std::memcpy(buffer, text, n);
    return static_cast<ptrdiff_t>(n);
  }
};

}  // namespace

// A parse whose read waits is stopped when the read returns: what the read gave is not
// parsed, and no handler is called after it.
TEST(Threads, StopWhileTheReadWaits) {
  tav::reader reader;
  Waiting input;
  std::vector<std::string> events;
  std::atomic<bool> released{false};
  int late = 0;
  auto record = tav::overload{
      [&](const tav::note& n) {
        if (released.load()) ++late;
        events.push_back("note " + std::to_string(n.pitch_class));
      },
      [&](const tav::error&) { ++late; },
  };
  tav::result result = tav::result::ok;
  std::thread parse([&] {
    result = reader.parse_stream(
        [&](char* buffer, size_t size) { return Waiting::read(&input, buffer, size); }, record);
  });
  {
    std::unique_lock<std::mutex> lock(input.m);
    input.cv.wait(lock, [&] { return input.waiting; });
  }
  reader.stop();
  released.store(true);
  {
    std::lock_guard<std::mutex> lock(input.m);
    input.release = true;
  }
  input.cv.notify_all();
  parse.join();
  EXPECT_EQ(result, tav::result::stopped);
  // c is reported once d, the token after it, has been read; d would be once the token after
  // it had been.
  EXPECT_EQ(events, std::vector<std::string>({"note 0"}));
  EXPECT_EQ(late, 0);
  EXPECT_EQ(input.reads, 2);
}
