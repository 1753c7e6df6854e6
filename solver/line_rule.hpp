// The line rule: a full line sums to the magic constant, and a partial line to less.
//
// Lines are read in place and on demand. For a grid that is not square the order of reading decides
// between `false` and a ListIndexFailure, so that order is part of the rule.
//
// The always_inline marks are for clang, which otherwise leaves calls in the innermost loops.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "solver/grid.hpp"
#include "solver/list_index_failure.hpp"
#include "solver/transpose.hpp"

namespace Solver {

// Arithmetic wraps, so it is done unsigned and compared signed.
constexpr Value magicConstant(Index n) {
  const auto size = static_cast<std::uint64_t>(n);
  return static_cast<Value>((size * size + 1) * size) >> 1;
}

constexpr bool isFilled(Value cell) { return cell != emptyCell; }

// The cells `at(0)` to `at(length - 1)` of a row or a diagonal, none of them read yet.
template <class Length, class At>
struct Cells {
  Cells(Length count, At cellAt) : length(count), at(cellAt) {}

  Length length;
  At at;
};

// The filled ones among some cells. Making the line counts them, and so reads every cell.
template <class C>
class Line {
 public:
  [[gnu::always_inline]] explicit Line(const C& cells) : cells_(cells) {
    for (Index k = 0; k < cells.length; ++k) {
      if (!isFilled(cells.at(k))) ++emptyCount_;
    }
  }

  Index count() const { return cells_.length - emptyCount_; }

  // Adding all cells and taking the empty ones back out is faster than testing each again.
  Value sum() const {
    std::uint64_t sum = 0;
    for (Index k = 0; k < cells_.length; ++k) sum += static_cast<std::uint64_t>(cells_.at(k));
    return static_cast<Value>(sum - static_cast<std::uint64_t>(emptyCount_ * emptyCell));
  }

 private:
  C cells_;
  Index emptyCount_ = 0;
};

template <GridLike G>
Value diagonalCell(const G& grid, Index row, Index column) {
  if (column >= grid.rowLength(row)) {
    const char* const line = std::is_same_v<G, Columns> ? "column" : "row";
    throw ListIndexFailure(line, row, grid.rowLength(row), grid.rowCount());
  }
  return grid.cell(row, column);
}

// From row j, the cell in column start + j.
template <GridLike G>
auto diagonal(Index start, const G& rows) {
  return Cells(rows.rowCount(), [=, &rows](Index j) { return diagonalCell(rows, j, start + j); });
}

// From row j, the cell in column n - 1 - (start + j).
template <GridLike G>
auto antiDiagonal(Index n, Index start, const G& rows) {
  return Cells(rows.rowCount(),
               [=, &rows](Index j) { return diagonalCell(rows, j, n - 1 - (start + j)); });
}

// A grid's rows from the top, and then two more lines.
template <GridLike G, class Extra>
struct LineSequence {
  const G& rows;
  Extra extra;

  // Stops at the first line that fails.
  template <class Test>
  [[gnu::always_inline]] bool all(Test test) const {
    for (Index row = 0; row < rows.rowCount(); ++row) {
      const Cells cells(rows.rowLength(row), [&](Index column) { return rows.cell(row, column); });
      if (!test(Line(cells))) return false;
    }
    return test(Line(extra.first)) && test(Line(extra.second));
  }
};

template <class Extra, GridLike G>
LineSequence<G, Extra> filledLines(Extra extra, const G& rows) {
  return {rows, extra};
}

// The rule for the rows and the diagonals. A line with more than n filled cells is not tested.
template <GridLike G>
[[gnu::always_inline]] inline bool checkLines(const G& grid) {
  const Index n = grid.rowCount();
  const Value magic = magicConstant(n);
  const auto lines = filledLines(std::pair(diagonal(0, grid), antiDiagonal(n, 0, grid)), grid);
  return lines.all([=](const auto& line) { return line.count() != n || line.sum() == magic; }) &&
         lines.all([=](const auto& line) { return line.count() >= n || line.sum() < magic; });
}

// The rule for the columns too.
template <GridLike G>
bool passesLineRule(const G& grid) {
  return checkLines(grid) && checkLines(transposed(grid));
}

}  // namespace Solver
