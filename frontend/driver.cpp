/*
 * Takes the one file argument through parsing, solving and printing, and leaves failures to its
 * caller as exceptions.
 */
#include "frontend/driver.hpp"

#include "frontend/failures.hpp"
#include "frontend/input.hpp"
#include "frontend/output.hpp"
#include "runtime/io/standard_error.hpp"
#include "runtime/io/text_input.hpp"
#include "runtime/process/program.hpp"
#include "runtime/process/shutdown.hpp"
#include "solver/solver.hpp"

namespace Main {

void main() {
  const auto& arguments = Runtime::programArguments();
  if (arguments.size() != 1) exitWithUsage();
  solveFile(arguments.front());
}

void solveFile(const std::string& path) {
  Runtime::TextInput text(path);
  // Parsing reads the text to its end first, so a bad cell in the last line still means that no
  // result is printed.
  const Solver::Grid grid = parseInput(Lines(text));
  printResults(Solver::solver(grid));
}

std::string usageMessage() {
  return "Usage: " + std::string(Runtime::programName()) + " <filename> +RTS -N? -ls";
}

void exitWithUsage() {
  Runtime::StandardError::writeLine({usageMessage()});
  // reportFailure turns this into the status alone.
  throw ExitRequest(Runtime::ExitStatus::failure);
}

}  // namespace Main
