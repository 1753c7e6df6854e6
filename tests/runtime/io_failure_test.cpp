/*
 * Checks the text that display builds from the parts of a failure, and the kind and detail that
 * withSystemError derives from an errno value.
 */
#include "runtime/io/io_failure.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace Tests {
namespace {

using namespace Runtime;

TEST(IoFailure, DisplaysOnlyThePartsThatItHas) {
  EXPECT_EQ(display({.kind = IoKind::endOfFile}), "end of file");
  EXPECT_EQ(display({.handle = "h", .operation = "op"}), "{handle: h}: op: failed");
  // A path replaces the handle even when it is empty, which leaves nothing before the colon.
  EXPECT_EQ(display({.handle = "h", .detail = "why", .path = ""}), ": failed (why)");
}

TEST(IoFailure, TakesItsKindAndDetailFromTheErrorNumber) {
  // EFAULT stands for the codes without a kind of their own, which read as failed.
  for (const auto& [code, kind] : {std::pair(EACCES, "permission denied"),
                                   {EIO, "hardware fault"},
                                   {ELOOP, "invalid argument"},
                                   {ECONNRESET, "resource vanished"},
                                   {EFAULT, "failed"}}) {
    EXPECT_EQ(display(withSystemError(code, {})),
              std::string(kind) + " (" + std::strerror(code) + ")");
  }
}

}  // namespace
}  // namespace Tests
