// Standard output: one write for each line on a terminal, full buffers anywhere else.
#pragma once

#include <string_view>

namespace Runtime::StandardOutput {

// How failures refer to it.
inline constexpr std::string_view name = "<stdout>";

// For the main thread. Both throw IoFailure; after that, only close() may try the bytes again.
void write(std::string_view text);
void flush();

// For whichever thread ends the run: flushes, ignoring a failure. Later writes go nowhere.
void close() noexcept;

}  // namespace Runtime::StandardOutput
