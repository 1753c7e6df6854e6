/*
 * Builds and combines sets that keep the values 1 to 64 in a bit mask and the rest in sorted,
 * separate runs. The constructor, range() and unionOf() put runs in order of their first values
 * and leave it to normalized() to restore that form. difference() treats mask and runs apart,
 * since taking values away cannot break it.
 */
#include "runtime/values/ordered_set.hpp"

#include <algorithm>
#include <iterator>

namespace Runtime {

namespace {

constexpr auto byFirstValue = [](const auto& left, const auto& right) {
  return left.first < right.first;
};

}  // namespace

std::shared_ptr<const OrderedSet::Runs> OrderedSet::share(Runs runs) {
  return runs.empty() ? nullptr : std::make_shared<const Runs>(std::move(runs));
}

OrderedSet OrderedSet::normalized(std::uint64_t small, const Runs& sorted) {
  Runs merged;
  for (const Run& run : sorted) {
    // {70, 75} and {76, 80} touch and become {70, 80}. The subtraction is reached only if
    // run.first is above another value, so it cannot overflow.
    const bool touches = !merged.empty() && (run.first <= merged.back().last ||  //
                                             run.first - 1 == merged.back().last);
    if (touches) {
      merged.back().last = std::max(merged.back().last, run.last);
    } else {
      merged.push_back(run);
    }
  }

  Runs others;
  // Splits each run around the small values: {-2, 70} leaves {-2, 0} and {65, 70} and sets all 64
  // bits.
  for (const auto& [first, last] : merged) {
    if (first < 1) others.push_back({first, std::min<Value>(last, 0)});
    for (Value value = std::max<Value>(first, 1); value <= std::min(last, largestSmall); ++value) {
      small |= bitOf(value);
    }
    if (last > largestSmall) others.push_back({std::max(first, largestSmall + 1), last});
  }
  return {small, share(std::move(others))};
}

OrderedSet::OrderedSet(std::span<const Value> values) {
  Runs singles;
  singles.reserve(values.size());
  for (const Value value : values) singles.push_back({value, value});
  std::sort(singles.begin(), singles.end(), byFirstValue);
  *this = normalized(0, singles);
}

OrderedSet OrderedSet::range(Value first, Value last) {
  return first <= last ? normalized(0, {{first, last}}) : OrderedSet();
}

OrderedSet unionOf(const OrderedSet& left, const OrderedSet& right) {
  OrderedSet::Runs both;
  both.reserve(left.runs().size() + right.runs().size());
  std::merge(left.runs().begin(), left.runs().end(), right.runs().begin(), right.runs().end(),
             std::back_inserter(both), byFirstValue);
  return OrderedSet::normalized(left.small_ | right.small_, both);
}

OrderedSet difference(const OrderedSet& left, const OrderedSet& right) {
  return {left.small_ & ~right.small_,
          OrderedSet::share(OrderedSet::subtract(left.runs(), right.runs()))};
}

OrderedSet::Runs OrderedSet::subtract(std::span<const Run> runs, std::span<const Run> holes) {
  Runs kept;
  // Enough for the result, as each hole adds at most one piece.
  kept.reserve(runs.size() + holes.size());
  auto hole = holes.begin();
  // Run {65, 100} with holes {70, 80} and {90, 120}: the first hole yields {65, 69} and moves
  // `first` to 81, the second ends the run with {81, 89}.
  for (auto [first, last] : runs) {
    for (; hole != holes.end() && hole->last < last; ++hole) {
      if (first < hole->first) kept.push_back({first, hole->first - 1});
      // The hole may lie wholly before the run, hence the maximum. It ends below `last`, so adding
      // 1 cannot overflow.
      first = std::max(first, hole->last + 1);
    }
    // The next hole reaches to the end of this run or beyond, so it stays for the runs behind.
    if (hole == holes.end() || last < hole->first) {
      kept.push_back({first, last});
    } else if (first < hole->first) {
      kept.push_back({first, hole->first - 1});
    }
  }
  return kept;
}

OrderedSet::Value OrderedSet::Ascending::takeFromRun() {
  if (next_ < (*runs_)[run_].last) return next_++;
  // The end of a run is handed out without stepping past it, which would overflow at the largest
  // value.
  const Value last = next_;
  enterRun(run_ + 1);
  return last;
}

void OrderedSet::Ascending::enterRun(std::size_t run) {
  run_ = run;
  if (run_ < runs_->size()) {
    next_ = (*runs_)[run_].first;
  } else {
    runs_.reset();
  }
}

}  // namespace Runtime
