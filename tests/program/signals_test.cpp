/*
 * Sends signals to the running program and checks how it ends and what it has written by then. The
 * program's speed is unknown, so the tests poll its event log, or a pipe that fills up, until it
 * has reached the wanted state, and signal only then. An interrupt must show as death by that
 * signal, after the results found so far are flushed.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"
#include "tests/support/process.hpp"
#include "tests/support/trace.hpp"

namespace Tests {
namespace {

// The program, run with an event log that tells the test how far it has come.
class Watched : public Process {
 public:
  // The log is created empty before the process starts, so the first poll already finds a file.
  // Its path is passed on to the private constructor because both the base class, which is built
  // first, and log_ need it.
  Watched(const std::string& file, const char* option, const Setup& setup = {})
      : Watched(fileWith(""), file, option, setup) {}

  // Parses the log anew at each call, so pollers must call it again to see progress.
  Trace trace() const { return Trace(log_); }
  void waitUntilMainIs(const std::string& activity) const {
    // Until main appears in the log, the lookup yields an empty string and the wait goes on.
    waitUntil([&] { return trace().doing["main"] == activity; });
  }

 private:
  Watched(const std::string& log, const std::string& file, const char* option, const Setup& setup)
      : Process({file, "+RTS", "-ls", "-ol" + log, option}, setup), log_(log) {}

  std::string log_;
};

const Outcome interrupted{killedBy(SIGINT)};

TEST(Signals, AnInterruptEndsTheSearchAndTheLogShowsWhereItWas) {
  for (const auto& [option, threads] : {std::pair("-N1", 1U), {"-N8", 8U}}) {
    Watched process(fileWith(textOf(emptySquare(6))), option);
    // Waits until each thread has an entry, eight with -N8, so that the interrupt meets them all.
    // The search of an empty square of order 6 will not end before that.
    waitUntil([&, expected = threads] { return process.trace().doing.size() == expected; });
    process.signal(SIGINT);
    EXPECT_EQ(process.wait(), interrupted) << option;

    const Trace trace = process.trace();
    EXPECT_TRUE(trace.whole);
    EXPECT_THAT(trace.doing, testing::Each(testing::Pair(testing::_, testing::Ne(""))));
  }
}

TEST(Signals, AnInterruptFlushesTheResultsSoFar) {
  const EndlessPuzzle endless;
  Watched process(fileWith(textOf(endless.puzzle)), "-lt");
  // The first result takes one task for each empty cell; the next runs once that is written.
  waitUntil([&] { return process.trace().counts["computed"] > EndlessPuzzle::emptyCells; });
  process.signal(SIGINT);
  EXPECT_EQ(process.wait(), (Outcome{killedBy(SIGINT), textOf(endless.solution) + "\n"}));
}

TEST(Signals, AnInterruptEndsTheWaitForInput) {
  // The test keeps the writing end open and never writes, so the program's read gets neither data
  // nor an end of file.
  const Channel silence = Channel::pipe();
  Watched process("/dev/stdin", "-N1", withInputFrom(silence.reader()));
  process.waitUntilMainIs("waiting");
  // Taken before the signal, so that a later last event proves the log was still written to after
  // the interrupt.
  const auto waitingSince = process.trace().lastTime;
  process.signal(SIGINT);
  EXPECT_EQ(process.wait(), interrupted);
  EXPECT_EQ(process.trace().doing["main"], "waiting");
  EXPECT_GT(process.trace().lastTime, waitingSince);
}

TEST(Signals, ASecondInterruptEndsAFlushThatCannotFinish) {
  const Channel unread = Channel::pipe();
  Process process({fileWith(textOf(magicSquare(201)))}, withOutputTo(unread.writer()));
  waitUntil([&] { return unread.isFull(); });
  waitUntil([&] {
    process.signal(SIGINT);  // Two that come close together count as one.
    return process.hasEnded();
  });
  EXPECT_EQ(process.wait(), interrupted);
}

TEST(Signals, TheTerminalCanStopContinueAndQuitIt) {
  Watched process(fileWith(textOf(emptySquare(6))), "-N2");
  waitUntil([&] { return !process.trace().doing.empty(); });
  process.signal(SIGTSTP);
  // The stop has to be seen before SIGCONT is sent, because SIGCONT discards a stop signal that is
  // still pending.
  ASSERT_TRUE(process.waitUntilStopped());
  process.signal(SIGCONT);
  process.signal(SIGQUIT);
  EXPECT_EQ(process.wait(), Outcome{killedBy(SIGQUIT)});
}

}  // namespace
}  // namespace Tests
