// Completing a magic square: all that a user of the solver needs.
#pragma once

#include <optional>

#include "runtime/values/sequence.hpp"
#include "solver/grid.hpp"
#include "solver/list_index_failure.hpp"

namespace Solver {

// A completed grid. Absent only for an input that has no empty cell and is not magic.
using LeafResult = std::optional<Grid>;

using ResultSequence = Runtime::Sequence<LeafResult>;

// Every way to fill the empty cells of `grid` with distinct values from 1 to n*n that it does not
// hold yet, such that all rows, columns and diagonals sum to the magic constant. A grid without
// empty cells is only tested, and gives exactly one result.
//
// The results come in lexicographic order on any number of threads. Nothing is computed until the
// first is asked for, and only that request can raise a ListIndexFailure.
ResultSequence solver(Grid grid);

}  // namespace Solver
