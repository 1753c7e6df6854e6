/*
 * Runs the program with event logging on and checks what the log holds and how trouble with the
 * log affects the run. A test lets the process end first and then parses the log through Trace,
 * under its default name or the one given with -ol. Relative log names land in the scratch
 * directory. A log that cannot be opened stops the program, while one that fails later costs only
 * a message.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"
#include "tests/support/process.hpp"
#include "tests/support/trace.hpp"

namespace Tests {
namespace {

using testing::ElementsAre;

// The options travel in the environment, and without -ol the log gets its default name. A failed
// run or an incomplete log is flagged here, so callers look only at the contents.
Trace traceOf(const Rows& rows, const std::string& options) {
  const Outcome outcome = run({fileWith(textOf(rows))}, withVariable("MAGIC_SQUARE_RTS", options));
  EXPECT_EQ(outcome.status, 0) << outcome;
  Trace trace(scratchPath("magic-square.eventlog"));
  EXPECT_TRUE(trace.whole) << options;
  return trace;
}

TEST(EventLog, HoldsTheChosenClassesOfEvents) {
  const Rows rows = emptySquare(3);
  EXPECT_THAT(traceOf(rows, "-l -N4").categories,
              ElementsAre("memory", "scheduling", "tasks", "user"));
  EXPECT_THAT(traceOf(rows, "-ls").categories, ElementsAre("scheduling"));
  EXPECT_THAT(traceOf(rows, "-lut").categories, ElementsAre("tasks", "user"));
}

TEST(EventLog, ShowsTheHeapInUse) {
  const std::string file = fileWith(textOf(deepPuzzle(201)));
  EXPECT_EQ(run({file, "+RTS", "-M256k", "-lm", "-olheap.log"}).status, 251);
  // The limit is 256 << 10, or 262144 bytes. One sample must lie above it, since the run ended for
  // passing it, but below 307200, so the excess stays small.
  EXPECT_THAT(Trace(scratchPath("heap.log")).counterValues,
              testing::Contains(testing::AllOf(testing::Gt(256 << 10), testing::Lt(300 << 10))));
}

TEST(EventLog, CountsATaskForEachNodeOfTheFirstLevelsAndNoOther) {
  // Levels 1 to 3 hold 9 values, 64 pairs below 15 and 48 full rows. Level 4 puts one of the six
  // other values under each row, unless that brings the first column to 15: 250 nodes.
  constexpr std::size_t nodes = 9 + 64 + 48 + 250;
  // The expected total is 371. -e0 sets the queue bound to 0, so the counts must not depend on
  // room in the queue.
  auto counts = traceOf(emptySquare(3), "-lt -e0").counts;
  EXPECT_EQ(counts["created"], nodes);
  EXPECT_EQ(counts["computed"], nodes);
  EXPECT_EQ(counts["dropped"], nodes - 1);
}

TEST(EventLog, IsWholeAfterAFailure) {
  EXPECT_EQ(run({fileWith("x"), "+RTS", "-l", "-olfailure.log"}).status, 1);
  Trace trace(scratchPath("failure.log"));
  EXPECT_TRUE(trace.whole);
  EXPECT_EQ(trace.counts["main started"], 1);
  EXPECT_EQ(trace.counts["main ended"], 1);
}

TEST(EventLog, ThatCannotBeOpenedStopsTheProgram) {
  EXPECT_EQ(run({fileWith("1"), "+RTS", "-l", "-olno/such"}),
            failureWith("cannot open the event log no/such: No such file or directory"));
}

TEST(EventLog, ThatCannotBeWrittenStaysWholeAndLeavesTheResultsAlone) {
  const std::string file = fileWith(textOf(emptySquare(3)));
  Outcome expected = run({file});
  // Status and results must equal those of a run without a log; only this message is added.
  expected.err = "magic-square: cannot write the event log cut.log: File too large\n";
  EXPECT_EQ(run({file, "+RTS", "-l", "-olcut.log", "-N4"}, withLimit(RLIMIT_FSIZE, 5001)),
            expected);
  EXPECT_TRUE(Trace(scratchPath("cut.log")).whole);
}

TEST(EventLog, ThatNobodyReadsIsGivenUp) {
  const Channel unread = Channel::pipe();
  ASSERT_EQ(fcntl(unread.writer(), F_SETFL, O_NONBLOCK), 0);
  // Fills the pipe until a write is refused, so that no room is left for the log. Without
  // O_NONBLOCK the last write would hang the test.
  while (write(unread.writer(), "#", 1) == 1) {
  }
  // The full pipe's writing end becomes standard input, so /dev/stdin as the log's path leads to
  // it.
  const Outcome outcome =
      run({fileWith("-1"), "+RTS", "-l", "-ol/dev/stdin"}, withInputFrom(unread.writer()));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "1\n\n");
  EXPECT_THAT(outcome.err, testing::HasSubstr("cannot write the event log"));
}

}  // namespace
}  // namespace Tests
