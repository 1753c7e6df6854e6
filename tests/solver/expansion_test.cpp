/*
 * Checks how fillCell turns a grid and its candidate values into a sequence of child nodes.
 * childrenOf aims it at the first empty cell, and the tests take the children one at a time.
 */
#include "solver/expansion.hpp"

#include <gmock/gmock.h>

#include "tests/support/grids.hpp"

namespace Tests {
namespace {

using namespace Solver;

ChildSequence childrenOf(const Rows& rows, const std::vector<Value>& values) {
  const OrderedSet set(values);
  const auto [row, column] = findEmptyCell(0, Grid(rows));
  return fillCell(set.ascending(), column, row, Grid(rows), OrderedSet(set));
}

TEST(Expansion, EachChildHasOneValueMovedFromTheParentsSetIntoItsGrid) {
  // A row with an empty cell must stay below 15: 8 + 6 = 14 passes, but 8 + 7 = 15 does not, so 7
  // gives no child.
  ChildSequence children = childrenOf({{8, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}, {1, 6, 7});
  const std::vector<std::pair<Value, std::vector<Value>>> expected = {{1, {6, 7}}, {6, {1, 7}}};
  for (const auto& [placed, remaining] : expected) {
    ASSERT_FALSE(children.empty());
    SearchNode child = children.take();
    EXPECT_EQ(rowsOf(child.grid), (Rows{{8, placed, -1}, {-1, -1, -1}, {-1, -1, -1}}));
    std::vector<Value> left;
    for (auto set = std::move(child.remaining).compute().ascending(); !set.empty();) {
      left.push_back(set.take());
    }
    EXPECT_EQ(left, remaining);
  }
  EXPECT_TRUE(children.empty());
}

TEST(Expansion, TheWholeGridIsTestedWithItsColumns) {
  // With 4 placed, the rows and diagonals all make 15, but the first column makes 8 + 7 + 4 = 19.
  EXPECT_TRUE(childrenOf({{8, 1, 6}, {7, 5, 3}, {-1, 9, 2}}, {4}).empty());
  EXPECT_TRUE(childrenOf({{-1, -1, -1}, {-1, -1, -1}, {1, 2, 3}}, {4, 5}).empty());
}

TEST(Expansion, CandidatesAreTestedOnDemand) {
  // Behind the few that pass lie more candidates than could ever be tested.
  const OrderedSet endless = OrderedSet::range(1, Value{1} << 62);
  ChildSequence children =
      fillCell(endless.ascending(), 0, 0, Grid(emptySquare(3)), OrderedSet(endless));
  // Stops at 14, the last value below the magic sum of 15. Asking for another child would run on
  // through the rest of the range.
  for (Value value = 1; value < 15; ++value) {
    ASSERT_FALSE(children.empty());
    EXPECT_EQ(children.take().grid.cell(0, 0), value);
  }
}

}  // namespace
}  // namespace Tests
