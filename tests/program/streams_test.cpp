// Input and output that are not plain files, or do not work.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"
#include "tests/support/process.hpp"
#include "tests/support/trace.hpp"

namespace Tests {
namespace {

// More output than a pipe holds.
const std::string largeSquare = textOf(magicSquare(201));

TEST(Streams, ANamedPipeWithoutAWriterReadsAsEmpty) {
  // A plain blocking open would wait here for a writer that never comes. The run has to end with
  // the lone line break that empty input gives.
  ASSERT_EQ(mkfifo(scratchPath("fifo").c_str(), 0600), 0);
  EXPECT_EQ(run({"fifo"}), (Outcome{0, "\n", ""}));
}

TEST(Streams, ASlowWriterIsWaitedFor) {
  Channel input = Channel::pipe();
  Process process({"/dev/stdin", "+RTS", "-ls", "-olslow.log"}, withInputFrom(input.reader()));
  std::size_t reads = 0;
  // U+3000 is a wide space of three bytes in UTF-8, so with the minus sign and the digit five
  // bytes are sent one at a time.
  for (const char byte : std::string("\u3000-1")) {
    ++reads;
    // Waits until the log shows one wait more than there were bytes so far. Each byte then arrives
    // in a read of its own, and the decoder has to keep an unfinished character between reads.
    waitUntil([&] { return Trace(scratchPath("slow.log")).counts["waiting"] >= reads; });
    ASSERT_EQ(write(input.writer(), &byte, 1), 1);
  }
  // Only now can the program see the end of its input.
  input.closeWriter();
  EXPECT_EQ(process.wait(), (Outcome{0, "1\n\n", ""}));
}

TEST(Streams, ATerminalGetsAResultWhileTheSearchGoesOn) {
  const EndlessPuzzle endless;
  const std::string expected = textOf(endless.solution) + "\n";
  for (const char* threads : {"-N1", "-N8"}) {
    Channel terminal = Channel::terminal();
    Process process({fileWith(textOf(endless.puzzle)), "+RTS", threads},
                    withOutputTo(terminal.writer()));
    // The test's own copy of the writing end has to go, or a read after the program's death could
    // wait forever.
    terminal.closeWriter();
    std::string shown;
    while (shown.size() < expected.size() && !process.hasEnded()) shown += terminal.read();
    // The search is still going on, so the result can only have arrived through a flush before the
    // end.
    EXPECT_EQ(shown, expected) << threads;
  }
}

TEST(Streams, AnythingElseGetsFullBuffers) {
  Channel packets = Channel::packets();
  Process process({fileWith(largeSquare)}, withOutputTo(packets.writer()));
  packets.closeWriter();
  const std::string expected = largeSquare + "\n";
  // Each read must give 8192 bytes, and the last one the rest, so the size of the program's single
  // writes shows here.
  for (std::size_t start = 0; start < expected.size(); start += 8192) {
    ASSERT_EQ(packets.read(), expected.substr(start, 8192));
  }
  EXPECT_EQ(process.wait(), Outcome{});
}

TEST(Streams, ANonBlockingPipeLosesNothing) {
  Channel pipe = Channel::pipe();
  // The flag belongs to the open pipe and not to one descriptor, so the program inherits it: its
  // writes to a full pipe are refused instead of waiting.
  ASSERT_EQ(fcntl(pipe.writer(), F_SETFL, O_NONBLOCK), 0);
  ASSERT_EQ(write(pipe.writer(), "#", 1), 1);  // So that a write comes out short.
  Process process({fileWith(largeSquare)}, withOutputTo(pipe.writer()));
  // Reading starts only when the pipe is full, so that the program has to cope with a refused
  // write and try again.
  waitUntil([&] { return pipe.isFull(); });
  EXPECT_EQ(pipe.readToEnd(), "#" + largeSquare + "\n");
  EXPECT_EQ(process.wait(), Outcome{});
}

TEST(Streams, AReaderThatHasGoneIsNoFailure) {
  Channel pipe = Channel::pipe();
  pipe.closeReader();
  const auto setup = withOutputTo(pipe.writer());
  // The large square meets the closed pipe while it is being written, the single 1 only at the
  // last flush. Both runs must end quietly with status 0.
  EXPECT_EQ(run({fileWith(largeSquare)}, setup), Outcome{});
  EXPECT_EQ(run({fileWith("1")}, setup), Outcome{});
  // Without the program's handlers SIGPIPE keeps its default action, which kills the process.
  EXPECT_EQ(run({fileWith("1"), "+RTS", "--install-signal-handlers=no"}, setup),
            Outcome{killedBy(SIGPIPE)});
}

TEST(Streams, AFailedWriteIsReportedEvenAtTheLastFlush) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "this system has no /dev/full";
  const auto toFullDisk = [] { withOutputTo(open("/dev/full", O_WRONLY))(); };
  // The large square overflows the buffer and fails on the way, while the 1 stays buffered until
  // the end.
  for (const std::string& input : {largeSquare, std::string("1")}) {
    EXPECT_EQ(run({fileWith(input)}, toFullDisk),
              failureWith("<stdout>: commitBuffer: resource exhausted (No space left on device)"));
  }
}

TEST(Streams, AFileGetsWhatItsSizeLimitAllows) {
  Outcome expected = failureWith("<stdout>: commitBuffer: permission denied (File too large)");
  // The limit lies inside the second buffer of 8192 bytes, so 1808 bytes of it still have to be
  // written. SIGXFSZ would kill the process by default, so getting a message shows that it does
  // not strike.
  expected.out = largeSquare.substr(0, 10'000);
  EXPECT_EQ(run({fileWith(largeSquare)}, withLimit(RLIMIT_FSIZE, 10'000)), expected);
}

TEST(Streams, WhatIsMeantForAClosedStreamLandsInNoOtherFile) {
  const std::vector<std::string> arguments = {fileWith("1"), "+RTS", "-l", "-olclosed.log"};
  // With descriptor 1 free, the next file to be opened could receive that number, and the result
  // would end up in the event log.
  EXPECT_EQ(run(arguments, [] { close(STDOUT_FILENO); }),
            failureWith("<stdout>: commitBuffer: invalid argument (Bad file descriptor)"));
  EXPECT_TRUE(Trace(scratchPath("closed.log")).whole);

  const auto closeAll = [] {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) close(stream);
  };
  // The message has nowhere to go either, so only the status tells of the failure.
  EXPECT_EQ(run(arguments, closeAll), Outcome{1});
  EXPECT_TRUE(Trace(scratchPath("closed.log")).whole);
}

}  // namespace
}  // namespace Tests
