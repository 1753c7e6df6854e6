/*
 * Checks the rule that full lines make the magic sum and partial lines stay below it.
 * checkInBestShape runs checkLines on the shape that withShape picks, while the error cases call
 * passesLineRule, which looks at columns too and throws when a line lacks a cell it needs.
 */
#include "solver/line_rule.hpp"

#include <gmock/gmock.h>

#include "solver/shape.hpp"
#include "tests/support/grids.hpp"

namespace Tests {
namespace {

using namespace Solver;
using testing::HasSubstr;
using testing::ThrowsMessage;

bool checkInBestShape(const Rows& rows) {
  return withShape(Grid(rows), [](const auto& shaped) { return checkLines(shaped); });
}

TEST(LineRule, FullLinesMakeTheMagicSumAndPartialLinesLess) {
  // Four cells near 2^62 add up to 2^64, which wraps to 0, so the first row leaves 16 + 3 + 2 + 13
  // = 34, the magic sum for n = 4.
  constexpr Value big = Value{1} << 62;
  // Here n is the number of rows. {{2, 2, 3, 4}} has n = 1 and fails on its one-cell diagonal,
  // where 2 is not 1.
  const std::vector<std::pair<Rows, bool>> cases = {
      {{}, true},
      {{{1}}, true},
      {{{0}}, false},
      {{{-1}}, true},
      {{{8, 1, 6}, {3, 5, 7}, {4, 9, -1}}, true},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, false},
      {{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, true},
      {{{1, 6, 8}, {3, 5, 7}, {2, 4, 9}}, true},  // Columns are not its business.
      {{{9, 5, -1}, {-1, -1, -1}, {-1, -1, -1}}, true},
      {{{9, 6, -1}, {-1, -1, -1}, {-1, -1, -1}}, false},
      {{{9, -1, -1}, {-1, 6, -1}, {-1, -1, -1}}, false},
      {{{-1, -1, 9}, {-1, 6, -1}, {-1, -1, -1}}, false},
      {{{-9, -2, -1}, {-1, -1, -1}, {-1, -1, -1}}, true},  // Sums compare signed.
      {{{big + 16, big + 3, big + 2, big + 13},            // Sums wrap.
        {big + 5, big + 10, big + 11, big + 8},
        {big + 9, big + 6, big + 7, big + 12},
        {big + 4, big + 15, big + 14, big + 1}},
       true},
      {{{1, 2, 3, 4}}, true},  // A line with more than n values is not tested.
      {{{2, 2, 3, 4}}, false},
      {{{-1, 1}}, true},  // A line with n values is full, whatever else it holds.
      {{{-1, 0}}, false},
      {{{1, 2}, {3}}, false},  // These two fail before the missing cell is read.
      {{{2}, {1, 4}}, false},
  };
  for (const auto& [rows, passes] : cases) {
    EXPECT_EQ(checkInBestShape(rows), passes) << textOf(rows);
  }
}

TEST(LineRule, NamesTheFirstLineThatLacksItsDiagonalCell) {
  // The main diagonal comes before the other one: in the grid of four rows, row 1 lacks a fourth
  // number for the second diagonal, yet the empty row 4 is named.
  const std::vector<std::pair<Rows, std::string>> cases = {
      {{{}}, "row 1 is too short, with 0 numbers in a grid of 1 row "},
      {{{9, -1}, {3}}, "row 2 is too short, with 1 number in"},  // Before any partial line.
      {{{1}, {1, 4}}, "row 1 is too short"},
      {{{8, 1, 6}, {3, 5, 7}, {4, 9, 2}, {}}, "row 4 is too short"},
      {{{1, 2, 3}}, "column 2 is too short"},
      {{{2, 7, 6}, {9, 5}, {4, 3, 8}}, "column 3 is too short, with 2 numbers"},
  };
  for (const auto& [rows, text] : cases) {
    EXPECT_THAT([grid = Grid(rows)] { passesLineRule(grid); },
                ThrowsMessage<ListIndexFailure>(HasSubstr("the grid is not square: " + text)))
        << textOf(rows);
  }
}

TEST(LineRule, MagicConstantWraps) {
  EXPECT_EQ(magicConstant(7), 175);
  // For n = 2^21, n^3 + n wraps to -2^63 + 2^21, and the expected value is half of that.
  EXPECT_EQ(magicConstant(Index{1} << 21), -(Value{1} << 62) + (Value{1} << 20));
}

}  // namespace
}  // namespace Tests
