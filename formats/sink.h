// sink.h - the one output of the trace lines and the JSON lines: a buffer that the writers
// reserve room in and commit to, handed on in large blocks to a file descriptor, a stdio
// stream or memory.
//
// Every writer of this library writes through these two members:
//   char* p = out.reserve(bound);     room for bound bytes at p
//   out.commit(trace::seqInit(p));    the line ends where the formatter stopped
#ifndef TAV_FORMATS_SINK_H
#define TAV_FORMATS_SINK_H

#include <cstddef>
#include <cstdio>

namespace trace {

// Lines collected in one buffer and handed on when the buffer is nearly full, on flush() and
// on destruction. Nothing else may write to the destination meanwhile: bytes from elsewhere
// that must keep their place among the lines go through write().
//
// After every commit at least kRoom bytes are free, so a line whose bound is a constant
// up to kRoom is written without a check before it; the one check of the line is the
// commit's, which hands the block on when less than kRoom is left.
//
// A destination that fails is not given anything more: the bytes after it are dropped, and
// error() tells the errno value of the failure (ENOMEM for memory that could not grow).
class Sink {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;  // the size of one write
  static constexpr std::size_t kRoom = 512;  // the longest line without strings: 334 bytes

  // Takes n bytes; false, with errno set, when it could not.
  using Deliver = bool (*)(void* to, const char* bytes, std::size_t n);

  // Allocates the block; without memory for it the process ends with status 1.
  explicit Sink(int fd);            // written to a file descriptor
  Sink(Deliver deliver, void* to);  // handed to deliver(to, ...)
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

  // Hands on what is held. False when this or an earlier delivery failed.
  bool flush();

  // Line mode, for a terminal: every commit and write goes out at once.
  void setLineMode(bool on);

  // The errno value of the first failed delivery, 0 when all succeeded.
  int error() const { return error_; }

 private:
  char* makeRoom(std::size_t n);
  void resize(std::size_t cap);
  void send(const char* s, std::size_t n);

  char* buf_ = nullptr;
  char* cur_ = nullptr;   // the end of what is held
  char* mark_ = nullptr;  // a commit beyond it hands on: kRoom before the end, or buf_
  std::size_t cap_ = 0;
  Deliver deliver_;
  void* to_;
  int error_ = 0;
  bool lineMode_ = false;
};

// A destination of a Sink: a stdio stream (to is the FILE*), one fwrite per delivery, so
// that in line mode every line keeps its place among whatever else the stream is given.
bool toStream(void* stream, const char* bytes, std::size_t n);

// A destination of a Sink: bytes kept in memory, grown by doubling. When memory cannot grow,
// what was given until then stays and append reports ENOMEM.
class Memory {
 public:
  Memory() = default;
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;
  ~Memory();

  // The Deliver function of a Sink whose to is a Memory.
  static bool append(void* memory, const char* bytes, std::size_t n);
  bool append(const char* bytes, std::size_t n);

  const char* data() const { return buf_; }
  std::size_t size() const { return len_; }
  void clear() { len_ = 0; }
  // Gives the memory back.
  void release();

 private:
  char* buf_ = nullptr;
  std::size_t len_ = 0, cap_ = 0;
};

// Gives a stream that is not a terminal a large buffer: it is written in big blocks.
void bufferOutput(std::FILE* out);

}  // namespace trace

#endif  // TAV_FORMATS_SINK_H
