// File descriptors, and system calls on them that outlast signals and non-blocking mode.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <string>

namespace Runtime {

// How far a read or a write came, and the error number that stopped it, or 0.
struct Transfer {
  std::size_t bytes = 0;
  int error = 0;
};

using Patience = std::chrono::duration<int, std::milli>;
inline constexpr Patience forever(-1);

// Waits for at least one byte, or for the end of the file.
Transfer readSome(int descriptor, std::span<char> buffer);

// Fails with ETIMEDOUT if a non-blocking descriptor takes nothing for as long as `patience`.
Transfer writeAll(int descriptor, std::span<const char> bytes, Patience patience = forever);

// Owns an open file.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  // Returns the error number, or 0. Never waits for the other end of a named pipe, and never takes
  // the number of a closed standard stream, whose output would then land in this file.
  [[nodiscard]] int open(const std::string& path, int flags);
  void close();

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_ = -1;
};

}  // namespace Runtime
