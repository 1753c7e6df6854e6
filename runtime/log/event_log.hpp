// The event log: what the threads did and when, for the Perfetto viewer.
#pragma once

#include <cstddef>
#include <string>

namespace Runtime {

struct EventClasses {
  bool scheduling = false;
  bool tasks = false;
  bool memory = false;
  bool user = false;
};

enum class Activity { computing, waiting, idle };
enum class TaskEvent { created, dropped, discarded, computed };
enum class UserEvent { mainStarted, mainEnded };

// Each thread fills a buffer of its own. Recording allocates nothing, and does nothing unless the
// log is open, the event's class is chosen and the calling thread has been added.
namespace EventLog {

// Before any thread is added. Throws std::system_error if the file cannot be opened.
void open(const std::string& path, EventClasses classes);

// Names the calling thread after its number among the evaluation threads.
void addThread(std::size_t number);

// An activity lasts until the thread records another, or to the end of the log.
void record(Activity activity) noexcept;
void record(TaskEvent event) noexcept;
void record(UserEvent event) noexcept;

// Shows a computing thread as waiting for as long as it lives.
class Waiting {
 public:
  Waiting() { record(Activity::waiting); }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;
  ~Waiting() { record(Activity::computing); }
};

// Samples the heap and writes out the buffers of all threads. To be called now and then.
void update() noexcept;

// A last update, after which nothing is written.
void close() noexcept;

}  // namespace EventLog

}  // namespace Runtime
