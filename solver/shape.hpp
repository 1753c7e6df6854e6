// Telling the compiler a grid's shape. The rules are written once, for any GridLike; instantiated
// for a square of constant size, their loops unroll and their bounds checks fall away.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

#include "solver/grid.hpp"

namespace Solver {

// A size known at compile time. It converts to Index, the type of a size known only at run time.
template <Index N>
using Constant = std::integral_constant<Index, N>;

// A view of a grid that is known to be square.
template <class Size>
class Square {
 public:
  Square(const Grid& grid, Size size) : grid_(grid), size_(size) {}

  Size rowCount() const { return size_; }
  Size rowLength(Index /*row*/) const { return size_; }
  Value cell(Index row, Index column) const { return grid_.cell(row, column); }
  Row row(Index row) const { return grid_.row(row).first(static_cast<std::size_t>(Index{size_})); }

 private:
  const Grid& grid_;
  [[no_unique_address]] Size size_;
};

// Whether every grid of type G is square.
template <GridLike G>
inline constexpr bool alwaysSquare = false;
template <class Size>
inline constexpr bool alwaysSquare<Square<Size>> = true;

// Smaller squares are solved in no time anyway; larger ones no longer repay the code.
inline constexpr Index smallestConstantSize = 4;
inline constexpr Index largestConstantSize = 16;

// Calls `function` with the view of `grid` whose type says most about its shape.
template <Index N = smallestConstantSize, class Function>
auto withShape(const Grid& grid, const Function& function) {
  if constexpr (N <= largestConstantSize) {
    if (grid.isSquare() && grid.rowCount() == N) return function(Square(grid, Constant<N>()));
    return withShape<N + 1>(grid, function);
  } else {
    return grid.isSquare() ? function(Square(grid, grid.rowCount())) : function(grid);
  }
}

}  // namespace Solver
