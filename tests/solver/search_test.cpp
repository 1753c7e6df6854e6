/*
 * Checks the whole search against known completions and against a brute-force solver that shares
 * no search code with it. Puzzles and expected results are worked out first, then
 * expectOnEverySchedule solves them under several thread counts and compares the results in order,
 * so scheduling must not show. The remaining tests cover laziness: no work before a result is
 * asked for, no search beyond it, and sequences dropped early.
 */
#include "solver/search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "tests/support/grids.hpp"
#include "tests/support/threads.hpp"

namespace Tests {
namespace {

using namespace Solver;
using Results = std::vector<std::optional<Rows>>;

// A result without a grid is kept as nullopt, so a failed test of a full grid differs from a
// search that finds nothing.
Results solveAll(const Rows& rows) {
  Results all;
  for (ResultSequence results = solver(Grid(rows)); !results.empty();) {
    const LeafResult result = results.take();
    all.push_back(result ? std::optional(rowsOf(*result)) : std::nullopt);
  }
  return all;
}

bool isMagic(const Rows& rows) {
  const std::size_t n = rows.size();
  // Holds the row sums, then the column sums, then the two diagonals: n = 3 gives 8 sums, which
  // must all be 3 * 10 / 2 = 15.
  std::vector<Value> sums(2 * n + 2);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      sums[i] += rows[i][j];
      sums[n + j] += rows[i][j];
    }
    sums[2 * n] += rows[i][i];
    sums[2 * n + 1] += rows[i][n - 1 - i];
  }
  return sums == std::vector(sums.size(), static_cast<Value>(n * (n * n + 1) / 2));
}

// Tries every arrangement of the missing values, in lexicographic order.
Results bruteForce(Rows rows) {
  // These point into `rows`, a private copy that is never resized, so they stay valid. Their
  // row-major order is what makes the results lexicographic.
  std::vector<Value*> holes;
  std::vector<Value> values;
  for (std::size_t value = 1; value <= rows.size() * rows.size(); ++value) {
    values.push_back(static_cast<Value>(value));
  }
  for (auto& row : rows) {
    for (Value& cell : row) {
      if (cell == emptyCell) holes.push_back(&cell);
      // Leaves the numbers that the grid does not hold yet. A given number removes at most one, so
      // there are at least as many values as holes.
      std::erase(values, cell);
    }
  }
  Results all;
  do {
    for (std::size_t k = 0; k < holes.size(); ++k) *holes[k] = values[k];
    if (isMagic(rows)) all.emplace_back(rows);
    // With the spare values in descending order, the next permutation has to change a placed one.
    // For one hole and values 2 5 7, the reversal gives 2 7 5 and the next step 5 2 7, so each
    // placement is tried once.
    std::reverse(values.begin() + std::ssize(holes), values.end());  // Spare values have no order.
  } while (std::next_permutation(values.begin(), values.end()));
  return all;
}

// A magic square with some cells emptied, and now and then one spoilt.
Rows randomPuzzle(std::mt19937& random) {
  // None of these holds -1, which would read as an empty cell. Two are not made of the numbers 1
  // to n * n, so an emptied cell may have no value to take it back.
  const std::vector<Rows> squares = {
      magicSquare(3),  {{16, 3, 2, 13}, {5, 10, 11, 8}, {9, 6, 7, 12}, {4, 15, 14, 1}},
      magicSquare(5),  {{6, 3, 6}, {5, 5, 5}, {4, 7, 4}},
      magicSquare(9),  {{13, -4, 6}, {-2, 5, 12}, {4, 14, -3}},
      magicSquare(17),
  };
  Rows rows = squares[random() % squares.size()];
  const std::size_t n = rows.size();
  if (random() % 4 == 0) rows[random() % n][random() % n] = static_cast<Value>(random() % 20);
  // Keeps brute force affordable: 9 holes and 9 missing values already have 9! = 362,880
  // arrangements. The same cell may be drawn twice, which leaves fewer holes.
  for (auto holes = 1 + random() % (n <= 4 ? 9 : 5); holes > 0; --holes) {
    rows[random() % n][random() % n] = emptyCell;
  }
  return rows;
}

