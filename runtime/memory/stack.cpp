#include "runtime/memory/stack.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <new>

namespace Runtime {

namespace {

constexpr std::size_t kibibyte = 1024;
constexpr std::size_t mebibyte = 1024 * kibibyte;

// A stack costs address space alone until it is used. The largest holds half a million levels of
// recursion, whose data would have filled the heap before.
constexpr std::size_t largestStack = 256 * mebibyte;
constexpr std::size_t smallestStack = 2 * mebibyte;

// Room for the calls between two checks, and for thread-local storage, which comes off the stack.
constexpr std::size_t reserve = mebibyte;

constinit thread_local std::uintptr_t stackTop = 0;
constinit thread_local std::uint64_t stackLimit = 0;

}  // namespace

std::size_t stackSizeFor(std::size_t threads) {
  // Where the process's memory is limited, three quarters of it are left to the heap.
  rlim_t size = largestStack;
  for (const auto resource : {RLIMIT_AS, RLIMIT_DATA}) {
    if (rlimit limit{}; getrlimit(resource, &limit) == 0) {
      size = std::min<rlim_t>(size, limit.rlim_cur / 4 / threads);
    }
  }
  return std::max<std::size_t>(std::bit_floor(size), smallestStack);
}

void limitStack(std::uint64_t limit, std::size_t stackSize) {
  stackTop = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  stackLimit = limit;
  Detail::stackFloor = stackTop - std::min<std::uint64_t>(limit, stackSize - reserve);
}

void Detail::stackExhausted(std::uintptr_t position) {
  const std::uint64_t used = stackTop - position;
  if (used > stackLimit) throw StackOverflow(used);
  throw std::bad_alloc();
}

}  // namespace Runtime
