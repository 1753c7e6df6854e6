// Running a program on the runtime.
#pragma once

#include <exception>

namespace Runtime {

// The failure that the first interrupt signal becomes.
struct Interrupt : std::exception {
  const char* what() const noexcept override { return "interrupted"; }
};

struct Program {
  // Runs on the main evaluation thread. When it returns, the run ends with status 0.
  void (*main)();

  // Must end the process (see shutdown.hpp). It is called once, for the first of these:
  //   - a failure that leaves `main`, or the flush of standard output behind it;
  //   - HeapExhausted, on the thread whose allocation went over the limit;
  //   - Interrupt, on the thread that called start().
  // The last two need no help from `main`, so they take effect at once wherever it is.
  void (*topLevelHandler)(const std::exception_ptr& failure);
};

// Reads the runtime's options, sets up what they ask for, and runs `program`.
[[noreturn]] void start(int argc, char** argv, Program program);

}  // namespace Runtime
