// Finding the next empty cell, and putting a value into it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "runtime/memory/recycler.hpp"
#include "solver/grid.hpp"
#include "solver/shape.hpp"

namespace Solver {

struct Position {
  Index row;
  Index column;

  bool operator==(const Position&) const = default;
};

inline constexpr Position noEmptyCell{-1, -1};

inline bool rowComplete(Row row) {
  for (const Value cell : row) {
    if (cell == emptyCell) return false;
  }
  return true;
}

// The first empty cell in row-major order, the rows being numbered from `firstRow`.
template <GridLike G>
Position findEmptyCell(Index firstRow, const G& rows) {
  for (Index row = 0; row < rows.rowCount(); ++row) {
    for (Index column = 0; column < rows.rowLength(row); ++column) {
      if (rows.cell(row, column) == emptyCell) return {firstRow + row, column};
    }
  }
  return noEmptyCell;
}

// Room for `size` elements: on the stack if the size is a constant.
template <class T, Index N>
std::array<T, std::size_t{N}> scratch(Constant<N> /*size*/) {
  return {};
}
template <class T>
auto scratch(Index size) {
  return std::vector<T, Runtime::RecyclingAllocator<T>>(static_cast<std::size_t>(size));
}

// A view of a grid with one cell changed. Most candidates are rejected, so each is tested in this
// form, and only an accepted one becomes a Grid (see Grid::withRowOf).
template <GridLike G>
class Placement {
 public:
  Placement(Position at, Value value, const G& grid)
      : grid_(grid),
        changed_(scratch<Value>(grid.rowLength(at.row))),
        rows_(scratch<const Value*>(grid.rowCount())) {
    for (Index column = 0; column < rowLength(at.row); ++column) {
      changed_.data()[column] = grid.cell(at.row, column);
    }
    changed_.data()[at.column] = value;
    for (Index row = 0; row < rowCount(); ++row) rows_.data()[row] = grid.row(row).data();
    rows_.data()[at.row] = changed_.data();
  }
  Placement(const Placement&) = delete;  // It points into itself.
  Placement& operator=(const Placement&) = delete;

  auto rowCount() const { return grid_.rowCount(); }
  auto rowLength(Index row) const { return grid_.rowLength(row); }
  Value cell(Index row, Index column) const { return rows_.data()[row][column]; }

 private:
  const G& grid_;
  decltype(scratch<Value>(grid_.rowLength(0))) changed_;
  decltype(scratch<const Value*>(grid_.rowCount())) rows_;
};

template <GridLike G>
inline constexpr bool alwaysSquare<Placement<G>> = alwaysSquare<G>;

// `grid` with `value` at the given place, which must lie inside it. `grid` must outlive the result.
template <GridLike G>
Placement<G> setCell(Index row, Index column, Value value, const G& grid) {
  return {{row, column}, value, grid};
}

}  // namespace Solver
