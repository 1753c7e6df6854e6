// Standard error, which has no buffer. Any thread may write to it, and lines do not mix. Nothing
// here allocates, so it works when memory has run out.
#pragma once

#include <initializer_list>
#include <string_view>

namespace Runtime::StandardError {

// Writes the pieces and a line feed. False if that failed.
bool writeLine(std::initializer_list<std::string_view> pieces) noexcept;

// The same, behind the program name and ": ".
bool report(std::initializer_list<std::string_view> pieces) noexcept;

}  // namespace Runtime::StandardError
