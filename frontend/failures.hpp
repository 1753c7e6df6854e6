// The one place where a failure becomes a message and an exit status.
#pragma once

#include <exception>

namespace Main {

// Ends the run with a status and no message.
struct ExitRequest : std::exception {
  explicit ExitRequest(int exitStatus) : status(exitStatus) {}

  int status;
};

// Flushes the results so far, says what went wrong, and ends the process.
[[noreturn]] void topLevelHandler(const std::exception_ptr& failure);

}  // namespace Main
