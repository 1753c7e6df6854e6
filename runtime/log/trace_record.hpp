// Records of the Fuchsia trace format (FXT), which the Perfetto viewer reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Runtime {

// One whole record, built without allocation. Its texts must be short: 256 bytes hold all of it.
class TraceRecord {
 public:
  enum class Kind : std::uint8_t { instant, counter, spanBegin, spanEnd };

  // When and where an event happened.
  struct Origin {
    std::uint64_t nanoseconds;
    std::uint64_t process;
    std::uint64_t thread;
  };

  // A file starts with these two.
  static TraceRecord magic();
  static TraceRecord clock();

  static TraceRecord threadName(Origin origin, std::string_view name);
  static TraceRecord event(Kind kind, Origin origin, std::string_view category,
                           std::string_view name);
  static TraceRecord counter(Origin origin, std::string_view category, std::string_view name,
                             std::string_view unit, std::uint64_t value);

  std::span<const char> bytes() const { return {bytes_.data(), size_}; }

 private:
  TraceRecord& word(std::uint64_t value);
  TraceRecord& text(std::string_view value);
  TraceRecord& argument(std::uint64_t type, std::string_view name, std::uint64_t value);
  TraceRecord& eventStart(Kind kind, std::uint64_t arguments, Origin origin,
                          std::string_view category, std::string_view name);
  TraceRecord& finish();

  std::array<char, 256> bytes_{};
  std::size_t size_ = 0;
};

// The length of the whole records at the start of `bytes`.
std::size_t wholeRecordsLength(std::span<const char> bytes);

}  // namespace Runtime
