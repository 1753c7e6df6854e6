// The part of a task that the scheduler deals with, whatever the type of its value.
#pragma once

#include <atomic>
#include <exception>

#include "runtime/memory/reference_count.hpp"

namespace Runtime {

// Thrown through a computation to take its thread off it. The task becomes pending again.
struct Recall {};

// Shared by a task's handle and its place in a queue. A thread claims it before it starts on it, so
// only one works on it at a time.
class TaskRecord {
 public:
  virtual ~TaskRecord() = default;

  // Computes the value, unless that is done, under way or no longer wanted: then false. A failure
  // is kept for the reader; only a Recall comes out.
  bool tryCompute();

  // Returns when the value is there, computing it or waiting as need be; or raises its failure.
  void await();

  bool isClaimed() const { return state_ == State::claimed; }

  // The handle goes: nobody will read the value, so nobody need start on it.
  void abandon() noexcept;

  void retain() { holders_.retain(); }
  void release() {
    if (holders_.release()) delete this;
  }

 private:
  enum class State { pending, claimed, finished };

  virtual void compute() = 0;
  // Lets go of the computation and the value, since the record may stay in a queue for long.
  virtual void clear() = 0;
  bool claim();
  void giveUpClaim(State next);

  ReferenceCount holders_;
  std::atomic<State> state_ = State::pending;
  std::atomic<bool> hasWaiter_ = false;
  std::exception_ptr failure_;
};

}  // namespace Runtime