// With a bound of 0 a queue holds one task, so most are dropped.
const std::vector<Runtime::SchedulerSettings> schedules = {
    {.threads = 1}, {.threads = 2}, {.threads = 8}, {.threads = 8, .queueBound = 0}};

void expectOnEverySchedule(const std::vector<std::pair<Rows, Results>>& cases) {
  for (const auto& schedule : schedules) {
    onThreads(schedule, [&] {
      for (const auto& [rows, results] : cases) {
        EXPECT_EQ(solveAll(rows), results)
            << textOf(rows) << schedule.threads << " threads, bound " << schedule.queueBound;
      }
    });
  }
}

TEST(Search, GivesEveryCompletionInLexicographicOrder) {
  expectOnEverySchedule({
      {emptySquare(1), {Rows{{1}}}},
      {emptySquare(2), {}},
      {emptySquare(3),
       {Rows{{2, 7, 6}, {9, 5, 1}, {4, 3, 8}}, Rows{{2, 9, 4}, {7, 5, 3}, {6, 1, 8}},
        Rows{{4, 3, 8}, {9, 5, 1}, {2, 7, 6}}, Rows{{4, 9, 2}, {3, 5, 7}, {8, 1, 6}},
        Rows{{6, 1, 8}, {7, 5, 3}, {2, 9, 4}}, Rows{{6, 7, 2}, {1, 5, 9}, {8, 3, 4}},
        Rows{{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}, Rows{{8, 3, 4}, {1, 5, 9}, {6, 7, 2}}}},
      {{{6, -1, 6}, {5, 5, 5}, {4, -1, 4}}, {Rows{{6, 3, 6}, {5, 5, 5}, {4, 7, 4}}}},
      {{{-1, 1}}, {}},
  });
}

TEST(Search, AgreesWithBruteForceOnRandomPuzzles) {
  // The fixed seed gives the same puzzles on each run, so a failure can be repeated.
  std::mt19937 random(1);
  std::vector<std::pair<Rows, Results>> cases;
  while (cases.size() < 200) {
    const Rows rows = randomPuzzle(random);
    cases.emplace_back(rows, bruteForce(rows));
  }
  expectOnEverySchedule(cases);
}

TEST(Search, OnlyTestsAGridWithoutEmptyCells) {
  EXPECT_EQ(solveAll({}), Results{Rows{}});
  EXPECT_EQ(solveAll(magicSquare(5)), Results{magicSquare(5)});
  // Rows and diagonals make 15 here, but the first column makes only 6.
  EXPECT_EQ(solveAll({{1, 6, 8}, {3, 5, 7}, {2, 4, 9}}), Results{std::nullopt});
}

TEST(Search, DoesNoWorkBeforeItIsAskedFor) {
  ResultSequence searched = solver(Grid({{-1}, {1}}));
  EXPECT_THROW(searched.empty(), ListIndexFailure);

  // A grid without empty cells has exactly one result, so empty() can answer before the grid is
  // tested, and the failure waits for take().
  ResultSequence tested = solver(Grid({{1, 2, 3}}));
  ASSERT_FALSE(tested.empty());
  EXPECT_THROW(tested.take(), ListIndexFailure);
}

TEST(Search, GivesAResultWithoutSearchingBeyondIt) {
  const EndlessPuzzle endless;
  const Grid grid(endless.puzzle);
  // If the first result waited for the rest of the search at either depth, this test would not
  // finish.
  for (const ParallelDepth depth : {Index{0}, gridSize(grid) + 1}) {
    ResultSequence results =
        solveNode(RemainingValues(missingValues(grid, gridSize(grid))), Grid(grid), depth);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(rowsOf(results.take().value()), endless.solution);
  }
}

TEST(Search, MayBeDroppedWhileItsTasksRun) {
  onThreads({.threads = 8}, [] {
    // The sequence is a temporary that dies as soon as empty() has answered, whatever its tasks
    // are doing by then.
    for (int round = 0; round < 200; ++round) EXPECT_FALSE(solver(Grid(emptySquare(3))).empty());
  });
}

}  // namespace
}  // namespace Tests
