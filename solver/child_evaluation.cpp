#include "solver/child_evaluation.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace Solver {

namespace {

ResultSequence solveChild(SearchNode&& child, ParallelDepth depth) {
  return solveNode(std::move(child.remaining), std::move(child.grid), depth);
}

// A thread can be recalled from a task (see Runtime::Task), so both kinds solve a copy of their
// child. This kind keeps its place; the other, which is at the bottom of the task levels, restarts.
struct FirstResult {
  SearchNode child;
  ParallelDepth depth;
  std::optional<ResultSequence> results{};

  ResultSequence operator()() {
    if (!results) results = solveChild(SearchNode(child), depth);
    return results->empty() ? ResultSequence() : std::move(*results);
  }
};

struct WholeSubtree {
  SearchNode child;

  ResultSequence operator()() const {
    return Runtime::computeAll(solveChild(SearchNode(child), 0));
  }
};

// An entry stays in place while it is read, so after a recall the reading goes on where it was.
class Concatenation {
 public:
  explicit Concatenation(EntrySequence entries) : entries_(std::move(entries)) {}

  bool empty() {
    while (!entries_.empty() && entries_.front().read().empty()) entries_.take();
    return entries_.empty();
  }
  LeafResult take() { return entries_.front().read().take(); }

 private:
  EntrySequence entries_;
};

}  // namespace

EntrySequence solveChildrenParallel(ParallelDepth depth, ChildSequence&& children) {
  std::vector<Entry> entries;
  while (!children.empty()) entries.emplace_back(FirstResult{children.take(), depth});
  return EntrySequence(std::move(entries));
}

EntrySequence solveChildrenParallelFull(ChildSequence&& children) {
  std::vector<Entry> entries;
  while (!children.empty()) entries.emplace_back(WholeSubtree{children.take()});
  return EntrySequence(std::move(entries));
}

ResultSequence solveChildrenSequential(ParallelDepth depth, ChildSequence&& children) {
  return Runtime::joined(std::move(children), [depth](SearchNode&& child) {
    return solveChild(std::move(child), depth);
  });
}

ResultSequence concatResults(EntrySequence entries) {
  return ResultSequence(Concatenation(std::move(entries)));
}

}  // namespace Solver
