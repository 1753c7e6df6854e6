// The grid: rows of numbers that never change, shared between a grid and those made from it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "runtime/memory/recycler.hpp"
#include "runtime/memory/reference_count.hpp"

namespace Solver {

using Value = std::int64_t;
using Index = std::int64_t;
using Row = std::span<const Value>;

inline constexpr Value emptyCell = -1;

// What the rules ask of a grid, or of a view that stands for one.
template <class G>
concept GridLike = requires(const G& grid, Index row, Index column) {
  { grid.rowCount() } -> std::convertible_to<Index>;
  { grid.rowLength(row) } -> std::convertible_to<Index>;
  { grid.cell(row, column) } -> std::same_as<Value>;
};

// Rows of any lengths. A copy is cheap, and any thread may read it.
class Grid {
 public:
  explicit Grid(const std::vector<std::vector<Value>>& rows);

  Grid(const Grid& other) : storage_(other.storage_) { storage_->holders.retain(); }
  Grid(Grid&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
  Grid& operator=(Grid other) noexcept {
    std::swap(storage_, other.storage_);
    return *this;
  }
  ~Grid() {
    // A loop, since the chain of parents is as long as the search is deep.
    while (storage_ != nullptr && storage_->holders.release()) {
      const std::size_t bytes = storage_->bytes;
      Runtime::Recycler::deallocate(std::exchange(storage_, storage_->parent), bytes);
    }
  }

  std::span<const Row> rows() const { return {storage_->rows(), storage_->rowCount}; }
  Row row(Index row) const { return storage_->rows()[row]; }
  Index rowCount() const { return std::ssize(rows()); }
  Index rowLength(Index row) const { return std::ssize(this->row(row)); }
  Value cell(Index row, Index column) const { return this->row(row).data()[column]; }
  bool isSquare() const { return storage_->isSquare; }

  // This grid with row `changed` taken from `view`, which has its shape. The other rows are shared.
  template <GridLike View>
  Grid withRowOf(const View& view, Index changed) const {
    const Index rowCount = view.rowCount();
    const Index length = view.rowLength(changed);
    Storage* const child = Storage::make(rowCount, length, isSquare());
    Row* const rows = child->rows();
    auto* const cells = reinterpret_cast<Value*>(rows + rowCount);
    for (Index column = 0; column < length; ++column) cells[column] = view.cell(changed, column);
    for (Index index = 0; index < rowCount; ++index) new (rows + index) Row(row(index));
    rows[changed] = Row(cells, cells + length);
    child->parent = storage_;
    storage_->holders.retain();
    return Grid(child);
  }

 private:
  // One block: this header, the table of rows, and the cells of the rows that the grid owns. It
  // borrows the other rows and holds its parent to keep them alive. A count on each row would do
  // too, but every thread would fight over those of the input.
  struct Storage {
    Runtime::ReferenceCount holders;
    Storage* parent;
    std::size_t bytes;
    std::size_t rowCount;
    bool isSquare;

    static Storage* make(Index rows, Index ownCells, bool square) {
      const auto rowCount = static_cast<std::size_t>(rows);
      const std::size_t bytes = sizeof(Storage) + rowCount * sizeof(Row) +
                                static_cast<std::size_t>(ownCells) * sizeof(Value);
      return new (Runtime::Recycler::allocate(bytes)) Storage{{}, nullptr, bytes, rowCount, square};
    }
    Row* rows() { return reinterpret_cast<Row*>(this + 1); }
  };

  explicit Grid(Storage* storage) : storage_(storage) {}

  Storage* storage_;  // Null only after a move.
};

}  // namespace Solver
