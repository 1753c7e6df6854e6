// Sequences that are produced on demand, for one reader.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

// A reader's place in a sequence.
//   empty()  does the work of finding the next element, if it is not found yet, and no more.
//   take()   hands that element over and moves behind it. It needs an empty() that said false.
template <class C>
concept Cursor = requires(C cursor) {
  { cursor.empty() } -> std::same_as<bool>;
  cursor.take();
};

template <Cursor C>
using ElementOf = decltype(std::declval<C&>().take());

// Any cursor over elements of type T. An empty sequence allocates nothing.
template <class T>
class Sequence {
 public:
  Sequence() = default;

  template <Cursor C>
  explicit Sequence(C cursor) : source_(std::make_unique<SourceOf<C>>(std::move(cursor))) {}

  bool empty() { return !source_ || source_->empty(); }
  T take() { return source_->take(); }

 private:
  struct Source {
    virtual ~Source() = default;
    virtual bool empty() = 0;
    virtual T take() = 0;
  };

  template <Cursor C>
  struct SourceOf final : Source {
    explicit SourceOf(C&& from) : cursor(std::move(from)) {}
    bool empty() override { return cursor.empty(); }
    T take() override { return cursor.take(); }
    C cursor;
  };

  std::unique_ptr<Source> source_;
};

// A cursor over elements that all exist already.
template <class T>
class Computed {
 public:
  explicit Computed(std::vector<T> elements) : elements_(std::move(elements)) {}

  bool empty() const { return next_ == elements_.size(); }
  T& front() { return elements_[next_]; }
  T take() { return std::move(elements_[next_++]); }

 private:
  std::vector<T> elements_;
  std::size_t next_ = 0;
};

// The same elements, all computed now.
template <class T>
Sequence<T> computeAll(Sequence<T> sequence) {
  std::vector<T> elements;
  while (!sequence.empty()) elements.push_back(sequence.take());
  return elements.empty() ? Sequence<T>() : Sequence<T>(Computed(std::move(elements)));
}

// The sequence of the one element `compute()`, which is called when the element is taken.
template <class Compute>
auto single(Compute compute) {
  struct Single {
    Compute compute;
    bool taken = false;

    bool empty() const { return taken; }
    auto take() {
      taken = true;
      return compute();
    }
  };
  return Sequence<ElementOf<Single>>(Single{std::move(compute)});
}

// The sequence `make()`, which is called when the reader first asks for an element.
template <class Make>
auto postponed(Make make) {
  using Made = std::invoke_result_t<Make&>;
  struct Postponed {
    Make make;
    std::optional<Made> made;

    bool empty() {
      if (!made) made = make();
      return made->empty();
    }
    auto take() { return made->take(); }
  };
  return Made(Postponed{std::move(make), std::nullopt});
}

// The sequences `expand(part)` of all `parts`, one after another. The first element is found before
// this returns, so a join that has none never leaves the stack; a later part is asked for only when
// the reader has used up those before it.
template <Cursor Parts, class Expand>
auto joined(Parts&& parts, Expand expand) {
  using Expansion = std::invoke_result_t<Expand&, ElementOf<Parts>>;
  static constexpr auto firstWithElements = [](Parts& rest, Expand& expandPart) {
    while (!rest.empty()) {
      Expansion expansion = expandPart(rest.take());
      if (!expansion.empty()) return expansion;
    }
    return Expansion();
  };
  struct Joined {
    Expansion current;
    Parts rest;
    Expand expand;

    bool empty() {
      if (!current.empty()) return false;
      current = {};
      current = firstWithElements(rest, expand);
      return current.empty();
    }
    auto take() { return current.take(); }
  };

  Expansion first = firstWithElements(parts, expand);
  if (first.empty()) return first;
  return Expansion(Joined{std::move(first), std::forward<Parts>(parts), std::move(expand)});
}

}  // namespace Runtime
