// tools/tav-lsp/rpc.h - JSON-RPC messages framed as the Language Server Protocol frames them
// ("Content-Length: N", a blank line, N bytes of JSON) over file descriptors.
#ifndef TAV_LSP_RPC_H
#define TAV_LSP_RPC_H

#include <cstddef>
#include <string>

namespace tav::lsp {

// A message's body larger than this is skipped rather than held: no editor sends one, and a
// broken header must not make the server allocate what it says.
constexpr std::size_t kMaxMessage = std::size_t{1} << 30;

enum class ReadStatus { message, end, skipped };

// Reads one message's body from fd; `end` at the end of the input or after a broken header.
ReadStatus read_message(int fd, std::string& body);

// Writes one message with its header; false when the output is gone.
bool write_message(int fd, const std::string& body);

}  // namespace tav::lsp

#endif  // TAV_LSP_RPC_H
