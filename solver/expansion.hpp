// The children of a search node: one for each value that its empty cell can take.
#pragma once

#include <optional>
#include <utility>

#include "runtime/values/ordered_set.hpp"
#include "solver/cells.hpp"
#include "solver/grid.hpp"

namespace Solver {

using Runtime::OrderedSet;

// The values that a node may still place. A child's set is its parent's without one value, and is
// computed only if the child is expanded.
class RemainingValues {
 public:
  explicit RemainingValues(OrderedSet values, std::optional<Value> placed = std::nullopt)
      : values_(std::move(values)), placed_(placed) {}

  OrderedSet compute() && { return placed_ ? values_.without(*placed_) : std::move(values_); }

 private:
  OrderedSet values_;
  std::optional<Value> placed_;
};

struct SearchNode {
  Grid grid;
  RemainingValues remaining;
};

// A cursor over a node's children. A candidate is tested only when a child is asked for.
class ChildSequence {
 public:
  ChildSequence(OrderedSet::Ascending&& candidates, Position cell, Grid&& grid,
                OrderedSet&& remaining)
      : candidates_(std::move(candidates)),
        cell_(cell),
        grid_(std::move(grid)),
        remaining_(std::move(remaining)) {
    findChild();
  }

  bool empty() {
    if (!child_ && !candidates_.empty()) findChild();
    return !child_;
  }

  SearchNode take() {
    SearchNode child = std::move(*child_);
    child_.reset();
    return child;
  }

 private:
  void findChild();
  template <GridLike G>
  void findChildIn(const G& shapedGrid);

  OrderedSet::Ascending candidates_;  // Those not tried yet.
  Position cell_;
  Grid grid_;
  OrderedSet remaining_;
  std::optional<SearchNode> child_;  // Found, and not taken yet.
};

// The children that come of putting `candidates`, in their order, into the given cell of `grid`.
// The first child is found before this returns; a ListIndexFailure can arise only until then.
inline ChildSequence fillCell(OrderedSet::Ascending&& candidates, Index column, Index row,
                              Grid&& grid, OrderedSet&& remaining) {
  return {std::move(candidates), {row, column}, std::move(grid), std::move(remaining)};
}

}  // namespace Solver
