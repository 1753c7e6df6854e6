#include "runtime/tasks/scheduler.hpp"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

#include "runtime/memory/stack.hpp"

namespace Runtime {

Scheduler::Scheduler(const SchedulerSettings& settings) {
  try {
    // The threads come first, so that an absurd number is refused before it has cost much memory.
    createThreads(settings);
    while (queues_.size() < settings.threads) queues_.emplace_back(settings.queueBound);
  } catch (...) {
    joinThreads();
    throw;
  }
}

Scheduler::~Scheduler() {
  joinThreads();
  for (Queue& queue : queues_) {
    while (TaskRecord* const task = queue.take()) task->release();
  }
}

void Scheduler::start(std::function<void()> action) {
  mainAction_ = std::move(action);
  started_.count_down();
}

void Scheduler::createThreads(const SchedulerSettings& settings) try {
  const std::size_t stackSize = stackSizeFor(settings.threads);
  for (std::size_t number = 0; number < settings.threads; ++number) {
    threads_.emplace_back(stackSize, [this, number, stackSize, limit = settings.stackLimit] {
      limitStack(limit, stackSize);
      runThread(number);
    });
  }
} catch (const std::bad_alloc&) {
  throw std::system_error(ENOMEM, std::generic_category(), "cannot create a thread");
}

void Scheduler::joinThreads() {
  if (!mainAction_) started_.count_down();
  threads_.clear();
}

void Scheduler::runThread(std::size_t number) {
  started_.wait();
  if (!mainAction_) return;

  current = this;
  ownQueue = &queues_[number];
  EventLog::addThread(number);
  if (number == 0) {
    EventLog::record(Activity::computing);
    mainAction_();
    stopping_ = true;
    wakeAll();
  } else {
    computeTasksUntil([this] { return stopping_.load(); }, Activity::idle);
  }
}

void Scheduler::offer(TaskRecord& task) noexcept {
  EventLog::record(TaskEvent::created);
  task.retain();  // For the queue, before another thread can find the task there.
  if (current != nullptr && ownQueue->push(&task)) {
    current->wakeOne();
  } else {
    task.release();
    EventLog::record(TaskEvent::dropped);
  }
}

void Scheduler::waitWhileClaimed(const TaskRecord& task) {
  if (awaited != nullptr) throw Recall();
  awaited = &task;
  current->computeTasksUntil([&task] { return !task.isClaimed(); }, Activity::waiting);
  awaited = nullptr;
  EventLog::record(Activity::computing);
}

void Scheduler::wakeWaiters() { current->wakeAll(); }

template <class Condition>
void Scheduler::computeTasksUntil(Condition done, Activity otherwise) {
  while (!done()) {
    if (TaskRecord* const task = takeTask()) {
      EventLog::record(Activity::computing);
      try {
        if (!task->tryCompute()) EventLog::record(TaskEvent::discarded);
      } catch (const Recall&) {
        // It is not queued again: the tasks that it has created are, and its reader does the rest.
      }
      task->release();
    } else {
      EventLog::record(otherwise);
      sleepUnless(done);
    }
  }
}

TaskRecord* Scheduler::takeTask() {
  if (TaskRecord* const task = ownQueue->take()) return task;
  for (Queue& queue : queues_) {
    if (TaskRecord* const task = queue.take()) return task;
  }
  return nullptr;
}

// A sleeper announces itself and then looks for a reason to stay awake; a waker gives the reason
// and then looks for sleepers. All four steps are sequentially consistent, so one side sees the
// other.
template <class Condition>
void Scheduler::sleepUnless(Condition done) {
  const unsigned calls = wakeCalls_;
  ++sleepers_;
  if (!done() && std::all_of(queues_.begin(), queues_.end(), std::mem_fn(&Queue::empty))) {
    wakeCalls_.wait(calls);
  }
  --sleepers_;
}

void Scheduler::wakeOne() {
  if (sleepers_ == 0) return;
  ++wakeCalls_;
  wakeCalls_.notify_one();
}

void Scheduler::wakeAll() {
  if (sleepers_ == 0) return;
  ++wakeCalls_;
  wakeCalls_.notify_all();
}

}  // namespace Runtime
