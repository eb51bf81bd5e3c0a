// dump_memory_test.cpp - tav-dump on unbounded input: standard input and huge runs of stray
// argument-list bytes are written as they are read, so its memory does not grow with the input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// GCC says it builds with AddressSanitizer by a macro, Clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAV_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TAV_TEST_ASAN)
constexpr long kSlackKb = 4096;  // the sanitizer's own bookkeeping moves a little
#else
constexpr long kSlackKb = 1024;
#endif

struct DumpRun {
  int status = -1;
  long peakKb = 0;
};

// Runs tav-dump with args under peak_rss, its standard input fed with head, mb megabytes of
// body and tail through a pipe, its output thrown away.
DumpRun dumpPiped(const char* format, const std::string& head, const std::string& body,
                  const std::string& tail, int mb) {
  std::string peakPath = std::string(TAV_TEST_TMP) + "/dump-memory.peak";
  int in[2];
  if (pipe(in) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[1]);
    int out = open("/dev/null", O_WRONLY);
    dup2(out, 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string opts = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
                       "quarantine_size_mb=1:detect_leaks=0";
    setenv("ASAN_OPTIONS", opts.c_str(), 1);
    execl(PEAK_RSS_PATH, PEAK_RSS_PATH, peakPath.c_str(), TAV_DUMP_PATH, "--format", format, "-",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  std::signal(SIGPIPE, SIG_IGN);
  auto put = [&](const std::string& s) {
    for (std::size_t done = 0; done < s.size();) {
      ssize_t n = write(in[1], s.data() + done, s.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  };
  std::string chunk;
  while (chunk.size() < (1 << 20)) chunk += body;
  bool fed = put(head);
  for (int i = 0; fed && i < mb; ++i) fed = put(chunk);
  if (fed) put(tail);
  close(in[1]);
  DumpRun r;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream peak(peakPath);
  peak >> r.peakKb;
  return r;
}

}  // namespace

TEST(DumpMemory, FlatOnUnboundedInput) {
  struct Case {
    const char* what;
    const char* format;
    std::string head, body, tail;
  } cases[] = {
      {"notes on standard input", "trace", "[\n", "c d e f g a h b\n", "]\n"},
      {"notes as JSON lines", "jsonl", "[\n", "c d/8 \\t<1,x=2.5mm>( e ) f\n", "]\n"},
      {"one run of stray bytes", "jsonl", "[\\t<", ";", ">]\n"},
      {"stray bytes in the trace", "trace", "[\\t<", ";.;", ">]\n"},
  };
  for (const Case& c : cases) {
    DumpRun small = dumpPiped(c.format, c.head, c.body, c.tail, 4);
    DumpRun large = dumpPiped(c.format, c.head, c.body, c.tail, 32);
    EXPECT_EQ(small.status, 0) << c.what;
    EXPECT_EQ(large.status, 0) << c.what;
    EXPECT_GT(small.peakKb, 0) << c.what;
    EXPECT_LE(large.peakKb, small.peakKb + kSlackKb)
        << c.what << ": " << small.peakKb << " kB for 4 MB, " << large.peakKb << " kB for 32 MB";
  }
}
