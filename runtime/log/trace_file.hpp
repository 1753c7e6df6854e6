#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <string>

#include "runtime/io/descriptor.hpp"

namespace Runtime {

// A file of whole trace records, to which any thread may append. The first write that fails is
// reported on standard error and closes the file; the run goes on.
class TraceFile {
 public:
  // Creates or empties the file and writes its opening records. Throws std::system_error if it
  // cannot be opened.
  void open(const std::string& path);

  void append(std::span<const char> records) noexcept;
  void close() noexcept;

 private:
  std::mutex mutex_;
  std::string path_;
  Descriptor file_;
  std::size_t length_ = 0;
};

}  // namespace Runtime
