/*
 * Runs body_ on a POSIX thread that is given `this`, so the object must stay at its address until
 * the destructor has joined the thread.
 */
#include "runtime/tasks/thread.hpp"

#include <system_error>
#include <utility>

#include "runtime/memory/recycler.hpp"
#include "runtime/process/signals.hpp"

namespace Runtime {

Thread::Thread(std::size_t stackSize, std::function<void()> body) : body_(std::move(body)) {
  // A new thread starts with its creator's signal mask. The creator gets its own back on leaving
  // the constructor.
  const InterruptBlocked inheritedByTheThread;
  pthread_attr_t attributes;
  int error = pthread_attr_init(&attributes);
  if (error == 0) {
    error = pthread_attr_setstacksize(&attributes, stackSize);
    if (error == 0) error = pthread_create(&handle_, &attributes, run, this);
    pthread_attr_destroy(&attributes);
  }
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot create a thread");
}

Thread::~Thread() { pthread_join(handle_, nullptr); }

void* Thread::run(void* thread) {
  static_cast<Thread*>(thread)->body_();
  Recycler::clear();
  return nullptr;
}

}  // namespace Runtime
