// From results to text.
#pragma once

#include <functional>
#include <string_view>

#include "solver/solver.hpp"

namespace Main {

// Takes a text piece by piece, so that none has to be built whole.
using TextSink = std::function<void(std::string_view)>;

// The row's values in decimal, joined by single spaces.
void formatRow(Solver::Row row, const TextSink& sink);

// Each row, with a line feed.
void formatGrid(const Solver::Grid& grid, const TextSink& sink);

// Writes each result and an empty line to standard output, before it asks for the next.
void printResults(Solver::ResultSequence results);

}  // namespace Main
