#include "runtime/log/event_log.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "runtime/log/trace_file.hpp"
#include "runtime/log/trace_record.hpp"
#include "runtime/memory/heap.hpp"

namespace Runtime::EventLog {

namespace {

using Kind = TraceRecord::Kind;
using Clock = std::chrono::steady_clock;

// In the order of their enumerations.
constexpr std::array activityNames = {"computing", "waiting", "idle"};
constexpr std::array taskEventNames = {"created", "dropped", "discarded", "computed"};
constexpr std::array userEventNames = {"main started", "main ended"};

// Set by open(), before there is a second thread.
constinit std::optional<EventClasses> chosen;
constinit std::uint64_t processId = 0;
Clock::time_point openedAt;
TraceFile file;

// Viewers take the thread whose id is the process's for the main one.
TraceRecord::Origin now(std::size_t thread) {
  const std::chrono::nanoseconds elapsed = Clock::now() - openedAt;
  return {static_cast<std::uint64_t>(elapsed.count()), processId, processId + thread};
}

// The records of one thread. Only that thread changes its activity; any may do the rest.
class ThreadLog {
 public:
  explicit ThreadLog(std::size_t number) : number_(number) {
    const std::string name = number == 0 ? "main" : "worker " + std::to_string(number);
    add(TraceRecord::threadName(now(number_), name));
  }

  void addInstant(std::string_view category, std::string_view name) {
    const std::lock_guard lock(mutex_);
    add(TraceRecord::event(Kind::instant, now(number_), category, name));
  }

  // One span ends and the next begins under one lock, so the log never shows a thread in none.
  void switchTo(std::string_view activity) {
    if (activity == activity_) return;
    const std::lock_guard lock(mutex_);
    const TraceRecord::Origin origin = now(number_);
    if (!activity_.empty()) add(TraceRecord::event(Kind::spanEnd, origin, "scheduling", activity_));
    add(TraceRecord::event(Kind::spanBegin, origin, "scheduling", activity));
    activity_ = activity;
  }

  void writeOut() {
    const std::lock_guard lock(mutex_);
    writeOutLocked();
  }

  ThreadLog* older = nullptr;

 private:
  void add(const TraceRecord& record) {
    const auto bytes = record.bytes();
    if (size_ + bytes.size() > buffer_.size()) writeOutLocked();
    std::copy(bytes.begin(), bytes.end(), buffer_.data() + size_);
    size_ += bytes.size();
  }

  void writeOutLocked() {
    file.append({buffer_.data(), size_});
    size_ = 0;
  }

  std::size_t number_;
  std::string_view activity_;
  std::mutex mutex_;
  std::array<char, 4096> buffer_{};
  std::size_t size_ = 0;
};

// A list that only grows and is never freed, so that the end of the run can walk it at any moment.
constinit std::atomic<ThreadLog*> newestLog = nullptr;
constinit thread_local ThreadLog* ownLog = nullptr;

bool records(bool EventClasses::*eventClass) { return ownLog != nullptr && (*chosen).*eventClass; }

}  // namespace

void open(const std::string& path, EventClasses classes) {
  file.open(path);
  chosen = classes;
  processId = static_cast<std::uint64_t>(getpid());
  openedAt = Clock::now();
}

void addThread(std::size_t number) {
  if (!chosen) return;
  ownLog = new ThreadLog(number);
  while (!newestLog.compare_exchange_weak(ownLog->older, ownLog)) {
  }
}

void record(Activity activity) noexcept {
  if (!records(&EventClasses::scheduling)) return;
  ownLog->switchTo(activityNames[static_cast<std::size_t>(activity)]);
}

void record(TaskEvent event) noexcept {
  if (!records(&EventClasses::tasks)) return;
  ownLog->addInstant("tasks", taskEventNames[static_cast<std::size_t>(event)]);
}

void record(UserEvent event) noexcept {
  if (!records(&EventClasses::user)) return;
  ownLog->addInstant("user", userEventNames[static_cast<std::size_t>(event)]);
}

void update() noexcept {
  if (!chosen) return;
  for (ThreadLog* log = newestLog; log != nullptr; log = log->older) log->writeOut();
  if (chosen->memory) {
    file.append(
        TraceRecord::counter(now(0), "memory", "heap in use", "bytes", Heap::inUse()).bytes());
  }
}

void close() noexcept {
  // Open spans run to the last time in the log, so that time must be now.
  for (ThreadLog* log = newestLog; log != nullptr && chosen->scheduling; log = log->older) {
    log->addInstant("scheduling", "run ended");
  }
  update();
  file.close();
}

}  // namespace Runtime::EventLog
