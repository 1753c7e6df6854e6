/*
 * Moves a task from pending to claimed and on to finished, or back to pending after a Recall,
 * which is why await() has to loop.
 */
#include "runtime/tasks/task_record.hpp"

#include "runtime/log/event_log.hpp"
#include "runtime/tasks/scheduler.hpp"

namespace Runtime {

bool TaskRecord::claim() {
  State expected = State::pending;
  return state_.load(std::memory_order_relaxed) == expected &&
         state_.compare_exchange_strong(expected, State::claimed);
}

void TaskRecord::giveUpClaim(State next) {
  state_ = next;
  if (hasWaiter_) Scheduler::wakeWaiters();
}

bool TaskRecord::tryCompute() {
  if (!claim()) return false;
  try {
    compute();
  } catch (const Recall&) {
    giveUpClaim(State::pending);
    throw;
  } catch (...) {
    failure_ = std::current_exception();
  }
  EventLog::record(TaskEvent::computed);
  giveUpClaim(State::finished);
  return true;
}

void TaskRecord::await() {
  while (!tryCompute() && state_ != State::finished) {
    // Set before the wait tests the state again, while giveUpClaim() stores the state before it
    // reads this: one side sees the other.
    hasWaiter_ = true;
    Scheduler::waitWhileClaimed(*this);
  }
  if (failure_) std::rethrow_exception(failure_);
}

void TaskRecord::abandon() noexcept {
  // If another thread holds the claim, its compute() still uses the contents, so they stay.
  if (claim() || state_ == State::finished) clear();
  release();
}

}  // namespace Runtime
