// The stack limit, held against what a thread really uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Runtime {

struct StackOverflow : std::runtime_error {
  explicit StackOverflow(std::uint64_t bytes) : std::runtime_error("stack overflow"), size(bytes) {}

  std::uint64_t size;  // The bytes in use when the limit was reached.
};

// The size of stack to give each of `threads` threads.
std::size_t stackSizeFor(std::size_t threads);

// Lets the calling thread, whose stack has `stackSize` bytes, use `limit` bytes below its caller.
void limitStack(std::uint64_t limit, std::size_t stackSize);

namespace Detail {

// Stacks grow downwards. Zero on a thread without a limit.
constinit inline thread_local std::uintptr_t stackFloor = 0;

[[noreturn]] void stackExhausted(std::uintptr_t position);

}  // namespace Detail

// To be called at each level of a recursion whose depth the input decides. Throws StackOverflow at
// the limit, or std::bad_alloc if the thread's stack ends before that.
inline void checkStack() {
  const auto position = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (position < Detail::stackFloor) Detail::stackExhausted(position);
}

}  // namespace Runtime
