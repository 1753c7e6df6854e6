#include "runtime/tasks/scheduler.hpp"

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

#include "runtime/log/event_log.hpp"
#include "runtime/memory/stack.hpp"

namespace Runtime {

namespace {

// Null on a thread that is no evaluation thread.
constinit thread_local Scheduler* ownScheduler = nullptr;
constinit thread_local TaskQueue<TaskRecord>* ownQueue = nullptr;

}  // namespace

void offerTask(TaskRecord& task) noexcept {
  EventLog::record(TaskEvent::created);
  task.retain();  // For the queue, before another thread can find the task there.
  if (ownQueue != nullptr && ownQueue->push(&task)) {
    ownScheduler->wakeOne();
  } else {
    task.release();
    EventLog::record(TaskEvent::dropped);
  }
}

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

  ownScheduler = this;
  ownQueue = &queues_[number];
  EventLog::addThread(number);
  if (number == 0) {
    EventLog::record(Activity::computing);
    mainAction_();
    stop();
  } else {
    computeTasks(*ownQueue);
  }
}

void Scheduler::computeTasks(Queue& own) {
  while (!stopping_) {
    if (TaskRecord* const task = takeTask(own)) {
      EventLog::record(Activity::computing);
      if (!task->tryCompute()) EventLog::record(TaskEvent::discarded);
      task->release();
    } else {
      EventLog::record(Activity::idle);
      sleepUntilOffered();
    }
  }
}

TaskRecord* Scheduler::takeTask(Queue& own) {
  if (TaskRecord* const task = own.take()) return task;
  for (Queue& queue : queues_) {
    if (TaskRecord* const task = queue.take()) return task;
  }
  return nullptr;
}

// A sleeper announces itself and then looks at the queues; an offer fills a queue and then looks
// for sleepers. All four steps are sequentially consistent, so at least one side sees the other.
void Scheduler::sleepUntilOffered() {
  const unsigned calls = wakeCalls_;
  ++sleepers_;
  if (!stopping_ && std::all_of(queues_.begin(), queues_.end(), std::mem_fn(&Queue::empty))) {
    wakeCalls_.wait(calls);
  }
  --sleepers_;
}

void Scheduler::wakeOne() {
  if (sleepers_ == 0) return;
  ++wakeCalls_;
  wakeCalls_.notify_one();
}

void Scheduler::stop() {
  stopping_ = true;
  ++wakeCalls_;
  wakeCalls_.notify_all();
}

}  // namespace Runtime
