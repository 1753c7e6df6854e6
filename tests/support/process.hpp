// Running the built program as a user would.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Tests {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

struct Outcome {
  int status = 0;  // The exit status, or killedBy(signal).
  std::string out{};
  std::string err{};

  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);
};

constexpr int killedBy(int signal) { return -signal; }

// Status 1, no output, and `message` behind the program's name.
Outcome failureWith(const std::string& message);

// Run in the new process, just before the program.
using Setup = std::function<void()>;
Setup withLimit(int resource, rlim_t limit);
Setup withVariable(const char* name, const std::string& value);
Setup withInputFrom(int descriptor);
Setup withOutputTo(int descriptor);

// The program, started in the scratch folder and a UTF-8 locale, its output going to files.
class Process {
 public:
  explicit Process(std::vector<std::string> arguments, const Setup& setup = {},
                   const std::string& invokedAs = PROGRAM_PATH);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();  // Kills it if it still runs.

  void signal(int number) const;
  bool hasEnded();
  // False if it ends instead.
  bool waitUntilStopped();
  Outcome wait();

 private:
  void reap(int flags);

  std::string outPath_;
  std::string errPath_;
  pid_t id_;
  std::optional<int> status_;
};

Outcome run(std::vector<std::string> arguments, const Setup& setup = {});

// Two connected descriptors that the program does not inherit unless a Setup passes them on.
class Channel {
 public:
  static Channel pipe();
  static Channel packets();  // Each read gives exactly one write.
  static Channel terminal();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  int reader() const { return reader_; }
  int writer() const { return writer_; }
  void closeWriter();
  void closeReader();
  bool isFull() const;

  // What one read gives: nothing at the end.
  std::string read() const;
  std::string readToEnd();

 private:
  Channel(int reader, int writer);

  int reader_;
  int writer_;
};

// Tests wait for a state that they can see, never for a time.
void waitUntil(const std::function<bool()>& condition);

}  // namespace Tests
