#include "solver/expansion.hpp"

#include "solver/line_rule.hpp"
#include "solver/shape.hpp"

namespace Solver {

// The program spends most of its time here. Flattened, the views vanish and the line rule becomes
// straight code; kept out of line, each size gets the registers to itself.
template <GridLike G>
[[gnu::flatten, gnu::noinline]] void ChildSequence::findChildIn(const G& shapedGrid) {
  while (!candidates_.empty()) {
    const Value value = candidates_.take();
    const auto placement = setCell(cell_.row, cell_.column, value, shapedGrid);
    if (passesLineRule(placement)) {
      child_.emplace(
          SearchNode{grid_.withRowOf(placement, cell_.row), RemainingValues(remaining_, value)});
      return;
    }
  }
}

void ChildSequence::findChild() {
  withShape(grid_, [this](const auto& shapedGrid) { findChildIn(shapedGrid); });
}

}  // namespace Solver
