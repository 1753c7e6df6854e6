/*
 * Tests the queue, the tasks and the scheduler that runs them. Latches force the order of events
 * between threads, so a scheduler that breaks a rule makes a test hang or fail. Tasks are created
 * and read inside onThreads, which sets the number of threads and, where it matters, the queue
 * bound.
 */
#include "runtime/tasks/task.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "runtime/tasks/task_queue.hpp"
#include "tests/support/process.hpp"
#include "tests/support/threads.hpp"

namespace Tests {
namespace {

using Runtime::Task;

TEST(TaskQueue, HoldsTheNextPowerOfTwoAboveItsBound) {
  int item = 0;
  for (const auto& [bound, capacity] : {std::pair(0U, 1), {3U, 4}, {4U, 8}, {4096U, 8192}}) {
    Runtime::TaskQueue<int> queue(bound);
    int held = 0;
    while (queue.push(&item)) ++held;
    // The power of two has to exceed the bound, so 4 gives 8, and a bound of 0 still leaves room
    // for one item.
    EXPECT_EQ(held, capacity) << bound;
  }
}

TEST(TaskQueue, GivesEachItemToExactlyOneOfManyTakers) {
  std::vector<int> timesTaken(20'000);
  // There is room for 8 of the 20,000 items, so the queue runs full and its places are used again
  // and again.
  Runtime::TaskQueue<int> queue(7);
  std::atomic<bool> allPushed = false;
  const auto takeAll = [&] {
    while (int* const item = queue.take()) ++*item;
  };

  std::vector<std::thread> takers(3);
  for (std::thread& taker : takers) {
    taker = std::thread([&] {
      while (!allPushed) takeAll();
    });
  }
  // When the queue is full, the pushing thread takes items itself to make room.
  for (int& item : timesTaken) {
    while (!queue.push(&item)) takeAll();
  }
  // The queue is emptied before allPushed is set, since the takers may stop as soon as they see
  // the flag.
  takeAll();
  allPushed = true;
  for (std::thread& taker : takers) taker.join();
  EXPECT_EQ(timesTaken, std::vector<int>(timesTaken.size(), 1));
}

TEST(Task, IsComputedOnceByItsFirstReaderIfNoThreadIsIdle) {
  onThreads({.threads = 1}, [] {
    int computations = 0;
    Task<int> task([&] { return ++computations; });
    EXPECT_EQ(computations, 0);
    EXPECT_EQ(task.read(), 1);
    EXPECT_EQ(task.read(), 1);
  });
}

TEST(Task, RaisesItsFailureAtEveryRead) {
  std::latch started(1);
  onThreads({.threads = 2}, [&] {
    Task<int> task([&]() -> int {
      started.count_down();
      throw std::range_error("on the other thread");
    });
    // Makes sure that the other thread has begun the task, so its exception has to cross over to
    // the reader.
    started.wait();
    EXPECT_THROW(task.read(), std::range_error);
    EXPECT_THROW(task.read(), std::range_error);
  });
}

TEST(Scheduler, ComputesAsManyTasksAtOnceAsItHasThreads) {
  constexpr int threads = 8;
  onThreads({.threads = threads}, [] {
    // In later rounds the threads have to be woken.
    for (int round = 0; round < 50; ++round) {
      // Opens only when the seven tasks and the main thread have all arrived, so the round hangs
      // unless eight run at once.
      std::latch allRunning(threads);
      std::vector<Task<int>> tasks;
      for (int number = 1; number < threads; ++number) {
        tasks.emplace_back([&allRunning, number] {
          allRunning.arrive_and_wait();
          return number;
        });
      }
      allRunning.arrive_and_wait();
      int expected = 0;
      for (Task<int>& task : tasks) EXPECT_EQ(task.read(), ++expected);
    }
  });
}

TEST(Scheduler, AWaitingThreadComputesOtherTasksUntilItsWaitIsOver) {
  std::latch workerBusy(1);
  std::latch fillingIn(1);
  onThreads({.threads = 2}, [&] {
    // The worker is held in this task until fillingIn opens, which only the unrelated task brings
    // about. The main thread therefore has to compute that one while it waits in read.
    Task<int> needed([&] {
      workerBusy.count_down();
      fillingIn.wait();
      return 1;
    });
    workerBusy.wait();
    Task<int> unrelated([&, calls = 0]() mutable {
      if (++calls > 1) return calls;
      fillingIn.count_down();
      // Only a checkpoint that breaks the task off can end this loop, and it has to do so once the
      // awaited result is there. The later read starts the task again, when calls becomes 2.
      for (;;) Runtime::checkpoint();
    });
    EXPECT_EQ(needed.read(), 1);
    EXPECT_EQ(unrelated.read(), 2);
  });
}

TEST(Scheduler, AnIdleThreadTakesItsOwnTasksFirstAndThenTheOldestThatAreStillWanted) {
  std::latch workerBusy(1);
  std::latch allOffered(1);
  std::mutex mutex;
  std::string order;
  const auto note = [&](char name) {
    return Task<char>([&, name] {
      const std::lock_guard lock(mutex);
      order += name;
      return name;
    });
  };

  onThreads({.threads = 2, .queueBound = 3}, [&] {
    // Keeps the worker busy until all tasks are offered. The task it then creates is its own, so w
    // is computed before the older a.
    const Task<Task<char>> blocker([&] {
      workerBusy.count_down();
      allOffered.wait();
      return note('w');
    });
    workerBusy.wait();
    const Task<char> first = note('a');
    note('x');  // Nobody can read this one.
    Task<char> readEarly = note('r');
    const Task<char> last = note('b');
    // A bound of 3 gives four places, which a, x, r and b have taken. This task finds no room and
    // is left to its reader.
    Task<char> dropped = note('d');
    readEarly.read();
    allOffered.count_down();
    // Waits for r, w, a and b before d is read, so that d comes last. The worker appends to the
    // string meanwhile, hence the lock.
    waitUntil([&] {
      const std::lock_guard lock(mutex);
      return order.size() >= 4;
    });
    EXPECT_EQ(dropped.read(), 'd');
  });
  EXPECT_EQ(order, "rwabd");
}

}  // namespace
}  // namespace Tests
