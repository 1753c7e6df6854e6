/*
 * Takes the process from its command line to its end. start() stores the program, and run()
 * prepares signals, event log, heap and evaluation threads before it lets runMain() go on the main
 * evaluation thread. The calling thread then stays in supervise(). A failure of main other than
 * std::bad_alloc, an exhausted heap and an interrupt all meet in fail(), where claimShutdown()
 * lets one thread call the handler.
 */
#include "runtime/process/start.hpp"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/io/standard_error.hpp"
#include "runtime/io/standard_output.hpp"
#include "runtime/log/event_log.hpp"
#include "runtime/memory/heap.hpp"
#include "runtime/process/options.hpp"
#include "runtime/process/program.hpp"
#include "runtime/process/shutdown.hpp"
#include "runtime/process/signals.hpp"
#include "runtime/tasks/scheduler.hpp"

namespace Runtime {

namespace {

constexpr std::chrono::milliseconds eventLogInterval(20);

// Written in start() before the evaluation threads are created, so they can read it without a
// lock.
constinit Program running{};

// Returns only to the thread that is ending the run already, whose handler may go over the heap
// limit to put its message together.
void fail(const std::exception_ptr& failure) {
  if (claimShutdown()) running.topLevelHandler(failure);
}

void runMain() {
  std::exception_ptr failure;
  EventLog::record(UserEvent::mainStarted);
  try {
    running.main();
    // Inside the try, so that a failed flush reaches the handler; exitWith() would ignore it.
    StandardOutput::flush();
  } catch (const std::bad_alloc&) {
    exitOutOfMemory();
  } catch (...) {
    failure = std::current_exception();
  }
  EventLog::record(UserEvent::mainEnded);
  if (failure) fail(failure);
  exitWith(ExitStatus::success);
}

Options readOptions(int argc, char** argv) {
  // With argc 0, argv + 1 would lie beyond argv + argc, so the empty range starts at argv.
  const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
  const char* const environment = std::getenv(optionsVariable);
  CommandLine line = readCommandLine(arguments, environment != nullptr ? environment : "");
  for (const std::string& complaint : line.complaints) StandardError::report({complaint});
  if (!line.complaints.empty()) exitWith(ExitStatus::failure);
  setProgramArguments(std::move(line.programArguments));
  return line.options;
}

void limitMemory(std::optional<std::uint64_t> heapLimit) {
  std::set_new_handler(exitOutOfMemory);
  if (!heapLimit) return;
  Heap::setLimit(*heapLimit,
                 [](std::uint64_t limit) { fail(std::make_exception_ptr(HeapExhausted(limit))); });
}

// The process's first thread evaluates nothing: its stack is whatever `ulimit -s` says. It stays
// free to keep the event log up to date and to answer the interrupt.
[[noreturn]] void supervise(bool logging) {
  const auto timeout = logging ? std::optional(eventLogInterval) : std::nullopt;
  for (;;) {
    if (awaitInterrupt(timeout)) fail(std::make_exception_ptr(Interrupt()));
    EventLog::update();
  }
}

[[noreturn]] void run(const Options& options) {
  if (options.installSignalHandlers) surviveFailedWrites();
  if (options.eventLog) {
    const std::string defaultPath = std::string(programName()) + ".eventlog";
    EventLog::open(options.eventLogPath.value_or(defaultPath), *options.eventLog);
  }
  Heap::fitAddressSpace();
  Scheduler scheduler(options.scheduler);
  limitMemory(options.heapLimit);
  // Until here an interrupt has the action the process began with. From here it is only noted, and
  // supervise() must turn it into a failure.
  catchInterrupt();
  scheduler.start(runMain);
  supervise(options.eventLog.has_value());
}

}  // namespace

void start(int argc, char** argv, Program program) {
  running = program;
  std::setlocale(LC_CTYPE, "");
  setProgramName(argc > 0 ? argv[0] : "");
  try {
    run(readOptions(argc, argv));
  } catch (const std::system_error& refusal) {
    StandardError::report({refusal.what()});
    exitWith(ExitStatus::failure);
  } catch (const std::bad_alloc&) {
    // For an allocation that fails before limitMemory() installs its handler, or one that bypasses
    // `new`, as a queue's calloc does.
    exitOutOfMemory();
  }
}

}  // namespace Runtime
