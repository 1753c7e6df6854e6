#include "runtime/memory/heap.hpp"

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace Runtime::Heap {

namespace {

// Signed, since one thread may report a release before another has reported the allocation.
constinit std::atomic<std::int64_t> reported = 0;
constinit thread_local std::int64_t unreported = 0;

constinit std::atomic<std::uint64_t> limit = std::numeric_limits<std::uint64_t>::max();
constinit LimitHandler limitHandler = nullptr;

void report() { reported.fetch_add(std::exchange(unreported, 0), std::memory_order_relaxed); }

}  // namespace

void setLimit(std::uint64_t bytes, LimitHandler onExceeded) {
  limitHandler = onExceeded;
  limit = bytes;
}

void fitAddressSpace() {
#ifdef __GLIBC__
  // This library reserves 64 MiB for each thread, and where it cannot, maps a page for each block.
  if (rlimit space{}; getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
    mallopt(M_ARENA_MAX, 1);
  }
#endif
}

std::uint64_t inUse() { return static_cast<std::uint64_t>(std::max<std::int64_t>(reported, 0)); }

void countAllocation(std::size_t bytes) {
  unreported += static_cast<std::int64_t>(bytes);
  if (unreported < blockSize) return;
  report();
  if (inUse() > limit) limitHandler(limit);
}

void countRelease(std::size_t bytes) noexcept {
  unreported -= static_cast<std::int64_t>(bytes);
  if (unreported <= -blockSize) report();
}

}  // namespace Runtime::Heap
