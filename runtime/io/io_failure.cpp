/*
 * Classifies system error numbers and renders faults as text. withSystemError looks the number up
 * in a table and fills in kind, detail and code, while the handle, operation and path stay as the
 * caller set them. display joins the parts that are present, with the kind's wording from the same
 * table, and IoFailure takes that line as its what() text.
 */
#include "runtime/io/io_failure.hpp"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace Runtime {

namespace {

// A stand-in that matches nothing, for the error numbers that only some systems have.
#ifndef EPROCLIM
// NOLINTBEGIN(readability-identifier-naming)
constexpr int EPROCLIM = -1, EPROGUNAVAIL = -1, EPROCUNAVAIL = -1;
constexpr int EFTYPE = -1, ERPCMISMATCH = -1, EPROGMISMATCH = -1;
// NOLINTEND(readability-identifier-naming)
#endif

// An empty list of codes means that no error number leads to this kind, so only code that sets it
// directly can produce it.
struct KindEntry {
  IoKind kind;
  std::string_view text;
  std::initializer_list<int> errorCodes;
};

const std::initializer_list<KindEntry> kinds = {
    {IoKind::alreadyExists, "already exists", {EEXIST, EINPROGRESS, EALREADY, EISCONN}},
    {IoKind::doesNotExist,
     "does not exist",
     {ENOENT, ESRCH, ENXIO, ECHILD, ENETUNREACH, ECONNREFUSED, EHOSTDOWN, EHOSTUNREACH, ENOMSG,
      ENODATA}},
    {IoKind::resourceBusy, "resource busy", {EDEADLK, EBUSY, ETXTBSY, EADDRINUSE}},
    {IoKind::resourceExhausted,
     "resource exhausted",
     {E2BIG, ENOMEM, ENFILE, EMFILE, ENOSPC, EMLINK, EAGAIN, EMSGSIZE, ENOBUFS, ETOOMANYREFS,
      EUSERS, ENOLCK, ENOSR}},
    {IoKind::endOfFile, "end of file", {}},
    {IoKind::illegalOperation, "illegal operation", {ENOTTY, ESHUTDOWN, EREMOTE}},
    {IoKind::permissionDenied,
     "permission denied",
     {EPERM, EACCES, EFBIG, EROFS, EDQUOT, EPROCLIM}},
    {IoKind::userError, "user error", {}},
    {IoKind::unsatisfiedConstraints, "unsatisfied constraints", {ENOTEMPTY}},
    {IoKind::systemError, "system error", {}},
    {IoKind::protocolError,
     "protocol error",
     {EPROTOTYPE, EPROTONOSUPPORT, EPROTO, ERPCMISMATCH, EPROGMISMATCH}},
    {IoKind::failed, "failed", {}},
    {IoKind::invalidArgument,
     "invalid argument",
     {ENOEXEC, EBADF, ENOTBLK, EINVAL, EDOM, ENOTSOCK, EDESTADDRREQ, ENOTCONN, ELOOP, ENAMETOOLONG,
      EILSEQ, ENOSTR}},
    {IoKind::inappropriateType, "inappropriate type", {ENOTDIR, EISDIR, EBADMSG, EFTYPE}},
    {IoKind::hardwareFault, "hardware fault", {EIO}},
    {IoKind::unsupportedOperation,
     "unsupported operation",
     {EXDEV, ENODEV, ESPIPE, ERANGE, ENOPROTOOPT, ESOCKTNOSUPPORT, EPFNOSUPPORT, EAFNOSUPPORT,
      EADDRNOTAVAIL, ENOSYS, EMULTIHOP, EOPNOTSUPP, EPROGUNAVAIL, EPROCUNAVAIL}},
    {IoKind::timeout, "timeout", {ETIMEDOUT, ETIME}},
    {IoKind::resourceVanished,
     "resource vanished",
     {EPIPE, ENETDOWN, ENETRESET, ECONNRESET, ESTALE, EIDRM, ENOLINK}},
    {IoKind::interrupted, "interrupted", {EINTR}},
};

IoKind kindOf(int errorCode) {
  for (const auto& [kind, text, codes] : kinds) {
    // The first row that lists the code wins: ENOENT stops at the second row and gives
    // doesNotExist.
    if (std::find(codes.begin(), codes.end(), errorCode) != codes.end()) return kind;
  }
  // A number that no row lists still gets a kind, so withSystemError cannot fail to classify.
  return IoKind::failed;
}

std::string_view textOf(IoKind kind) {
  const auto hasKind = [kind](const KindEntry& entry) { return entry.kind == kind; };
  // The hit is dereferenced without a test, so a new IoKind needs a row in the table too.
  return std::find_if(kinds.begin(), kinds.end(), hasKind)->text;
}

}  // namespace

IoFault withSystemError(int errorCode, IoFault fault) {
  fault.kind = kindOf(errorCode);
  fault.detail = std::generic_category().message(errorCode);
  fault.errorCode = errorCode;
  return fault;
}

std::string display(const IoFault& fault) {
  std::string text;
  // The path wins if both are set, as in faults from reading a file. Path "a.txt", operation
  // "openFile", kind doesNotExist and detail "gone" give "a.txt: openFile: does not exist (gone)".
  if (fault.path) {
    text = *fault.path + ": ";
  } else if (fault.handle) {
    text = "{handle: " + *fault.handle + "}: ";
  }
  if (!fault.operation.empty()) text += fault.operation + ": ";
  text += textOf(fault.kind);
  if (!fault.detail.empty()) text += " (" + fault.detail + ")";
  return text;
}

}  // namespace Runtime
