#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace Runtime {

inline constexpr std::size_t cacheLineSize = 64;

// A bounded first-in, first-out ring of pointers, without locks.
// Only the owning thread pushes; any thread may take.
template <class T>
class alignas(cacheLineSize) TaskQueue {
 public:
  // The capacity is the smallest power of two greater than `bound`.
  explicit TaskQueue(std::size_t bound)
      : capacity_(std::bit_ceil(bound + 1)),
        // Unlike `new`, this leaves the pages of a large ring untouched until they are used.
        slots_(static_cast<Slot*>(std::calloc(capacity_, sizeof(Slot))), &std::free) {
    if (!slots_) throw std::bad_alloc();
  }

  // False if the queue is full.
  bool push(T* item) {
    const std::uint64_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_ == capacity_) return false;
    slot(tail).store(item, std::memory_order_relaxed);
    tail_ = tail + 1;
    return true;
  }

  // The oldest item, or null.
  T* take() {
    for (std::uint64_t head = head_; head != tail_;) {
      // The owner may reuse this slot once the head has moved on, but then the exchange fails.
      T* const item = slot(head).load(std::memory_order_relaxed);
      if (head_.compare_exchange_weak(head, head + 1)) return item;
    }
    return nullptr;
  }

  bool empty() const { return head_ == tail_; }

 private:
  using Slot = std::atomic<T*>;

  Slot& slot(std::uint64_t position) { return slots_.get()[position & (capacity_ - 1)]; }

  std::size_t capacity_;
  std::unique_ptr<Slot, decltype(&std::free)> slots_;
  // Both only grow, so a value never comes back to fool the exchange.
  std::atomic<std::uint64_t> head_ = 0;
  std::atomic<std::uint64_t> tail_ = 0;
};

}  // namespace Runtime
