/*
 * Checks how the solver finds an empty cell, shares rows between grids and frees many grids in
 * turn, with plain rows going in and rowsOf reading them back.
 */
#include "solver/cells.hpp"

#include <gtest/gtest.h>

#include "runtime/tasks/thread.hpp"
#include "tests/support/grids.hpp"

namespace Tests {
namespace {

using namespace Solver;

Grid withCell(Index row, Index column, Value value, const Grid& grid) {
  return grid.withRowOf(setCell(row, column, value, grid), row);
}

TEST(Cells, TheFirstEmptyCellIsFoundInRowMajorOrder) {
  // The search is told that its first row is number 5, so a hit in the third row gives 5 + 2 = 7.
  const std::vector<std::pair<Rows, Position>> cases = {
      {{}, noEmptyCell},
      {{{0, -2, 16}}, noEmptyCell},
      {{{8, 1, 6}, {3, -1, -1}, {-1, 9, 2}}, {6, 1}},
      {{{}, {1, 2, 3}, {4, -1}}, {7, 1}},
  };
  for (const auto& [rows, position] : cases) {
    EXPECT_EQ(findEmptyCell(5, Grid(rows)), position) << textOf(rows);
  }
}

TEST(Cells, ANewGridSharesItsUnchangedRowsAndOutlivesItsParent) {
  Grid parent({{1, 2, 3}, {4, -1}, {5}});
  const Grid child = withCell(1, 1, 9, parent);
  EXPECT_EQ(child.row(0).data(), parent.row(0).data());
  EXPECT_EQ(child.row(2).data(), parent.row(2).data());
  EXPECT_EQ(rowsOf(parent), (Rows{{1, 2, 3}, {4, -1}, {5}}));

  // Drops the parent's hold on the rows, which the child must still be able to read.
  parent = Grid(Rows{});
  EXPECT_EQ(rowsOf(child), (Rows{{1, 2, 3}, {4, 9}, {5}}));
}

TEST(Cells, ALongChainOfGridsIsDestroyedOnASmallStack) {
  // The stack is 2 MiB, so half a million nested destructor calls would have about 4 bytes each.
  const Runtime::Thread thread(2 << 20, [] {
    Grid grid(emptySquare(1));
    for (Value value = 1; value <= 500'000; ++value) grid = withCell(0, 0, value, grid);
    EXPECT_EQ(grid.cell(0, 0), 500'000);
  });
}

}  // namespace
}  // namespace Tests
