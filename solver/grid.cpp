/*
 * Copies rows of any lengths into one block, measured in a first pass and filled in a second.
 */
#include "solver/grid.hpp"

#include <algorithm>

namespace Solver {

Grid::Grid(const std::vector<std::vector<Value>>& rows) {
  Index cellCount = 0;
  bool square = true;
  for (const auto& row : rows) {
    cellCount += std::ssize(row);
    square = square && row.size() == rows.size();
  }

  storage_ = Storage::make(std::ssize(rows), cellCount, square);
  Row* entry = storage_->rows();
  auto* cells = reinterpret_cast<Value*>(entry + rows.size());
  for (const auto& row : rows) {
    new (entry++) Row(cells, row.size());
    // The end of this copy is where the next row's cells begin.
    cells = std::copy(row.begin(), row.end(), cells);
  }
}

}  // namespace Solver
