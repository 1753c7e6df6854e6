// Deferred tasks: computations that an idle thread may do before their value is needed.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <utility>

#include "runtime/memory/stack.hpp"
#include "runtime/tasks/scheduler.hpp"
#include "runtime/tasks/task_record.hpp"

namespace Runtime {

// To be called often in a long computation. Here a thread that only fills in a wait is recalled
// once the wait is over, and here the stack limit is checked.
inline void checkpoint() {
  checkStack();
  Scheduler::recallIfWaitIsOver();
}

// The handle of a task.
//
// Its computation may run on any evaluation thread, and may still be running when the handle is
// gone, so it must own whatever it uses. It may also be left by a Recall, at a checkpoint or where
// it reads another task, and is then called again later: what it keeps in itself between the calls,
// it need not do twice.
template <class T>
class Task {
 public:
  // Never waits. A task that no idle thread takes is computed by its first reader.
  template <std::invocable Compute>
  explicit Task(Compute compute) : record_(new Record<Compute>(std::move(compute))) {
    Scheduler::offer(*record_);
  }

  // Takes the finished value, waits for the thread that is computing it, or computes it here. If
  // the computation failed, every read raises that failure.
  T& read() {
    record_->await();
    return *record_->value;
  }

 private:
  struct ValueRecord : TaskRecord {
    std::optional<T> value;
  };

  template <class Compute>
  struct Record final : ValueRecord {
    explicit Record(Compute&& from) : computation(std::move(from)) {}
    void compute() override {
      this->value.emplace((*computation)());
      computation.reset();
    }
    void clear() override {
      computation.reset();
      this->value.reset();
    }
    std::optional<Compute> computation;
  };

  struct Abandon {
    void operator()(TaskRecord* record) const { record->abandon(); }
  };

  std::unique_ptr<ValueRecord, Abandon> record_;
};

}  // namespace Runtime
