#pragma once

#include <functional>
#include <utility>

#include "runtime/tasks/scheduler.hpp"

namespace Tests {

// Runs `action` on the main thread of a new scheduler, to its end.
inline void onThreads(const Runtime::SchedulerSettings& settings, std::function<void()> action) {
  Runtime::Scheduler scheduler(settings);
  scheduler.start(std::move(action));
}

}  // namespace Tests
