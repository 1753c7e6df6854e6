// Heap blocks for objects that are made and dropped by the hundred million.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace Runtime {

// Each thread keeps a few small blocks that were given back, and hands them out again. A block may
// be given back on another thread than the one it came from.
class Recycler {
 public:
  static void* allocate(std::size_t bytes) {
    const std::size_t size = sizeClass(bytes);
    const std::size_t blockBytes = size * granule;
    if (size >= sizeClasses || shelves[size].top == nullptr) return operator new(blockBytes);
    Shelf& shelf = shelves[size];
    --shelf.blocks;
    return std::exchange(shelf.top, shelf.top->below);
  }

  static void deallocate(void* block, std::size_t bytes) noexcept {
    const std::size_t size = sizeClass(bytes);
    if (size >= sizeClasses || shelves[size].blocks == shelfCapacity) return operator delete(block);
    Shelf& shelf = shelves[size];
    ++shelf.blocks;
    shelf.top = new (block) Spare{shelf.top};
  }

  // Frees what the calling thread has kept. To be called before the thread ends.
  static void clear() noexcept {
    for (Shelf& shelf : shelves) {
      for (; shelf.blocks > 0; --shelf.blocks) {
        operator delete(std::exchange(shelf.top, shelf.top->below));
      }
    }
  }

 private:
  struct Spare {
    Spare* below;
  };
  struct Shelf {
    Spare* top;
    std::size_t blocks;
  };

  static constexpr std::size_t granule = 32;
  static constexpr std::size_t sizeClasses = 32;
#ifdef __SANITIZE_ADDRESS__
  static constexpr std::size_t shelfCapacity = 0;  // A kept block would hide a use after free.
#else
  static constexpr std::size_t shelfCapacity = 64;
#endif

  static constexpr std::size_t sizeClass(std::size_t bytes) { return bytes / granule + 1; }

  static constinit inline thread_local std::array<Shelf, sizeClasses> shelves{};
};

// The same for a standard container.
template <class T>
struct RecyclingAllocator {
  using value_type = T;

  T* allocate(std::size_t count) { return static_cast<T*>(Recycler::allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { Recycler::deallocate(block, count * sizeof(T)); }
  bool operator==(const RecyclingAllocator&) const = default;
};

}  // namespace Runtime
