// One run, from the program's arguments to its last result.
#pragma once

#include <string>

namespace Main {

// Solves the file that the one argument names.
void main();

// Writes every completion of the grid in the file, each as soon as it is known.
void solveFile(const std::string& path);

std::string usageMessage();
[[noreturn]] void exitWithUsage();

}  // namespace Main
