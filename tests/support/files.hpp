#pragma once

#include <string>
#include <string_view>

namespace Tests {

// A path in a folder that is the test process's own, and is removed when it ends.
std::string scratchPath(std::string_view name);

// The path of a new file in that folder.
std::string fileWith(std::string_view contents);

// Empty if there is no such file.
std::string contentsOf(const std::string& path);

// Has this process decode text in the named locale for as long as it lives.
class InLocale {
 public:
  explicit InLocale(const char* name);
  ~InLocale();
};

inline constexpr const char* utf8Locale = "C.UTF-8";

}  // namespace Tests
