/*
 * Lets one thread claim a task and compute it, while a reader that comes too late for the claim
 * sleeps on the state until it is finished.
 */
#include "runtime/tasks/task.hpp"

#include "runtime/log/event_log.hpp"

namespace Runtime {

bool TaskRecord::claim() {
  State expected = State::pending;
  return state_.load(std::memory_order_relaxed) == expected &&
         state_.compare_exchange_strong(expected, State::claimed);
}

bool TaskRecord::tryCompute() noexcept {
  if (!claim()) return false;
  try {
    compute();
  } catch (...) {
    failure_ = std::current_exception();
  }
  EventLog::record(TaskEvent::computed);
  // Stored after failure_, so a reader that sees the finished state also sees the failure.
  state_ = State::finished;
  state_.notify_all();
  return true;
}

void TaskRecord::await() {
  if (!tryCompute() && state_ != State::finished) {
    const EventLog::Waiting waiting;
    state_.wait(State::claimed);
  }
  if (failure_) std::rethrow_exception(failure_);
}

void TaskRecord::abandon() noexcept {
  claim();
  release();
}

}  // namespace Runtime
