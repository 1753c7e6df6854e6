// The count of heap in use on all threads, and the limit on it. It is fed by the operators in
// counting_new.cpp, in a program that links them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>

namespace Runtime {

struct HeapExhausted : std::exception {
  explicit HeapExhausted(std::uint64_t bytes) : limit(bytes) {}
  const char* what() const noexcept override { return "heap exhausted"; }

  std::uint64_t limit;
};

namespace Heap {

// Threads report in steps of this size, so that they seldom touch the shared count.
inline constexpr std::int64_t blockSize = 4096;

using LimitHandler = void (*)(std::uint64_t limit);

// From now on, a thread that asks for more than `bytes` in all first calls `onExceeded(bytes)`.
void setLimit(std::uint64_t bytes, LimitHandler onExceeded);

// Makes the allocator thrifty if the process's address space is limited. Before any thread starts.
void fitAddressSpace();

// Exact to one block for each thread.
std::uint64_t inUse();

void countAllocation(std::size_t bytes);
void countRelease(std::size_t bytes) noexcept;

}  // namespace Heap

}  // namespace Runtime
