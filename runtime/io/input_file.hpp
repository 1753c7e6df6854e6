#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/io/descriptor.hpp"
#include "runtime/io/io_failure.hpp"

namespace Runtime {

// A cursor over the bytes of a file, which is read in pieces and closed at its end.
// Every failure is an IoFailure that carries the path.
class InputFile {
 public:
  static constexpr std::size_t pieceSize = 8192;

  explicit InputFile(std::string path);

  bool empty() { return next_ == end_ && !readPiece(); }
  unsigned char take() { return static_cast<unsigned char>(piece_[next_++]); }

  // The parts that all faults in reading this file have in common.
  IoFault readFault() const;

 private:
  bool readPiece();

  std::string path_;
  Descriptor file_;
  std::vector<char> piece_ = std::vector<char>(pieceSize);
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace Runtime
