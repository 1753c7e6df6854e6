// The global allocation operators, replaced so that the heap in use can be counted.

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

#include "runtime/memory/heap.hpp"

namespace {

// Stands before each block, since most forms of `delete` are not told the size.
struct alignas(std::max_align_t) Header {
  std::size_t bytes;
};

// No system can grant this much, and sums of less cannot overflow.
constexpr std::size_t impossibleSize = std::numeric_limits<std::size_t>::max() / 4;

void* allocate(std::size_t size) {
  if (size >= impossibleSize) return nullptr;
  const std::size_t bytes = sizeof(Header) + size;
  Runtime::Heap::countAllocation(bytes);
  if (void* const block = std::malloc(bytes)) return new (block) Header{bytes} + 1;
  Runtime::Heap::countRelease(bytes);
  return nullptr;
}

void release(void* object) {
  if (object == nullptr) return;
  Header* const header = static_cast<Header*>(object) - 1;
  Runtime::Heap::countRelease(header->bytes);
  std::free(header);
}

}  // namespace

void* operator new(std::size_t size) {
  for (;;) {
    if (void* const object = allocate(size)) return object;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

// The library's own versions of these would forward to the plain forms, but a sanitizer's do not.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* object) noexcept { release(object); }
void operator delete[](void* object) noexcept { release(object); }
void operator delete(void* object, std::size_t) noexcept { release(object); }
void operator delete[](void* object, std::size_t) noexcept { release(object); }
void operator delete(void* object, const std::nothrow_t&) noexcept { release(object); }
void operator delete[](void* object, const std::nothrow_t&) noexcept { release(object); }
