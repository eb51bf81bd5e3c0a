// bench-rss.cpp - runs a command and reports its wall time and peak resident memory.
//
// Usage: tav-bench-rss COMMAND [ARG...]
// The command keeps this program's standard streams; the report goes to standard error
// as one line "rss seconds=S maxrss_kb=K status=N". The peak is the child's own
// ru_maxrss, which also covers the few pages of this program copied by the fork.
//
// The command runs with address-space randomisation off, where the system allows it: with
// it, where the stack, the heap and the libraries land moves the peak by up to 0.2 MB from
// one run to the next; without it, the same command gives the same peak every time.
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tav-bench-rss COMMAND [ARG...]\n");
    return 2;
  }
  const double t0 = benchNow();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("tav-bench-rss: fork");
    return 2;
  }
  if (pid == 0) {
    const int current = personality(0xffffffff);
    if (current != -1) personality(static_cast<unsigned long>(current) | ADDR_NO_RANDOMIZE);
    execvp(argv[1], argv + 1);
    std::perror("tav-bench-rss: exec");
    _exit(127);
  }
  int status = 0;
  rusage ru{};
  if (wait4(pid, &status, 0, &ru) < 0) {
    std::perror("tav-bench-rss: wait");
    return 2;
  }
  const double s = benchNow() - t0;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::fprintf(stderr, "rss seconds=%.4f maxrss_kb=%ld status=%d\n", s, ru.ru_maxrss, code);
  return code;
}
