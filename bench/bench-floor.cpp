// bench-floor.cpp - the floor for the reader: reads a file in 8192-byte blocks and sums its bytes.
//
// Usage: tav-bench-floor FILE
// Prints bytes, seconds, MB/s and peak resident memory on one line, like the null client.
#include <cstdio>

#include "bench.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tav-bench-floor FILE\n");
    return 2;
  }
  const double t0 = benchNow();
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::fprintf(stderr, "tav-bench-floor: cannot open %s\n", argv[1]);
    return 2;
  }
  static unsigned char block[8192];
  unsigned long bytes = 0, sum = 0;
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0; bytes += n)
    for (std::size_t i = 0; i < n; ++i) sum += block[i];
  std::fclose(f);
  const double s = benchNow() - t0;

  std::printf("floor bytes=%lu seconds=%.4f MB/s=%.1f maxrss_kb=%ld sum=%lu\n", bytes, s,
              static_cast<double>(bytes) / s / 1e6, benchPeakRssKb(), sum);
  return 0;
}
