// The transposed grid: its line k holds, in row order, cell k of every row that has one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "solver/grid.hpp"
#include "solver/shape.hpp"

namespace Solver {

// The transpose of a square is the same cells, read the other way.
template <GridLike G>
class TransposedSquare {
 public:
  explicit TransposedSquare(const G& square) : square_(square) {}

  auto rowCount() const { return square_.rowCount(); }
  auto rowLength(Index /*row*/) const { return square_.rowCount(); }
  Value cell(Index line, Index k) const { return square_.cell(k, line); }

 private:
  const G& square_;
};

// The columns of any other grid close up over its short rows, so they are copied out.
class Columns : public Grid {
 public:
  template <GridLike G>
  explicit Columns(const G& grid) : Grid(columnsOf(grid)) {}

 private:
  template <GridLike G>
  static std::vector<std::vector<Value>> columnsOf(const G& grid) {
    std::vector<std::vector<Value>> columns;
    for (Index row = 0; row < grid.rowCount(); ++row) {
      const Index length = grid.rowLength(row);
      columns.resize(std::max(columns.size(), static_cast<std::size_t>(length)));
      for (Index column = 0; column < length; ++column) {
        columns[static_cast<std::size_t>(column)].push_back(grid.cell(row, column));
      }
    }
    return columns;
  }
};

// `grid` must outlive the result.
template <GridLike G>
auto transposed(const G& grid) {
  if constexpr (alwaysSquare<G>) {
    return TransposedSquare<G>(grid);
  } else {
    return Columns(grid);
  }
}

}  // namespace Solver
