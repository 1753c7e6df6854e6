// An immutable ordered set of 64-bit integers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Runtime {

// The members are kept as sorted runs of consecutive values, so a set costs what its gaps cost,
// however many values lie between them. The values 1 to 64 are one bit each instead: a set of small
// numbers is copied, reduced and enumerated without touching the heap.
class OrderedSet {
 public:
  using Value = std::int64_t;
  class Ascending;

  OrderedSet() = default;
  // The values may come in any order, and duplicates collapse.
  explicit OrderedSet(std::span<const Value> values);
  // The values from `first` to `last`, both included.
  static OrderedSet range(Value first, Value last);

  friend OrderedSet unionOf(const OrderedSet& left, const OrderedSet& right);
  friend OrderedSet difference(const OrderedSet& left, const OrderedSet& right);

  OrderedSet without(Value value) const {
    if (isSmall(value)) return {small_ & ~bitOf(value), runs_};
    return {small_, share(subtract(runs(), {{{value, value}}}))};
  }

  Ascending ascending() const;

 private:
  struct Run {
    Value first;
    Value last;
  };
  using Runs = std::vector<Run>;

  static constexpr Value largestSmall = 64;
  static bool isSmall(Value value) { return value >= 1 && value <= largestSmall; }
  static std::uint64_t bitOf(Value small) { return std::uint64_t{1} << (small - 1); }

  OrderedSet(std::uint64_t small, std::shared_ptr<const Runs> runs)
      : small_(small), runs_(std::move(runs)) {}
  // The runs must be sorted by their first values; they may overlap and may hold small values.
  static OrderedSet normalized(std::uint64_t small, const Runs& sorted);
  static Runs subtract(std::span<const Run> runs, std::span<const Run> holes);
  static std::shared_ptr<const Runs> share(Runs runs);
  std::span<const Run> runs() const { return runs_ ? *runs_ : std::span<const Run>(); }

  std::uint64_t small_ = 0;
  std::shared_ptr<const Runs> runs_;  // Sorted, apart, free of small values; null if none.
};

// A cursor over the members of a set, from the least.
class OrderedSet::Ascending {
 public:
  explicit Ascending(const OrderedSet& set) : small_(set.small_), runs_(set.runs_) {
    if (runs_) enterRun(0);
  }

  bool empty() const { return small_ == 0 && !runs_; }

  Value take() {
    if (runs_ && (small_ == 0 || next_ < 1)) return takeFromRun();
    const Value least = std::countr_zero(small_) + 1;
    small_ &= small_ - 1;
    return least;
  }

 private:
  Value takeFromRun();
  void enterRun(std::size_t run);

  std::uint64_t small_;
  std::shared_ptr<const Runs> runs_;  // Null once the last run is used up.
  std::size_t run_ = 0;
  Value next_ = 0;
};

inline OrderedSet::Ascending OrderedSet::ascending() const { return Ascending(*this); }

}  // namespace Runtime
