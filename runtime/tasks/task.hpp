// Deferred tasks: computations that an idle thread may do before their value is needed.
#pragma once

#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "runtime/memory/reference_count.hpp"

namespace Runtime {

// What a task's handle and its place in a queue share. A thread claims it before it starts on it,
// so it is computed at most once.
class TaskRecord {
 public:
  virtual ~TaskRecord() = default;

  // Computes the value, unless that is done, under way or no longer wanted: then false.
  bool tryCompute() noexcept;

  // Returns when the value is there, computing it or waiting as need be; or raises its failure.
  void await();

  // The handle goes: nobody will read the value, so nobody need start on it.
  void abandon() noexcept;

  void retain() { holders_.retain(); }
  void release() {
    if (holders_.release()) delete this;
  }

 private:
  enum class State { pending, claimed, finished };

  virtual void compute() = 0;
  bool claim();

  ReferenceCount holders_;
  std::atomic<State> state_ = State::pending;
  std::exception_ptr failure_;
};

// Queues `task` on the calling evaluation thread, or drops it if that queue is full or this is no
// evaluation thread. Takes no lock.
void offerTask(TaskRecord& task) noexcept;

// The handle of a task. Its computation may run on any evaluation thread, and may still be running
// when the handle is gone, so it must own whatever it uses.
template <class T>
class Task {
 public:
  // Never waits. A task that no idle thread takes is computed by its first reader.
  template <std::invocable Compute>
  explicit Task(Compute compute) : record_(new Record<Compute>(std::move(compute))) {
    offerTask(*record_);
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
    void compute() override { this->value.emplace(computation()); }
    Compute computation;
  };

  struct Abandon {
    void operator()(TaskRecord* record) const { record->abandon(); }
  };

  std::unique_ptr<ValueRecord, Abandon> record_;
};

}  // namespace Runtime
