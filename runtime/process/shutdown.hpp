// The end of the process. It runs no destructors and waits for no thread: tasks that are still
// being computed are abandoned, with all that they use intact.
#pragma once

namespace Runtime {

namespace ExitStatus {

inline constexpr int success = 0;
inline constexpr int failure = 1;
inline constexpr int stackOverflow = 2;
inline constexpr int heapExhausted = 251;

}  // namespace ExitStatus

// Several threads may have cause to end the run at once. The first to call this returns, and must
// go on to end the process; any other sleeps until it has. False if this thread had called before.
bool claimShutdown() noexcept;

// Flushes standard output, ignoring a failure, closes the event log and exits. If an interrupt has
// come, the process is killed by that signal instead.
[[noreturn]] void exitWith(int status) noexcept;

// The same shutdown, ending in the interrupt signal.
[[noreturn]] void exitByInterrupt() noexcept;

// Says so and exits, without flushing standard output.
[[noreturn]] void exitOutOfMemory() noexcept;

}  // namespace Runtime
