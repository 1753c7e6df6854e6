// The failure of an operation on a file or a stream.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Runtime {

enum class IoKind {
  alreadyExists,
  doesNotExist,
  resourceBusy,
  resourceExhausted,
  endOfFile,
  illegalOperation,
  permissionDenied,
  userError,
  unsatisfiedConstraints,
  systemError,
  protocolError,
  failed,
  invalidArgument,
  inappropriateType,
  hardwareFault,
  unsupportedOperation,
  timeout,
  resourceVanished,
  interrupted,
};

struct IoFault {
  std::optional<std::string> handle{};  // The name of the open stream, if there was one.
  IoKind kind = IoKind::failed;
  std::string operation{};
  std::string detail{};
  std::optional<int> errorCode{};
  std::optional<std::string> path{};
};

// `fault` with the kind, the detail and the code of a failed system call.
IoFault withSystemError(int errorCode, IoFault fault);

// "path: operation: kind (detail)", less the parts that the fault lacks.
std::string display(const IoFault& fault);

struct IoFailure : std::runtime_error {
  explicit IoFailure(const IoFault& cause) : std::runtime_error(display(cause)), fault(cause) {}

  IoFault fault;
};

}  // namespace Runtime
