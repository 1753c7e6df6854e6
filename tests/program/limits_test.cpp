/*
 * Drives the program into the stack and heap limits of its own options and into resource limits of
 * the system, and checks status, output and message. Stack overflow ends with 2, exhausted heap or
 * memory with 251, and a refused thread with 1. The deep puzzle of order 201 is the shared load,
 * run on one thread and on several.
 */
#include <gmock/gmock.h>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"
#include "tests/support/process.hpp"

namespace Tests {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

constexpr rlim_t mebibyte = 1 << 20;

std::string deepSearch() { return fileWith(textOf(deepPuzzle(201))); }
// The program ends each result with an empty line, hence the added line break.
Outcome deepResult() { return {0, textOf(magicSquare(201)) + "\n"}; }

TEST(Limits, TheStackLimitEndsADeepSearch) {
  for (const char* threads : {"-N1", "-N4"}) {
    const Outcome outcome = run({deepSearch(), "+RTS", "-K1k", threads});
    EXPECT_EQ(outcome.status, 2) << threads;
    // The reported size may vary but must have four digits, so with a limit of 1024 bytes the
    // overflow has to be noticed before 10000.
    EXPECT_THAT(outcome.err,
                MatchesRegex("magic-square: Stack space overflow: current size [0-9]{4} bytes\\.\n"
                             "magic-square: Use `\\+RTS -Ksize -RTS' to increase it\\.\n"));
  }
}

TEST(Limits, TheHeapLimitEndsASearchThatNeedsMore) {
  // Reading this grid takes less than the limit, and the chain of 201 grids takes more.
  for (const char* threads : {"-N1", "-N4"}) {
    // The limit is rounded down to whole blocks of 4096 bytes: 1050000 holds 256 of them, which
    // gives the 1048576 in the message.
    EXPECT_EQ(run({deepSearch(), "+RTS", "-M1050000", threads}),
              (Outcome{251, "",
                       "magic-square: Heap exhausted;\n"
                       "magic-square: Current maximum heap size is 1048576 bytes (1 MB).\n"
                       "magic-square: Use `+RTS -M<size>' to increase it.\n"}));
  }
}

TEST(Limits, TheHeapLimitCountsWhatIsInUseAndNotWhatWasFreed) {
  // With a longer queue, the records of finished tasks would fill this heap.
  const std::string file = fileWith(textOf(emptySquare(3)));
  EXPECT_EQ(run({file, "+RTS", "-M64k", "-e0"}), run({file}));
}

TEST(Limits, TheResultsSoFarAreFlushedAtALimit) {
  // The first result fits. Behind it, finished tasks pile up in a queue that nobody drains.
  const EndlessPuzzle endless;
  const Outcome outcome = run({fileWith(textOf(endless.puzzle)), "+RTS", "-M560k", "-e1000000"});
  EXPECT_EQ(outcome.status, 251);
  EXPECT_EQ(outcome.out, textOf(endless.solution) + "\n");
}

class SystemLimits : public testing::Test {
  // A skip in SetUp keeps the body of each test in this fixture from running.
  void SetUp() override {
    if (sanitized) GTEST_SKIP() << "a sanitizer needs far more address space and stack than this";
  }
};

TEST_F(SystemLimits, ADeepSearchNeedsNeitherTheProcessStackNorMuchAddressSpace) {
  EXPECT_EQ(run({deepSearch()}, withLimit(RLIMIT_STACK, 64 << 10)), deepResult());
  EXPECT_EQ(run({deepSearch(), "+RTS", "-N4"}, withLimit(RLIMIT_AS, 1024 * mebibyte)),
            deepResult());
}

TEST_F(SystemLimits, ManyShortRowsNeedLittleMemory) {
  Rows rows;
  // These are 400,000 cells in all. A square with 200,000 rows would have 40 billion, so room must
  // be taken for the cells that were read, not for the square.
  for (Solver::Value k = 1; k <= 200'000; ++k) rows.push_back({-1, 2 * k});
  EXPECT_THAT(run({fileWith(textOf(rows))}, withLimit(RLIMIT_AS, 100 * mebibyte)).err,
              HasSubstr("is not square"));
}

TEST_F(SystemLimits, MemoryThatRunsOutIsReported) {
  // Each line break is a row of its own, and 64 MiB leaves less than 17 bytes for each of the four
  // million.
  EXPECT_EQ(run({fileWith(std::string(4'000'000, '\n'))}, withLimit(RLIMIT_AS, 64 * mebibyte)),
            (Outcome{251, "", "magic-square: out of memory\n"}));
}

TEST_F(SystemLimits, ThreadsThatAreRefusedAreReported) {
  // Two billion passes the check of the option, but that many threads cannot fit into 256 MiB. The
  // pattern leaves the system's reason open.
  const Outcome outcome =
      run({fileWith("1"), "+RTS", "-N2000000000"}, withLimit(RLIMIT_AS, 256 * mebibyte));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.err, MatchesRegex("magic-square: cannot create a thread: [^\n]*\n"));
}

}  // namespace
}  // namespace Tests
