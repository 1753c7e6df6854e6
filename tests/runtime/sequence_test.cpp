/*
 * Checks that a joined sequence expands its parts lazily and in order, and that a very long one
 * needs no deep recursion.
 */
#include "runtime/values/sequence.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "runtime/tasks/thread.hpp"

namespace Tests {
namespace {

using namespace Runtime;
using Numbers = std::vector<int>;

TEST(Sequence, AJoinExpandsAPartOnlyWhenThoseBeforeAreUsedUp) {
  Numbers expanded;
  Sequence<int> all = joined(Computed(Numbers{0, 2, 0, 1, 0}), [&](int count) {
    expanded.push_back(count);
    return Sequence<int>(Computed(Numbers(static_cast<std::size_t>(count), count)));
  });
  // Part 0 is empty, so the first take expands 0 and 2. The second 2 comes from the same part, and
  // the third take passes another 0 to reach 1.
  for (const Numbers& soFar : {Numbers{0, 2}, Numbers{0, 2}, Numbers{0, 2, 0, 1}}) {
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.take(), soFar.back());
    EXPECT_EQ(expanded, soFar);
  }
  EXPECT_TRUE(all.empty());
}

TEST(Sequence, ALongOneIsReadAndDestroyedOnASmallStack) {
  // With 2 MiB of stack for a million parts, a call for each part would have about two bytes.
  const Thread thread(2 << 20, [] {
    Numbers parts(1'000'000);
    std::iota(parts.begin(), parts.end(), 0);
    auto secondHalf = computeAll(joined(Computed(parts), [](int part) {
      return part < 500'000 ? Sequence<int>() : single([part] { return part; });
    }));
    ASSERT_FALSE(secondHalf.empty());
    EXPECT_EQ(secondHalf.take(), 500'000);
  });
}

}  // namespace
}  // namespace Tests
