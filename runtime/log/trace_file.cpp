#include "runtime/log/trace_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "runtime/io/standard_error.hpp"
#include "runtime/log/trace_record.hpp"

namespace Runtime {

namespace {

// A pipe that nobody reads must not hold up the search, or the answer to an interrupt, for longer.
constexpr Patience patience(500);

}  // namespace

void TraceFile::open(const std::string& path) {
  path_ = path;
  if (const int error = file_.open(path, O_WRONLY | O_CREAT | O_TRUNC)) {
    throw std::system_error(error, std::generic_category(), "cannot open the event log " + path);
  }
  append(TraceRecord::magic().bytes());
  append(TraceRecord::clock().bytes());
}

void TraceFile::append(std::span<const char> records) noexcept {
  const std::lock_guard lock(mutex_);
  if (!file_.isOpen()) return;
  const auto [written, error] = writeAll(file_.number(), records, patience);
  if (error == 0) {
    length_ += written;
    return;
  }

  // Takes back a record that was cut short. A pipe or a device cannot, and there is no remedy.
  length_ += wholeRecordsLength(records.first(written));
  [[maybe_unused]] const int outcome = ftruncate(file_.number(), static_cast<off_t>(length_));
  file_.close();
  StandardError::report({"cannot write the event log ", path_, ": ", std::strerror(error)});
}

void TraceFile::close() noexcept {
  const std::lock_guard lock(mutex_);
  file_.close();
}

}  // namespace Runtime
