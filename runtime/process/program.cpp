/*
 * Keeps the program's name and arguments in two globals without a lock, so the setters must run
 * before other threads read them. The getters hand out a view and a reference, not copies.
 */
#include "runtime/process/program.hpp"

#include <utility>

namespace Runtime {

namespace {

std::string_view currentName;  // Part of the argument vector, which outlives everything.
std::vector<std::string> currentArguments;

}  // namespace

std::string_view programName() { return currentName; }

void setProgramName(std::string_view invocationPath) {
  const auto slash = invocationPath.rfind('/');
  // "/usr/bin/solve" gives "solve"; without a slash the whole path is the name.
  currentName = invocationPath.substr(slash == std::string_view::npos ? 0 : slash + 1);
}

const std::vector<std::string>& programArguments() { return currentArguments; }

void setProgramArguments(std::vector<std::string> arguments) {
  currentArguments = std::move(arguments);
}

}  // namespace Runtime
