#include "runtime/process/signals.hpp"

#include <pthread.h>
#include <sys/select.h>
#include <unistd.h>

#include <atomic>

namespace Runtime {

namespace {

constinit std::atomic<bool> interruptSeen = false;
static_assert(std::atomic<bool>::is_always_lock_free, "it is set in a signal handler");

void setAction(int signal, void (*handler)(int), unsigned flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = static_cast<int>(flags);
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Returns the calling thread's mask as it was.
sigset_t maskInterrupt(int how) {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigset_t previous;
  pthread_sigmask(how, &interrupt, &previous);
  return previous;
}

}  // namespace

void surviveFailedWrites() {
  for (const int signal : {SIGPIPE, SIGXFSZ}) setAction(signal, [](int) {});
}

void catchInterrupt() {
  constexpr auto noteInterrupt = [](int) { interruptSeen = true; };
  setAction(SIGINT, noteInterrupt, SA_RESETHAND);
  maskInterrupt(SIG_UNBLOCK);
}

bool interrupted() { return interruptSeen; }

bool awaitInterrupt(std::optional<std::chrono::milliseconds> timeout) {
  const auto milliseconds = timeout ? timeout->count() : 0;
  const timespec limit{milliseconds / 1000, milliseconds % 1000 * 1'000'000};

  // Blocked from the test until the sleep begins, or it could come in between and wake nobody.
  const InterruptBlocked blocked;
  if (!interrupted()) {
    pselect(0, nullptr, nullptr, nullptr, timeout ? &limit : nullptr, &blocked.previousMask());
  }
  return interrupted();
}

void dieByInterrupt() {
  setAction(SIGINT, SIG_DFL);
  maskInterrupt(SIG_UNBLOCK);
  raise(SIGINT);
  _exit(128 + SIGINT);  // The first process of a container cannot be killed by its own signal.
}

InterruptBlocked::InterruptBlocked() : previous_(maskInterrupt(SIG_BLOCK)) {}

InterruptBlocked::~InterruptBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace Runtime
