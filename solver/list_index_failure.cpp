/*
 * Words the exception's message for a reader who counts lines from 1.
 */
#include "solver/list_index_failure.hpp"

#include <string>

namespace Solver {

namespace {

// Zero takes the plural too: "0 numbers".
std::string counted(Index count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// ("row", 1, 1, 3) gives "row 2 is too short, with 1 number in a grid of 3 rows".
std::string describe(const std::string& line, Index index, Index length, Index lineCount) {
  return "the grid is not square: " + line + " " + std::to_string(index + 1) +
         " is too short, with " + counted(length, "number") + " in a grid of " +
         counted(lineCount, line) +
         " (each row needs as many numbers as there are rows, and a blank line counts as a row)";
}

}  // namespace

ListIndexFailure::ListIndexFailure(const char* line, Index index, Index length, Index lineCount)
    : std::runtime_error(describe(line, index, length, lineCount)) {}

}  // namespace Solver
