// oom_programs_test.cpp - tv-na and tav-dump when an allocation fails: with a preloaded
// allocator whose k-th call fails, for every k of a run on the example, each program prints
// the whole trace, or ends with status 1 and an out-of-memory message after a beginning of
// the trace, or (when opening the file is what failed) reports that; it never aborts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs program on the example with the k-th allocation failing (k = 0: none), counting the
// allocations into count when it is given.
Outcome run(const char* program, const char* name, long k, const std::string& count = "") {
  std::string out = std::string(TAV_TEST_TMP) + "/oom-" + name + ".out", err = out + ".err";
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(o, 1);
    dup2(e, 2);
    setenv("LD_PRELOAD", FAILMALLOC_PATH, 1);
    if (k) setenv("TAV_FAIL_ALLOC", std::to_string(k).c_str(), 1);
    if (!count.empty()) setenv("TAV_COUNT_ALLOC", count.c_str(), 1);
    execl(program, program, TAV_SOURCE_DIR "/examples/intro.tav", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Outcome r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

void everyFailure(const char* program, const char* name) {
  std::string countPath = std::string(TAV_TEST_TMP) + "/oom-" + name + ".count";
  Outcome full = run(program, name, 0, countPath);
  ASSERT_EQ(full.status, 0) << name;
  long calls = std::strtol(slurp(countPath).c_str(), nullptr, 10);
  ASSERT_GT(calls, 0) << name << ": the preloaded allocator was not used";
  long whole = 0, ended = 0, unopened = 0;
  for (long k = 1; k <= calls; ++k) {
    Outcome r = run(program, name, k);
    const std::string at = std::string(name) + ", allocation " + std::to_string(k);
    if (r.status == 0 && r.out == full.out && r.err.empty()) {
      ++whole;
    } else if (r.status == 1 && startsWith(full.out, r.out) &&
               (startsWith(r.err, "out of dynamic memory") ||
                startsWith(r.err, "tav-dump: out of memory"))) {
      ++ended;
    } else if (r.out == "\nERROR: Could not open file (line 1, char 0)\n" &&
               (r.status == 0 || r.err.find("Cannot allocate memory") != std::string::npos)) {
      ++unopened;  // the C library could not allocate what opening the file needs
    } else {
      ADD_FAILURE() << at << ": status " << r.status << ", error stream '" << r.err << "', output "
                    << r.out.size() << " of " << full.out.size() << " bytes";
    }
  }
  std::printf("%s: %ld allocations, %ld whole traces, %ld ended for memory, %ld unopened\n", name,
              calls, whole, ended, unopened);
  EXPECT_GT(ended, 0) << name;
}

}  // namespace

TEST(ProgramsOutOfMemory, EveryAllocationOfTvNa) { everyFailure(TV_NA_PATH, "tv-na"); }
TEST(ProgramsOutOfMemory, EveryAllocationOfTavDump) { everyFailure(TAV_DUMP_PATH, "tav-dump"); }
