/*
 * Feeds readCommandLine with separate arguments and with the text of the environment variable, and
 * checks the three things it returns: the options, the arguments left for the program, and the
 * complaints. Faults are collected as lines of text, so one call can report several.
 */
#include "runtime/process/options.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

namespace Tests {
namespace {

using Arguments = std::vector<std::string_view>;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

// With no arguments, the text from the environment is the only source of options.
Runtime::CommandLine given(std::string_view options) {
  return Runtime::readCommandLine({}, options);
}

TEST(Options, AreRemovedFromTheProgramsArguments) {
  // A -RTS is removed even where no +RTS came before. After --RTS everything belongs to the
  // program, even another +RTS. A -- ends the options as well but is itself kept.
  const std::vector<std::pair<Arguments, Arguments>> cases = {
      {{"+RTS", "-N2", "-RTS", "f", "+RTS", "-ls"}, {"f"}},
      {{"-N2", "-RTS", "f"}, {"-N2", "f"}},
      {{"+RTS", "--RTS", "+RTS", "--RTS"}, {"+RTS", "--RTS"}},
      {{"+RTS", "--", "-RTS"}, {"--", "-RTS"}},
  };
  for (const auto& [arguments, left] : cases) {
    const auto line = Runtime::readCommandLine(arguments, "");
    EXPECT_THAT(line.programArguments, ElementsAreArray(left));
    EXPECT_THAT(line.complaints, ElementsAre()) << testing::PrintToString(arguments);
  }
}

TEST(Options, OnTheCommandLineOverrideThoseInTheEnvironment) {
  // Only -N is given twice, so 3 replaces 2 while the 7 from the environment stays.
  const auto options = Runtime::readCommandLine(Arguments{"+RTS", "-N3"}, " -N2\t\n-e7 ").options;
  EXPECT_EQ(options.scheduler.threads, 3);
  EXPECT_EQ(options.scheduler.queueBound, 7);
}

TEST(Options, ReadThreadCountsAndSizes) {
  const auto online = static_cast<std::size_t>(sysconf(_SC_NPROCESSORS_ONLN));
  // A bare -N takes the number of processors online, and no option means one thread. Leading zeros
  // do not make a number octal, and text after the digits is ignored.
  for (const auto& [option, threads] : {std::pair("-N", online), {"", 1}, {"-N+064cores", 64}}) {
    EXPECT_EQ(given(option).options.scheduler.threads, threads) << option;
  }
  // Units are powers of 1024 and take fractions: 1.5M is 1572864, or 3 << 19. W counts words of 8
  // bytes, so 200W is 1600.
  const std::vector<std::pair<const char*, std::uint64_t>> sizes = {
      {"-K1025", 1025}, {"-K1k", 1024}, {"-K1.5M", 3 << 19}, {"-K.5g", 1 << 29}, {"-K200W", 1600}};
  for (const auto& [option, bytes] : sizes) {
    EXPECT_EQ(given(option).options.scheduler.stackLimit, bytes) << option;
  }
  // Rounded down to whole blocks: 70000 / 4096 is a little over 17.
  EXPECT_EQ(given("-M70000").options.heapLimit, 17 * 4096);
}

TEST(Options, EachFaultGetsALineAndThenComesTheUsageText) {
  for (const std::string option :
       {"-N0", "-N-1", "-Nx", "-N4294967297", "-N123456789012345678901234567890", "-e", "-e-1",
        "-e2x", "-e1000000001", "-K", "-K.", "-K1.2.3k", "-K-1k", "-M1e9", "-M1mb", "-lx"}) {
    auto complaints = given(option + " -? -ol --install-signal-handlers=maybe").complaints;
    // Has to come before the resize, which would pad a shorter list with empty strings.
    ASSERT_GT(complaints.size(), 6) << option;
    complaints.resize(6);
    // Complaints keep the order of the options and name just the option, so -N-1 is reported as
    // -N. An empty line then parts them from the usage text.
    EXPECT_THAT(complaints,
                ElementsAre("bad value for " + option.substr(0, 2), "unknown RTS option: -?",
                            "bad value for -ol", "bad value for --install-signal-handlers", "",
                            HasSubstr(Runtime::optionsVariable)))
        << option;
  }
}

TEST(Options, ASizeOutOfRangeIsTheLastWord) {
  // The first two lie just below the smallest sizes, 1024 bytes and 64k, and the third is far too
  // large. Such a fault stands alone: neither the -? after it nor the usage text is reported.
  for (const std::string option : {"-K1023", "-M63.9k", "-M123456789012345678901234567890g"}) {
    EXPECT_THAT(given(option + " -?").complaints,
                ElementsAre(StartsWith("bad value for " + option.substr(0, 2) + ": the size")));
  }
}

}  // namespace
}  // namespace Tests
