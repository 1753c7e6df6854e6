/*
 * Ends the process, with an exit status or by the interrupt. Each way out first claims the
 * shutdown, so that one thread alone closes the outputs; the claim is never given back, and other
 * claimants sleep until the process ends.
 */
#include "runtime/process/shutdown.hpp"

#include <unistd.h>

#include <atomic>

#include "runtime/io/standard_error.hpp"
#include "runtime/io/standard_output.hpp"
#include "runtime/log/event_log.hpp"
#include "runtime/process/signals.hpp"

namespace Runtime {

namespace {

constinit std::atomic<bool> claimed = false;
constinit thread_local bool claimedByThisThread = false;

void shutDown() {
  claimShutdown();
  StandardOutput::close();
  EventLog::close();
}

}  // namespace

bool claimShutdown() noexcept {
  // A thread that already holds the claim must not wait for itself.
  if (claimedByThisThread) return false;
  while (claimed.exchange(true)) pause();
  claimedByThisThread = true;
  return true;
}

void exitWith(int status) noexcept {
  shutDown();
  if (interrupted()) dieByInterrupt();
  _exit(status);
}

void exitByInterrupt() noexcept {
  shutDown();
  dieByInterrupt();
}

void exitOutOfMemory() noexcept {
  claimShutdown();
  StandardError::report({"out of memory"});
  EventLog::close();
  _exit(ExitStatus::heapExhausted);
}

}  // namespace Runtime
