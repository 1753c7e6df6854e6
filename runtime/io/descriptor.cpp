/*
 * Wraps the system calls so that callers see neither interruptions nor a descriptor that is merely
 * not ready. readSome and writeAll go through persist, which retries and polls, and errors come
 * back as numbers. Descriptor::open sets non-blocking mode, so reads of its files depend on that
 * polling.
 */
#include "runtime/io/descriptor.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Runtime {

namespace {

// Repeats `call` until it moves some bytes or really fails.
template <class Call>
Transfer persist(int descriptor, short readiness, Patience patience, Call call) {
  for (;;) {
    if (const ssize_t bytes = call(); bytes >= 0) return {static_cast<std::size_t>(bytes), 0};
    // If poll itself fails, errno is now poll's, and the test below retries an EINTR with the full
    // patience again.
    if (errno == EAGAIN) {
      pollfd request{descriptor, readiness, 0};
      const int ready = poll(&request, 1, patience.count());
      if (ready == 0) return {0, ETIMEDOUT};
      if (ready > 0) continue;
    }
    if (errno != EINTR) return {0, errno};
  }
}

}  // namespace

Transfer readSome(int descriptor, std::span<char> buffer) {
  return persist(descriptor, POLLIN, forever,
                 [&] { return read(descriptor, buffer.data(), buffer.size()); });
}

Transfer writeAll(int descriptor, std::span<const char> bytes, Patience patience) {
  Transfer done;
  // After a partial write the rest follows: if 4 of 10 bytes were taken, the next call gets 6.
  while (done.bytes < bytes.size() && done.error == 0) {
    const auto rest = bytes.subspan(done.bytes);
    const Transfer step = persist(descriptor, POLLOUT, patience,
                                  [&] { return write(descriptor, rest.data(), rest.size()); });
    done = {done.bytes + step.bytes, step.error};
  }
  return done;
}

int Descriptor::open(const std::string& path, int flags) {
  constexpr mode_t readWriteForAll = 0666;
  close();
  while ((number_ = ::open(path.c_str(), flags | O_NOCTTY | O_NONBLOCK, readWriteForAll)) < 0) {
    if (errno != EINTR) return errno;
  }
  if (number_ > STDERR_FILENO) return 0;

  // Duplicates to the lowest free number from 3 up. On failure number_ becomes -1, which reads as
  // closed.
  const int moved = fcntl(number_, F_DUPFD, STDERR_FILENO + 1);
  close();
  number_ = moved;
  return isOpen() ? 0 : EMFILE;
}

void Descriptor::close() {
  if (isOpen()) ::close(std::exchange(number_, -1));
}

}  // namespace Runtime
