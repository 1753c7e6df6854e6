// The runtime's options: those in the environment, then those between +RTS and -RTS.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/log/event_log.hpp"
#include "runtime/tasks/scheduler.hpp"

namespace Runtime {

inline constexpr const char* optionsVariable = "MAGIC_SQUARE_RTS";

struct Options {
  SchedulerSettings scheduler;
  std::optional<std::uint64_t> heapLimit;
  std::optional<EventClasses> eventLog;
  std::optional<std::string> eventLogPath;
  bool installSignalHandlers = true;
};

struct CommandLine {
  Options options;
  std::vector<std::string> programArguments;
  // The lines to show if an option is faulty: one for each fault and, as a rule, the usage text.
  std::vector<std::string> complaints;
};

// `arguments` are those after the program name; `environment` is the value of optionsVariable.
CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            std::string_view environment);

}  // namespace Runtime
