// A reader of event logs that shares no code with their writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tests {

struct Trace {
  // Throws if a record is malformed. The file may be missing, or end inside a record.
  explicit Trace(const std::string& path);

  bool whole = false;  // It has its two opening records, and ends where a record ends.
  std::set<std::string> categories;
  std::map<std::string, std::size_t> counts;  // Of instants and begun spans, by name.
  std::map<std::string, std::string> doing;   // The open span of each thread, by thread name.
  std::vector<std::uint64_t> counterValues;
  std::uint64_t lastTime = 0;  // In nanoseconds.
};

}  // namespace Tests
