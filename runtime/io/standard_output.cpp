#include "runtime/io/standard_output.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <mutex>
#include <string>

#include "runtime/io/descriptor.hpp"
#include "runtime/io/io_failure.hpp"
#include "runtime/log/event_log.hpp"

namespace Runtime::StandardOutput {

namespace {

// Reports failures by error number and allocates nothing while it holds its lock: an allocation can
// end the run, and the end of the run needs that lock.
class Buffer {
 public:
  int add(std::string_view text) {
    const std::lock_guard lock(mutex_);
    for (const char byte : text) {
      assert(size_ < bytes_.size());
      bytes_[size_++] = byte;
      if (size_ == bytes_.size() || (byte == '\n' && lineMode_)) {
        if (const int error = commitLocked()) return error;
      }
    }
    return 0;
  }

  int commit() {
    const std::lock_guard lock(mutex_);
    return commitLocked();
  }

 private:
  int commitLocked() {
    if (size_ == 0) return 0;
    const EventLog::Waiting waiting;
    const auto [written, error] = writeAll(STDOUT_FILENO, {bytes_.data(), size_});
    if (written > 0) std::copy(bytes_.data() + written, bytes_.data() + size_, bytes_.data());
    size_ -= written;
    return error;
  }

  std::mutex mutex_;
  const bool lineMode_ = isatty(STDOUT_FILENO) != 0;
  std::array<char, 8192> bytes_{};
  std::size_t size_ = 0;
};

Buffer buffer;

// Outside the lock, or a busy writer could keep close() waiting for it.
constinit std::atomic<bool> closed = false;

void raiseIfFailed(int error) {
  if (error == 0) return;
  const std::string stream(name);
  throw IoFailure(
      withSystemError(error, {.handle = stream, .operation = "commitBuffer", .path = stream}));
}

}  // namespace

void write(std::string_view text) {
  if (!closed) raiseIfFailed(buffer.add(text));
}

void flush() { raiseIfFailed(buffer.commit()); }

void close() noexcept {
  closed = true;
  buffer.commit();
}

}  // namespace Runtime::StandardOutput
