// The depth-first search: what one node does, and how the root is set up.
#pragma once

#include <cstdint>

#include "solver/expansion.hpp"
#include "solver/solver.hpp"

namespace Solver {

// The number of levels below a node whose nodes become deferred tasks: n + 1 at the root.
using ParallelDepth = std::int64_t;

// The results of a node's subtree. The node is expanded at once, so this is called only when
// somebody wants its first result.
ResultSequence solveNode(RemainingValues&& remaining, Grid&& grid, ParallelDepth parallelDepth);

// The final test of a grid without empty cells.
LeafResult leafResult(const Grid& grid);

inline Index gridSize(const Grid& grid) { return grid.rowCount(); }

// Every value in the grid, emptyCell included.
OrderedSet usedValues(const Grid& grid);

// The values from 1 to n*n that are not in the grid.
OrderedSet missingValues(const Grid& grid, Index n);

}  // namespace Solver
