/*
 * Turns the exception that ended the run into a message and an exit status. topLevelHandler closes
 * standard output, then reportFailure rethrows the exception to sort it by type, and the status it
 * returns goes to exitWith. Exit requests and interrupts add no message here.
 */
#include "frontend/failures.hpp"

#include <cerrno>
#include <string>
#include <string_view>

#include "runtime/io/io_failure.hpp"
#include "runtime/io/standard_error.hpp"
#include "runtime/io/standard_output.hpp"
#include "runtime/memory/heap.hpp"
#include "runtime/memory/stack.hpp"
#include "runtime/process/shutdown.hpp"
#include "runtime/process/start.hpp"

namespace Main {

namespace {

namespace ExitStatus = Runtime::ExitStatus;
using Runtime::StandardError::report;

// A reader that has seen enough, such as `head`, is no failure.
bool readerHasGone(const Runtime::IoFault& fault) {
  // Both must hold: EPIPE on another handle is still reported. A fault without a code or a handle
  // compares unequal.
  return fault.errorCode == EPIPE && fault.handle == Runtime::StandardOutput::name;
}

int reportText(std::string_view text) {
  // A failed report gets one more try with a fixed text, whose own outcome is ignored.
  if (!report({text})) {
    report(
        {"encountered an exception while trying to report an exception.\n"
         "One possible reason for this is that we failed while trying to encode an error "
         "message. Check that your locale is configured properly."});
  }
  return ExitStatus::failure;
}

int reportStackOverflow(const Runtime::StackOverflow& overflow) {
  report({"Stack space overflow: current size ", std::to_string(overflow.size), " bytes."});
  report({"Use `+RTS -Ksize -RTS' to increase it."});
  return ExitStatus::stackOverflow;
}

int reportHeapExhausted(const Runtime::HeapExhausted& heap) {
  report({"Heap exhausted;"});
  // The shift divides by 2^20 and rounds down: 1572864 bytes show as 1 MB.
  report({"Current maximum heap size is ", std::to_string(heap.limit), " bytes (",
          std::to_string(heap.limit >> 20), " MB)."});
  report({"Use `+RTS -M<size>' to increase it."});
  return ExitStatus::heapExhausted;
}

// Writes what there is to say, and returns the exit status.
int reportFailure(const std::exception_ptr& failure) {
  // The handler for std::exception must stay last, since ExitRequest and IoFailure derive from it.
  try {
    std::rethrow_exception(failure);
  } catch (const Runtime::StackOverflow& overflow) {
    return reportStackOverflow(overflow);
  } catch (const Runtime::HeapExhausted& heap) {
    return reportHeapExhausted(heap);
  } catch (const Runtime::Interrupt&) {
    Runtime::exitByInterrupt();
  } catch (const ExitRequest& request) {
    return request.status;
  } catch (const Runtime::IoFailure& io) {
    return readerHasGone(io.fault) ? ExitStatus::success : reportText(io.what());
  } catch (const std::exception& other) {
    return reportText(other.what());
  }
}

}  // namespace

void topLevelHandler(const std::exception_ptr& failure) {
  // Results go out before the message, and a failure to write them raises nothing here.
  Runtime::StandardOutput::close();
  Runtime::exitWith(reportFailure(failure));
}

}  // namespace Main
