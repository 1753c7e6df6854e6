#include "solver/child_evaluation.hpp"

#include <utility>

namespace Solver {

namespace {

using Entry = Runtime::Task<ResultSequence>;

ResultSequence solveChild(SearchNode&& child, ParallelDepth depth) {
  return solveNode(std::move(child.remaining), std::move(child.grid), depth);
}

template <class Solve>
EntrySequence taskForEach(ChildSequence&& children, Solve solve) {
  return Runtime::computeAll(std::move(children), [&](SearchNode&& child) {
    return Entry([solve, child = std::move(child)]() mutable { return solve(std::move(child)); });
  });
}

}  // namespace

EntrySequence solveChildrenParallel(ParallelDepth depth, ChildSequence&& children) {
  return taskForEach(std::move(children),
                     [depth](SearchNode&& child) { return solveChild(std::move(child), depth); });
}

EntrySequence solveChildrenParallelFull(ChildSequence&& children) {
  return taskForEach(std::move(children), [](SearchNode&& child) {
    return ResultSequence(Runtime::computeAll(solveChild(std::move(child), 0)));
  });
}

ResultSequence solveChildrenSequential(ParallelDepth depth, ChildSequence&& children) {
  return Runtime::joined(std::move(children), [depth](SearchNode&& child) {
    return solveChild(std::move(child), depth);
  });
}

ResultSequence concatResults(EntrySequence entries) {
  return Runtime::joined(std::move(entries), [](Entry entry) { return std::move(entry.read()); });
}

}  // namespace Solver
