/*
 * Writes lines straight to the descriptor, holding one mutex from the first piece to the line
 * feed.
 */
#include "runtime/io/standard_error.hpp"

#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "runtime/io/descriptor.hpp"
#include "runtime/process/program.hpp"

namespace Runtime::StandardError {

namespace {

// Initialised at compile time, so it is ready even during the start of other globals.
constinit std::mutex lineMutex;

bool writePieces(std::initializer_list<std::string_view> pieces) {
  // Stops at the first piece that fails, and the callers' && then skips what would follow.
  return std::all_of(pieces.begin(), pieces.end(), [](std::string_view piece) {
    return writeAll(STDERR_FILENO, piece).error == 0;
  });
}

}  // namespace

bool writeLine(std::initializer_list<std::string_view> pieces) noexcept {
  const std::lock_guard lock(lineMutex);
  return writePieces(pieces) && writePieces({"\n"});
}

bool report(std::initializer_list<std::string_view> pieces) noexcept {
  const std::lock_guard lock(lineMutex);
  return writePieces({programName(), ": "}) && writePieces(pieces) && writePieces({"\n"});
}

}  // namespace Runtime::StandardError
