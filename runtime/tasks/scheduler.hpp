// The evaluation threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <latch>
#include <limits>

#include "runtime/log/event_log.hpp"
#include "runtime/tasks/task_queue.hpp"
#include "runtime/tasks/task_record.hpp"
#include "runtime/tasks/thread.hpp"

namespace Runtime {

struct SchedulerSettings {
  std::size_t threads = 1;        // The main thread among them.
  std::size_t queueBound = 4096;  // A queue holds the next power of two above this.
  std::uint64_t stackLimit = std::numeric_limits<std::uint64_t>::max();
};

// A fixed number of threads, each with a queue for the tasks created on it. Thread 0, the main
// thread, runs one given action. The others compute the oldest task of their own queue, or else of
// the first queue that has one, and sleep when there is none.
//
// A thread that waits for a task fills in the time with others, taken in the same order. Such a
// task could run for hours with a finished result stuck beneath it, so the thread is recalled from
// it as soon as the wait is over.
class Scheduler {
 public:
  // Creates the threads, which do nothing until start(). Throws std::system_error if it cannot.
  explicit Scheduler(const SchedulerSettings& settings);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Waits for the main action and for running tasks. A process that must not wait for them ends
  // without destroying its scheduler.
  ~Scheduler();

  // Has the main thread run `action`, which must not throw, and returns at once.
  void start(std::function<void()> action);

  // The rest is for tasks, and acts on the scheduler of the calling thread.

  // Queues `task` without a lock; drops it if the queue is full or this is no evaluation thread.
  static void offer(TaskRecord& task) noexcept;

  // Waits do not nest: a thread that already waits for some other task is recalled instead.
  static void waitWhileClaimed(const TaskRecord& task);
  static void wakeWaiters();

  static void recallIfWaitIsOver() {
    if (awaited != nullptr && !awaited->isClaimed()) throw Recall();
  }

 private:
  using Queue = TaskQueue<TaskRecord>;

  void createThreads(const SchedulerSettings& settings);
  void runThread(std::size_t number);
  template <class Condition>
  void computeTasksUntil(Condition done, Activity otherwise);
  TaskRecord* takeTask();
  template <class Condition>
  void sleepUnless(Condition done);
  void wakeOne();
  void wakeAll();
  void joinThreads();

  // Of the calling thread, or null.
  static constinit inline thread_local Scheduler* current = nullptr;
  static constinit inline thread_local Queue* ownQueue = nullptr;
  static constinit inline thread_local const TaskRecord* awaited = nullptr;

  std::function<void()> mainAction_;
  std::latch started_{1};
  std::atomic<bool> stopping_ = false;
  std::atomic<int> sleepers_ = 0;
  std::atomic<unsigned> wakeCalls_ = 0;  // Sleepers wait for this to change.
  std::deque<Queue> queues_;
  std::deque<Thread> threads_;
};

}  // namespace Runtime
