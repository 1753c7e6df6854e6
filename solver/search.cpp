/*
 * Fills the first empty cell with each value that passes the line rule and searches on from there
 * until no cell is empty. The root works out the missing values; each node below drops the one its
 * parent placed. The depth falls by one a level, down to 0, and picks first-result tasks,
 * whole-subtree tasks or no tasks for the children.
 */
#include "solver/search.hpp"

#include <span>
#include <utility>

#include "runtime/tasks/task.hpp"
#include "solver/cells.hpp"
#include "solver/child_evaluation.hpp"
#include "solver/line_rule.hpp"
#include "solver/shape.hpp"

namespace Solver {

namespace {

bool gridComplete(const Grid& grid) {
  return withShape(grid, [](const auto& shaped) {
    for (Index row = 0; row < shaped.rowCount(); ++row) {
      if (!rowComplete(shaped.row(row))) return false;
    }
    return true;
  });
}

// The test is made when the result is taken, by whoever takes it.
ResultSequence leaf(Grid grid) {
  return Runtime::single([grid = std::move(grid)] { return leafResult(grid); });
}

// By halves: adding one row at a time would copy the growing set once for each row.
OrderedSet valuesOf(std::span<const Row> rows) {
  if (rows.empty()) return {};
  // Needed to end the recursion: one row would halve into 0 and 1, the same row again.
  if (rows.size() == 1) return OrderedSet(rows.front());
  const std::size_t half = rows.size() / 2;
  return unionOf(valuesOf(rows.first(half)), valuesOf(rows.subspan(half)));
}

}  // namespace

ResultSequence solver(Grid grid) {
  return Runtime::postponed([grid = std::move(grid)] {
    if (gridComplete(grid)) return leaf(grid);
    const Index n = gridSize(grid);
    // With n = 4 the depth is 5: four levels of first-result tasks, then one of whole subtrees.
    return solveNode(RemainingValues(missingValues(grid, n)), Grid(grid), n + 1);
  });
}

ResultSequence solveNode(RemainingValues&& remaining, Grid&& grid, ParallelDepth parallelDepth) {
  Runtime::checkpoint();
  if (gridComplete(grid)) return leaf(std::move(grid));

  OrderedSet values = std::move(remaining).compute();
  OrderedSet::Ascending candidates = values.ascending();
  // Looked up before the grid is moved on; an incomplete grid has such a cell.
  const auto [row, column] =
      withShape(grid, [](const auto& shaped) { return findEmptyCell(0, shaped); });
  ChildSequence children =
      fillCell(std::move(candidates), column, row, std::move(grid), std::move(values));

  if (parallelDepth > 1) {
    return concatResults(solveChildrenParallel(parallelDepth - 1, std::move(children)));
  }
  if (parallelDepth == 1) return concatResults(solveChildrenParallelFull(std::move(children)));
  return solveChildrenSequential(parallelDepth, std::move(children));
}

LeafResult leafResult(const Grid& grid) {
  if (withShape(grid, [](const auto& shaped) { return passesLineRule(shaped); })) return grid;
  return std::nullopt;
}

OrderedSet usedValues(const Grid& grid) { return valuesOf(grid.rows()); }

OrderedSet missingValues(const Grid& grid, Index n) {
  const auto size = static_cast<std::uint64_t>(n);
  // Empty cells add -1 to the used values, which lies outside the range and changes nothing.
  return difference(OrderedSet::range(1, static_cast<Value>(size * size)), usedValues(grid));
}

}  // namespace Solver
