/*
 * Starts the built program in a child process and collects its status and output, with channels to
 * feed or watch it. A Process creates its output files, forks, and prepares the child step by step
 * up to execv, while the parent keeps the id. Every wait goes through reap, which records the
 * final status once, and the output files are read only after that.
 */
#include "tests/support/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "tests/support/files.hpp"

namespace Tests {

namespace {

// Has to wrap the system call directly, since errno holds the reason only until another call
// changes it.
int checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

// The file must exist already, as nothing here creates it. The spare descriptor is closed so that
// the program inherits only the stream.
void redirect(int stream, const std::string& path) {
  const int file = checked(open(path.c_str(), O_WRONLY));
  checked(dup2(file, stream));
  close(file);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << "status " << outcome.status << ", output \"" << outcome.out.substr(0, 400)
                << "\" (" << outcome.out.size() << " bytes), errors \"" << outcome.err << '"';
}

Outcome failureWith(const std::string& message) {
  return {1, "", "magic-square: " + message + "\n"};
}

Setup withLimit(int resource, rlim_t limit) {
  return [=] {
    // Setting the hard limit along with the soft one keeps an unprivileged program from raising it
    // again.
    const rlimit both{limit, limit};
    checked(setrlimit(resource, &both));
  };
}

Setup withVariable(const char* name, const std::string& value) {
  // The value is copied into the Setup, but `name` stays a pointer and must live until the Setup
  // runs.
  return [=] { checked(setenv(name, value.c_str(), 1)); };
}

Setup withInputFrom(int descriptor) {
  // The copy made by dup2 lacks the close-on-exec flag, so it reaches the program although the
  // ends of a Channel do not.
  return [=] { checked(dup2(descriptor, STDIN_FILENO)); };
}

Setup withOutputTo(int descriptor) {
  return [=] { checked(dup2(descriptor, STDOUT_FILENO)); };
}

Process::Process(std::vector<std::string> arguments, const Setup& setup,
                 const std::string& invokedAs)
    : outPath_(fileWith("")), errPath_(fileWith("")), id_(checked(fork())) {
  // Both processes arrive here after the fork. The parent is done, and the child goes on to become
  // the program.
  if (id_ > 0) return;
  try {
    // A group of its own, with its parent outside: a stop signal has no effect on an orphaned one.
    checked(setpgid(0, 0));
    checked(chdir(scratchPath("").c_str()));
    redirect(STDOUT_FILENO, outPath_);
    redirect(STDERR_FILENO, errPath_);
    // A signal that is ignored stays ignored across exec, so the test runner's settings would
    // otherwise reach the program.
    for (const int number : {SIGPIPE, SIGQUIT, SIGTSTP}) std::signal(number, SIG_DFL);
    unsetenv("MAGIC_SQUARE_RTS");
    withVariable("LC_ALL", utf8Locale)();
    withLimit(RLIMIT_CORE, 0)();
    withLimit(RLIMIT_CPU, 1200)();  // In case the test dies and leaves an endless search behind.

    arguments.insert(arguments.begin(), invokedAs);
    // The extra element stays null and ends the list for execv. The pointers lead into
    // `arguments`, which must not change from here on.
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t k = 0; k < arguments.size(); ++k) argv[k] = arguments[k].data();
    // Comes last so that a Setup can replace the defaults above, such as the output file or the
    // locale.
    if (setup) setup();
    execv(PROGRAM_PATH, argv.data());
  } catch (const std::system_error&) {
    // _exit skips static destructors, which in this copy of the test process would remove the
    // scratch folder that the parent still uses.
    _exit(126);
  }
  _exit(127);
}

Process::~Process() {
  // Once the child is reaped, its id may belong to another process, so no signal is sent.
  // Otherwise the wait after the kill keeps a zombie from staying behind.
  if (status_) return;
  signal(SIGKILL);
  waitpid(id_, nullptr, 0);
}

void Process::signal(int number) const { kill(id_, number); }

void Process::reap(int flags) {
  int status = 0;
  // A known status comes first, because waiting again for a reaped child fails. With WNOHANG, 0
  // means that it still runs, and a stopped child has no final status either.
  if (status_ || checked(waitpid(id_, &status, flags)) == 0 || WIFSTOPPED(status)) return;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : killedBy(WTERMSIG(status));
}

bool Process::hasEnded() {
  reap(WNOHANG);
  return status_.has_value();
}

bool Process::waitUntilStopped() {
  reap(WUNTRACED);
  return !status_;
}

Outcome Process::wait() {
  // Without flags this returns only when the child has ended, so the status is set and both files
  // are complete.
  reap(0);
  return {*status_, contentsOf(outPath_), contentsOf(errPath_)};
}

Outcome run(std::vector<std::string> arguments, const Setup& setup) {
  return Process(std::move(arguments), setup).wait();
}

Channel::Channel(int reader, int writer) : reader_(reader), writer_(writer) {
  // If the program got the reader as its input and also inherited the writer, it would never see
  // the end of that input.
  for (const int end : {reader, writer}) checked(fcntl(end, F_SETFD, FD_CLOEXEC));
}

Channel Channel::pipe() {
  std::array<int, 2> ends{};
  checked(::pipe(ends.data()));
  return {ends[0], ends[1]};
}

Channel Channel::packets() {
  std::array<int, 2> ends{};
  checked(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()));
  return {ends[0], ends[1]};
}

Channel Channel::terminal() {
  // O_NOCTTY keeps the terminal from becoming the test's own controlling terminal. The device can
  // be opened only after it is granted and unlocked.
  const int screen = checked(posix_openpt(O_RDWR | O_NOCTTY));
  checked(grantpt(screen));
  checked(unlockpt(screen));
  const int device = checked(open(ptsname(screen), O_RDWR | O_NOCTTY));
  termios modes{};
  checked(tcgetattr(device, &modes));
  modes.c_oflag = 0;  // No carriage returns.
  checked(tcsetattr(device, TCSANOW, &modes));
  return {screen, device};
}

Channel::~Channel() {
  closeReader();
  closeWriter();
}

// The stored -1 makes a second close fail instead of closing an unrelated descriptor that has been
// given the same number.
void Channel::closeWriter() { close(std::exchange(writer_, -1)); }
void Channel::closeReader() { close(std::exchange(reader_, -1)); }

bool Channel::isFull() const {
  pollfd request{writer_, POLLOUT, 0};
  // With a timeout of 0, poll returns 0 at once if the writer has no room.
  return checked(poll(&request, 1, 0)) == 0;
}

std::string Channel::read() const {
  std::string bytes(1 << 16, '\0');
  const ssize_t count = ::read(reader_, bytes.data(), bytes.size());
  // An error counts as the end too: on Linux, reading a terminal whose device side is closed fails
  // instead of giving 0 bytes.
  return bytes.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0);
}

std::string Channel::readToEnd() {
  // While this process holds the writer open, a pipe does not end, and the last read would block.
  closeWriter();
  std::string all;
  for (std::string piece; !(piece = read()).empty();) all += piece;
  return all;
}

void waitUntil(const std::function<bool()>& condition) {
  // The deadline only turns a hang into a failure, and the steady clock ignores changes to the
  // system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace Tests
