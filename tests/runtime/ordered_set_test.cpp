/*
 * Compares OrderedSet with std::set on random values and checks that a huge range can be handled
 * without listing its members. Both tests read a set through membersOf, which walks its ascending
 * cursor, so order and duplicates are checked along with the contents.
 */
#include "runtime/values/ordered_set.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <set>

namespace Tests {
namespace {

using Runtime::OrderedSet;
using Value = OrderedSet::Value;
using Values = std::vector<Value>;

// The bound lets a test look at the start of a set that is too large to be copied.
Values membersOf(const OrderedSet& set, std::size_t atMost = 1000) {
  Values members;
  for (auto cursor = set.ascending(); members.size() < atMost && !cursor.empty();) {
    members.push_back(cursor.take());
  }
  return members;
}

// Crowded around the places where the representation changes or arithmetic could overflow.
Values randomValues(std::mt19937& random) {
  using Limits = std::numeric_limits<Value>;
  // Adding 0 to 7 gives the windows min to min + 7, -4 to 3, 61 to 68 and max - 7 to max, so no
  // sum overflows.
  constexpr std::array<Value, 4> starts = {Limits::min(), -4, 61, Limits::max() - 7};
  // Up to 39 values from 32 possible ones: duplicates are common, and empty lists occur.
  Values values(random() % 40);
  for (Value& value : values) value = starts[random() % 4] + static_cast<Value>(random() % 8);
  return values;
}

TEST(OrderedSet, AgreesWithTheStandardSet) {
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    const Values left = randomValues(random);
    const Values right = randomValues(random);
    SCOPED_TRACE(testing::PrintToString(left) + " and " + testing::PrintToString(right));

    const OrderedSet set(left);
    OrderedSet reduced = set;
    std::set<Value> both(left.begin(), left.end());
    std::set<Value> rest = both;
    const Values members(both.begin(), both.end());
    for (const Value value : right) {
      // Removing the values one by one must lead to the same set as one call of difference.
      reduced = reduced.without(value);
      both.insert(value);
      rest.erase(value);
    }
    ASSERT_EQ(membersOf(unionOf(set, OrderedSet(right))), Values(both.begin(), both.end()));
    ASSERT_EQ(membersOf(difference(set, OrderedSet(right))), Values(rest.begin(), rest.end()));
    ASSERT_EQ(membersOf(reduced), Values(rest.begin(), rest.end()));
    // The set itself must not have changed, although reduced began as its copy.
    ASSERT_EQ(membersOf(set), members);
  }
}

TEST(OrderedSet, ARangeCostsNothingForItsLength) {
  const OrderedSet huge = OrderedSet::range(-2, std::numeric_limits<Value>::max());
  // Taking out 0 to 63 and then 66 leaves -2, -1, 64, 65, 67 and 68 as the first six.
  EXPECT_EQ(membersOf(difference(huge, OrderedSet::range(0, 63)).without(66), 6),
            (Values{-2, -1, 64, 65, 67, 68}));
  EXPECT_EQ(membersOf(OrderedSet::range(1, 0)), Values{});
}

}  // namespace
}  // namespace Tests
