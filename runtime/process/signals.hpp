// Signals. Quit and terminal-stop keep their default actions: the program leaves the terminal's
// modes alone, so it has nothing to put right before it dies or stops.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace Runtime {

// Makes a write to a pipe without a reader, or beyond the limit on file size, fail with an error
// number where it would have killed the process.
void surviveFailedWrites();

// From now on the first interrupt is only noted; a second kills the process.
void catchInterrupt();

bool interrupted();

// Sleeps until the interrupt, or at most for `timeout`, and returns interrupted(). For the one
// thread that does not block the signal.
bool awaitInterrupt(std::optional<std::chrono::milliseconds> timeout);

// Ends the process as if the interrupt had never been caught.
[[noreturn]] void dieByInterrupt();

// Holds the interrupt back from the calling thread for as long as it lives.
class InterruptBlocked {
 public:
  InterruptBlocked();
  InterruptBlocked(const InterruptBlocked&) = delete;
  InterruptBlocked& operator=(const InterruptBlocked&) = delete;
  ~InterruptBlocked();

  const sigset_t& previousMask() const { return previous_; }

 private:
  sigset_t previous_;
};

}  // namespace Runtime
