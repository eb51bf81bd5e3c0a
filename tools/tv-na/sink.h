// sink.h - outputs for the trace lines: a buffer of its own written to a file descriptor in
// large blocks, and a stdio stream written one line per call.
//
// Both have the members the formatters of trace.h are used with:
//   char* p = out.reserve(bound);     room for bound bytes at p
//   out.commit(trace::seqInit(p));    the line ends where the formatter stopped
#ifndef TAV_SINK_H
#define TAV_SINK_H

#include <cstddef>
#include <cstdio>

namespace trace {

// Lines collected in one buffer and written to a file descriptor when the buffer is nearly
// full, on flush() and on destruction. Nothing else may write to the descriptor meanwhile:
// bytes from elsewhere that must keep their place among the lines go through write().
//
// After every commit at least kRoom bytes are free, so a line whose bound is a constant
// up to kRoom is written without a check before it; the one check of the line is the
// commit's, which writes the block out when less than kRoom is left.
class Sink {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;  // the size of one write
  static constexpr std::size_t kRoom = 512;  // the longest line without strings: 334 bytes

  // Allocates the block; without memory for it the process ends with status 1.
  explicit Sink(int fd);
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

  // Room for n bytes at the returned position, valid until commit.
  char* reserve(std::size_t n) { return n <= kRoom ? cur_ : makeRoom(n); }
  // The bytes up to end belong to the output.
  void commit(char* end) {
    cur_ = end;
    if (end > mark_) flush();
  }

  // Appends n bytes.
  void write(const char* s, std::size_t n);

  // Writes what is held. False when this or an earlier write failed.
  bool flush();

  // Line mode, for a terminal: every commit and write goes out at once.
  void setLineMode(bool on);

  // The errno value of the first failed write, 0 when all succeeded.
  int error() const { return error_; }

 private:
  char* makeRoom(std::size_t n);
  void resize(std::size_t cap);
  void send(const char* s, std::size_t n);

  char* buf_ = nullptr;
  char* cur_ = nullptr;   // the end of what is held
  char* mark_ = nullptr;  // a commit beyond it writes out: kRoom before the end, or buf_
  std::size_t cap_ = 0;
  int fd_;
  int error_ = 0;
  bool lineMode_ = false;
};

// Lines written to a stdio stream, each with one fwrite as it is committed: they keep their
// place among whatever else is written to the stream. The stream's buffering is its own.
class StdioLines {
 public:
  explicit StdioLines(std::FILE* out) noexcept : out_(out) {}
  ~StdioLines();
  StdioLines(const StdioLines&) = delete;
  StdioLines& operator=(const StdioLines&) = delete;

  char* reserve(std::size_t n) {
    if (cap_ < n) grow(n);
    return line_;
  }
  void commit(char* end);

 private:
  void grow(std::size_t n);

  std::FILE* out_;
  char* line_ = nullptr;  // one line's room, grown to the longest line so far
  std::size_t cap_ = 0;
};

// Gives a stream that is not a terminal a large buffer: it is written in big blocks.
void bufferOutput(std::FILE* out);

}  // namespace trace

#endif  // TAV_SINK_H
