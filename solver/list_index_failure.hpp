#pragma once

#include <stdexcept>

#include "solver/grid.hpp"

namespace Solver {

// Raised when the line rule needs a diagonal cell that a short row or column does not have.
class ListIndexFailure : public std::runtime_error {
 public:
  // `line` is "row" or "column". Of `lineCount` such lines, the one at `index` (from 0) has only
  // `length` cells.
  ListIndexFailure(const char* line, Index index, Index length, Index lineCount);
};

}  // namespace Solver
