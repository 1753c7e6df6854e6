/*
 * Opens a file and refills a buffer from it, turning errors of opening and reading into an
 * IoFailure.
 */
#include "runtime/io/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "runtime/log/event_log.hpp"

namespace Runtime {

InputFile::InputFile(std::string path) : path_(std::move(path)) {
  IoFault fault{.operation = "openFile", .path = path_};
  if (const int error = file_.open(path_, O_RDONLY)) throw IoFailure(withSystemError(error, fault));

  // Opening a directory read-only succeeds, so without this test the fault would show only at the
  // first read.
  if (struct stat status{}; fstat(file_.number(), &status) == 0 && S_ISDIR(status.st_mode)) {
    fault.kind = IoKind::inappropriateType;
    fault.detail = "is a directory";
    throw IoFailure(fault);
  }
}

IoFault InputFile::readFault() const {
  return {.handle = path_, .operation = "readFile", .path = path_};
}

bool InputFile::readPiece() {
  if (!file_.isOpen()) return false;
  const EventLog::Waiting waiting;
  const auto [bytes, error] = readSome(file_.number(), piece_);
  next_ = 0;
  end_ = bytes;
  // No bytes means the end or an error. Once closed, later calls return false without reading
  // again.
  if (bytes == 0) file_.close();
  if (error != 0) throw IoFailure(withSystemError(error, readFault()));
  return bytes > 0;
}

}  // namespace Runtime
