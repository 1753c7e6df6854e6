// The three ways to solve a node's children. Each is read back in child order, which is why the
// results do not depend on the number of threads.
#pragma once

#include "runtime/tasks/task.hpp"
#include "runtime/values/sequence.hpp"
#include "solver/expansion.hpp"
#include "solver/search.hpp"

namespace Solver {

using Entry = Runtime::Task<ResultSequence>;

// One task for each child, in child order. All exist before the first is read.
using EntrySequence = Runtime::Computed<Entry>;

// Each task searches its child as far as the first result, so that the reader gets that one early.
EntrySequence solveChildrenParallel(ParallelDepth depth, ChildSequence&& children);

// Each task searches its child's whole subtree. These are the units of parallel work.
EntrySequence solveChildrenParallelFull(ChildSequence&& children);

// No tasks: a child is found and searched when the reader has used up those before it.
ResultSequence solveChildrenSequential(ParallelDepth depth, ChildSequence&& children);

// The results of all entries. An entry is read when the reader has used up those before it.
ResultSequence concatResults(EntrySequence entries);

}  // namespace Solver
