// threads_test.cpp - readers on separate threads at the same time: each thread's streams are
// those of a run on one thread. Run under ThreadSanitizer by scripts/tsan.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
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
