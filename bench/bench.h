// bench.h - the clock and the peak-memory reading shared by the benchmark programs.
#ifndef TAV_BENCH_H
#define TAV_BENCH_H

#include <sys/resource.h>
#include <time.h>

// Seconds on the monotonic clock. Plain POSIX, so that the programs that need nothing
// else do not load the C++ runtime, whose start-up pages would count in their memory.
inline double benchNow() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Peak resident memory of this process so far, in KB.
inline long benchPeakRssKb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_maxrss;
}

#endif  // TAV_BENCH_H
