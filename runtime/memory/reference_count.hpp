#pragma once

#include <atomic>
#include <cstddef>

namespace Runtime {

// Counts the holders of an object that threads share. Its creator is the first holder.
class ReferenceCount {
 public:
  void retain() { holders_.fetch_add(1, std::memory_order_relaxed); }

  // True for the last holder, who must destroy the object. A sole holder has nobody to race with,
  // and is spared the locked instruction.
  [[nodiscard]] bool release() {
    return holders_.load(std::memory_order_acquire) == 1 ||
           holders_.fetch_sub(1, std::memory_order_acq_rel) == 1;
  }

 private:
  std::atomic<std::size_t> holders_ = 1;
};

}  // namespace Runtime
