/*
 * Feeds texts through the text input under a UTF-8 locale and compares the rows or the failure
 * that come out. The first cases fix where lines and tokens end and which literals count as
 * numbers. The last ones fix which failure wins when a text has two faults.
 */
#include "frontend/input.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/files.hpp"
#include "tests/support/grids.hpp"

namespace Tests {
namespace {

using Main::ParseFailure;
using Solver::Value;

Rows parse(const std::string& contents) {
  const InLocale locale(utf8Locale);
  Runtime::TextInput text(fileWith(contents));
  return rowsOf(Main::parseInput(Main::Lines(text)));
}

TEST(Input, LinesEndAtLineFeedsAndTokensAtWhiteSpace) {
  // A last line feed opens no new row, but a blank line is one.
  const std::vector<std::pair<std::string, Rows>> cases = {
      {"", {}},
      {"\n", {{}}},
      {" \t\n ", {{}, {}}},
      {"1 2\n3 4", {{1, 2}, {3, 4}}},
      {"1 2\r\n3 4\r\n", {{1, 2}, {3, 4}}},
      {"1\n\n2\n\n", {{1}, {}, {2}, {}}},
      {" 1\r2\v3\f4\u00A05\u16806\u20007\u200A8\u202F9\u205F10\u300011 ",
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(parse(text), rows) << text;
}

TEST(Input, LiteralsWrapIntoSixtyFourBits) {
  constexpr Value least = std::numeric_limits<Value>::min();
  // Values are kept modulo 2^64, so 2^64 - 1 reads as -1 and 2^63 as the least value.
  EXPECT_EQ(parse("7 010 08 -0 (7) ((-7)) 0x1F 0Xaf 0o17 0O17 -0x10\n"
                  "18446744073709551615 0xFFFFFFFFFFFFFFFF 18446744073709551617 "
                  "-18446744073709551615 9223372036854775808 -9223372036854775808"),
            (Rows{{7, 10, 8, 0, 7, -7, 31, 175, 15, 15, -16}, {-1, -1, 1, 1, least, least}}));
}

TEST(Input, AnyOtherTokenIsAParseFailure) {
  for (const char* token : {"+5",   "--5",     "-",       "-(5)",     "(5",       "5)",      "()",
                            "((5)", "(5))",    "( 5)",    "1.0",      "1e3",      "0b1",     "0x",
                            "00x1", "0o8",     "0x1g",    "1_000",    "1,2",      "(1)(2)",  "1f",
                            "five", "\u22125", "\uFEFF1", "1\u20282", "1\u200B2", "1\u00852"}) {
    EXPECT_THROW(parse(token), ParseFailure) << token;
  }
}

TEST(Input, TokensMayBeOfAnyLength) {
  constexpr std::size_t many = 1'000'000;
  // The number is 10^1000001 + 5, and 2^64 divides that power of ten, so 5 is left.
  EXPECT_EQ(
      parse(std::string(many, '(') + "1" + std::string(many, '0') + "5" + std::string(many, ')')),
      Rows{{5}});
}

TEST(Input, ABadTokenBehindTheFirstEmptyCellGivesWayToADecodingFailure) {
  for (const char* text : {"x -1 \xFF", "1 x\n\xFF", "-1 x\n2"}) {
    EXPECT_THROW(parse(text), ParseFailure) << text;
  }
  // A -1, which -01 also spells, comes before x and the bad byte after it, or the bad byte
  // precedes or touches x.
  for (const char* text : {"-1 x \xFF", "-01\nx\n1\n\xFF", "\xFF x", "x\xFF"}) {
    EXPECT_THROW(parse(text), Runtime::IoFailure) << text;
  }
}

}  // namespace
}  // namespace Tests
