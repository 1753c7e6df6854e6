/*
 * Checks that formatGrid, whose pieces a callback appends to one string, writes the extreme values
 * in full and turns an empty row into an empty line.
 */
#include "frontend/output.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Tests {
namespace {

TEST(Output, ARowIsItsDecimalValuesJoinedBySpaces) {
  using Limits = std::numeric_limits<Solver::Value>;
  std::string text;
  Main::formatGrid(Solver::Grid({{Limits::min(), 0, Limits::max()}, {}, {-4}}),
                   [&](std::string_view piece) { text += piece; });
  EXPECT_EQ(text, "-9223372036854775808 0 9223372036854775807\n\n-4\n");
}

}  // namespace
}  // namespace Tests
