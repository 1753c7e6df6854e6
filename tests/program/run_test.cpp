// The program's main paths, and the failures of its command line and its input.

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"
#include "tests/support/process.hpp"

namespace Tests {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Run, WritesEachResultAndAnEmptyLine) {
  // Numbers may be hexadecimal, in parentheses or with leading zeros, and -1 is an empty cell: 8
  // and 1 leave 6 to reach 15. A puzzle without a solution writes nothing, whereas a full grid
  // that is not magic gives one empty result, a lone line break, as empty input does.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0x8 (1) -1\n3 5 7\n4 -1 02\n", "8 1 6\n3 5 7\n4 9 2\n\n"},
      {"2 -1 -1\n-1 -1 -1\n-1 -1 -1\n", "2 7 6\n9 5 1\n4 3 8\n\n2 9 4\n7 5 3\n6 1 8\n\n"},
      {"-1 -1\n-1 -1\n", ""},
      {"1 2\n3 4\n", "\n"},
      {"", "\n"},
  };
  for (const auto& [input, output] : cases) {
    EXPECT_EQ(run({fileWith(input)}), (Outcome{0, output, ""})) << input;
  }
}

TEST(Run, WritesTheSameBytesOnAnyNumberOfThreads) {
  const std::string file = fileWith("1 -1 -1 16\n-1 -1 -1 -1\n-1 -1 -1 -1\n-1 -1 -1 9\n");
  const Outcome alone = run({file});
  // Makes sure that the reference run found solutions, since equal but empty outputs would prove
  // nothing below.
  ASSERT_THAT(alone.out, HasSubstr("1 2 15 16\n12 14 3 5\n13 7 10 4\n8 11 6 9\n\n"));
  // The variants cover a plain -N, more threads than most machines have, a tiny queue bound, and
  // limits and a log that must not show in the output.
  for (const char* options : {"-N2", "-N", "-N64", "-N8 -e1", "-N8 -M1g -K1m -l"}) {
    EXPECT_EQ(run({file}, withVariable("MAGIC_SQUARE_RTS", options)), alone) << options;
  }
}

TEST(Run, NeedsExactlyOneArgument) {
  const Outcome usage{1, "", "Usage: magic-square <filename> +RTS -N? -ls\n"};
  // The runtime's options are taken out before the arguments are counted, which leaves none here.
  // In the next case -- counts as an argument too, which makes two.
  EXPECT_EQ(run({"+RTS", "-N2"}), usage);
  EXPECT_EQ(run({"--", "file"}), usage);
  // The usage text names the program by the last part of the path it was started under.
  EXPECT_EQ(Process({}, {}, "some/where/Q").wait().err, "Usage: Q <filename> +RTS -N? -ls\n");
}

TEST(Run, DoesNotStartAfterAFaultyOption) {
  // The file alone would give a result, so the empty output shows that the option was checked
  // first.
  const Outcome outcome = run({fileWith("1"), "+RTS", "-N0"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_THAT(outcome.err,
              MatchesRegex("magic-square: bad value for -N\n(magic-square: [^\n]*\n)+"));
}

TEST(Run, SaysWhyAFileCannotBeOpened) {
  // --help gets no special treatment and is taken as a file name. The byte E9, which is not valid
  // UTF-8 here, must come back unchanged in the message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--help", ": openFile: does not exist (No such file or directory)"},
      {"", ": openFile: does not exist (No such file or directory)"},
      {"caf\xE9", ": openFile: does not exist (No such file or directory)"},
      {".", ": openFile: inappropriate type (is a directory)"},
      {"/dev/null/x", ": openFile: inappropriate type (Not a directory)"},
  };
  for (const auto& [path, message] : cases) EXPECT_EQ(run({path}), failureWith(path + message));
}

TEST(Run, ReportsAFaultyGridBeforeAnyOutput) {
  const Outcome notAnInteger = failureWith("a cell of the grid is not an integer");
  EXPECT_EQ(run({fileWith("8 1 6\n3 5 7\n4 9 2 x\n")}), notAnInteger);
  // This input never ends, so the reader has to give up at the faulty cell instead of reading
  // everything first.
  EXPECT_EQ(run({"/dev/zero"}), notAnInteger);

  const std::string undecodable = fileWith("1\n\xFF");
  EXPECT_EQ(run({undecodable}),
            failureWith(undecodable + ": readFile: invalid argument (invalid byte sequence)"));

  // Rows 1 to 3 are too short as well, with 3 numbers for 4 rows, but the message must name the
  // blank one.
  EXPECT_EQ(run({fileWith("8 1 6\n3 5 7\n4 9 -1\n\n")}),
            failureWith("the grid is not square: row 4 is too short, with 0 numbers in a grid of "
                        "4 rows (each row needs as many numbers as there are rows, and a blank "
                        "line counts as a row)"));
}

TEST(Run, DecodesInTheUsersLocale) {
  const std::string makeLocale = "localedef -i en_US -f ISO-8859-1 '" + scratchPath("latin1") + "'";
  ASSERT_EQ(std::system(makeLocale.c_str()), 0);
  // Each withVariable returns a setup step. Calling two of them in one function joins them:
  // LOCPATH leads to the new locale and LC_ALL selects it.
  const auto inLatin1 = [] {
    withVariable("LOCPATH", scratchPath(""))();
    withVariable("LC_ALL", "latin1")();
  };
  // Byte A0 is a no-break space in ISO 8859-1 and counts as white space there, but the C locale
  // cannot decode it. Likewise FF becomes a letter in ISO 8859-1, so the fault moves from decoding
  // to the cell.
  const std::string noBreakSpace = fileWith("\xA0-1");
  EXPECT_EQ(run({noBreakSpace}, inLatin1), (Outcome{0, "1\n\n", ""}));
  EXPECT_THAT(run({fileWith("\xFF")}, inLatin1).err, HasSubstr("not an integer"));
  EXPECT_THAT(run({noBreakSpace}, withVariable("LC_ALL", "C")).err, HasSubstr("invalid byte"));
}

}  // namespace
}  // namespace Tests
