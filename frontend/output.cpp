/*
 * Streams results as decimal text, piece by piece, through a sink.
 */
#include "frontend/output.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "runtime/io/standard_output.hpp"

namespace Main {

void formatRow(Solver::Row row, const TextSink& sink) {
  // The sizeof counts the literal's closing null: 21 chars, one more than the longest 64-bit value
  // fills.
  std::array<char, sizeof("-9223372036854775808")> digits{};
  bool first = true;
  for (const Solver::Value value : row) {
    if (!std::exchange(first, false)) sink(" ");
    sink({digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
  }
}

void formatGrid(const Solver::Grid& grid, const TextSink& sink) {
  for (const Solver::Row row : grid.rows()) {
    formatRow(row, sink);
    sink("\n");
  }
}

void printResults(Solver::ResultSequence results) {
  const TextSink output = Runtime::StandardOutput::write;
  while (!results.empty()) {
    // A result that tests false has no rows to print, but its empty line still follows.
    if (const Solver::LeafResult result = results.take()) formatGrid(*result, output);
    output("\n");
  }
}

}  // namespace Main
