// Grids as plain vectors, which tests can build, compare and print.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/grid.hpp"

namespace Tests {

using Rows = std::vector<std::vector<Solver::Value>>;

Rows rowsOf(const Solver::Grid& grid);

// As an input file holds them.
std::string textOf(const Rows& rows);

Rows emptySquare(std::size_t n);

// `n` must be odd.
Rows magicSquare(std::size_t n);

// The same with one cell of each row emptied: a search n levels deep, with one result.
Rows deepPuzzle(std::size_t n);

// A puzzle whose only solution lies on the search's very first path, with years of search behind
// it.
struct EndlessPuzzle {
  EndlessPuzzle();

  static constexpr std::size_t emptyCells = 32;
  Rows puzzle;
  Rows solution;
};

}  // namespace Tests
