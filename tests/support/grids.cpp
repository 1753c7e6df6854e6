#include "tests/support/grids.hpp"

#include <algorithm>

namespace Tests {

using Solver::Value;

namespace {

Rows uniformSquare(std::size_t n, Value value) { return {n, std::vector<Value>(n, value)}; }

}  // namespace

Rows rowsOf(const Solver::Grid& grid) {
  Rows rows;
  for (const Solver::Row row : grid.rows()) rows.emplace_back(row.begin(), row.end());
  return rows;
}

std::string textOf(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) text += ' ';
      text += std::to_string(row[k]);
    }
    text += '\n';
  }
  return text;
}

Rows emptySquare(std::size_t n) { return uniformSquare(n, Solver::emptyCell); }

Rows magicSquare(std::size_t n) {
  Rows rows = emptySquare(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      rows[i][j] = static_cast<Value>((i + j + 1 + n / 2) % n * n + (i + 2 * j + 1) % n + 1);
    }
  }
  return rows;
}

Rows deepPuzzle(std::size_t n) {
  Rows rows = magicSquare(n);
  for (std::size_t i = 0; i < n; ++i) rows[i][i] = Solver::emptyCell;
  return rows;
}

// All cells start at the average. The values 1, 2, 3... go into the first two rows, each balanced
// in a spare row and a spare column off the diagonals. The first row alone then has 16! orders to
// try.
EndlessPuzzle::EndlessPuzzle() {
  constexpr std::size_t n = 39;
  constexpr std::size_t perRow = emptyCells / 2;
  constexpr std::size_t spareRow = 19;
  constexpr std::size_t spareColumn = 30;
  constexpr Value average = (n * n + 1) / 2;

  solution = uniformSquare(n, average);
  for (std::size_t k = 0; k < emptyCells; ++k) {
    const std::size_t row = k / perRow;
    const std::size_t column = 2 + k % perRow;
    const Value change = static_cast<Value>(k + 1) - average;
    solution[row][column] += change;
    solution[row][spareColumn] -= change;
    solution[spareRow][column] -= change;
    solution[spareRow][spareColumn] += change;
  }
  puzzle = solution;
  for (auto& row : puzzle) {
    std::replace_if(
        row.begin(), row.end(), [](Value cell) { return cell >= 1 && cell <= Value{emptyCells}; },
        Solver::emptyCell);
  }
}

}  // namespace Tests
