// What the program was started as. Set once, at start-up; the texts are the bytes as given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

// The last component of the path by which it was invoked.
std::string_view programName();
void setProgramName(std::string_view invocationPath);

// Its arguments, less the runtime's options.
const std::vector<std::string>& programArguments();
void setProgramArguments(std::vector<std::string> arguments);

}  // namespace Runtime
