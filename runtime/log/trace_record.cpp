/*
 * Builds trace records in a fixed buffer as 8-byte words, and finds where the last whole record in
 * a run of bytes ends. Each factory but magic() chains the private steps: a first word whose
 * length bits are still zero, the other words and texts in the order the format wants, then
 * finish(), which fills in the length. wholeRecordsLength() walks from record to record by that
 * same length field.
 */
#include "runtime/log/trace_record.hpp"

#include <algorithm>
#include <cassert>

namespace Runtime {

namespace {

constexpr std::size_t wordSize = 8;

// The first word of a record or an argument has its type in bits 0-3 and its length in bits 4-15.
constexpr std::uint64_t clockType = 1;
constexpr std::uint64_t eventType = 4;
constexpr std::uint64_t objectType = 7;
constexpr std::uint64_t numberArgument = 4;
constexpr std::uint64_t idArgument = 8;

std::uint64_t wordsOf(std::string_view text) { return (text.size() + wordSize - 1) / wordSize; }

// Says that the text follows inside the record.
std::uint64_t reference(std::string_view text) { return text.empty() ? 0 : 0x8000 | text.size(); }

}  // namespace

// Needs no finish(): its low 16 bits, 0x0010, already give a length of one word, so
// wholeRecordsLength() can step over it.
TraceRecord TraceRecord::magic() { return TraceRecord().word(0x0016547846040010); }

TraceRecord TraceRecord::clock() {
  constexpr std::uint64_t ticksPerSecond = 1'000'000'000;
  return TraceRecord().word(clockType).word(ticksPerSecond).finish();
}

TraceRecord TraceRecord::threadName(Origin origin, std::string_view name) {
  constexpr std::uint64_t threadObject = 2;
  constexpr std::uint64_t arguments = 1;
  return TraceRecord()
      .word(objectType | threadObject << 16 | reference(name) << 24 | arguments << 40)
      .word(origin.thread)
      .text(name)
      .argument(idArgument, "process", origin.process)
      .finish();
}

TraceRecord TraceRecord::event(Kind kind, Origin origin, std::string_view category,
                               std::string_view name) {
  return TraceRecord().eventStart(kind, 0, origin, category, name).finish();
}

TraceRecord TraceRecord::counter(Origin origin, std::string_view category, std::string_view name,
                                 std::string_view unit, std::uint64_t value) {
  constexpr std::uint64_t counterId = 0;
  return TraceRecord()
      .eventStart(Kind::counter, 1, origin, category, name)
      .argument(numberArgument, unit, value)
      .word(counterId)
      .finish();
}

TraceRecord& TraceRecord::eventStart(Kind kind, std::uint64_t arguments, Origin origin,
                                     std::string_view category, std::string_view name) {
  word(eventType | static_cast<std::uint64_t>(kind) << 16 | arguments << 20 |
       reference(category) << 32 | reference(name) << 48);
  return word(origin.nanoseconds)
      .word(origin.process)
      .word(origin.thread)
      .text(category)
      .text(name);
}

TraceRecord& TraceRecord::argument(std::uint64_t type, std::string_view name, std::uint64_t value) {
  // The 2 counts this first word and the value; the 7 bytes of "process" add one more, which makes
  // 3.
  return word(type | (2 + wordsOf(name)) << 4 | reference(name) << 16).text(name).word(value);
}

TraceRecord& TraceRecord::word(std::uint64_t value) {
  assert(size_ + wordSize <= bytes_.size());
  for (std::size_t byte = 0; byte < wordSize; ++byte) {
    // Lowest byte first, whatever the byte order of the machine.
    bytes_[size_ + byte] = static_cast<char>(value >> 8 * byte);
  }
  size_ += wordSize;
  return *this;
}

TraceRecord& TraceRecord::text(std::string_view value) {
  assert(size_ + value.size() <= bytes_.size());
  std::copy(value.begin(), value.end(), bytes_.data() + size_);
  // Moves on by whole words. The bytes passed over are still zero from the buffer's
  // initialisation, and so pad the text.
  size_ += wordsOf(value) * wordSize;
  return *this;
}

// Puts the record's length, now that it is known, into its first word.
TraceRecord& TraceRecord::finish() {
  const std::size_t lengthField = size_ / wordSize << 4;
  // Six words give 0x60, which joins the type in the low four bits; the second byte holds nothing
  // but length.
  bytes_[0] = static_cast<char>(static_cast<unsigned char>(bytes_[0]) | lengthField);
  bytes_[1] = static_cast<char>(lengthField >> 8);
  return *this;
}

// The bytes must start at a record, and each record must give a length above zero, or the loop
// would not advance. Of two records of 48 and 32 bytes, cut off after 60, the result is 48.
std::size_t wholeRecordsLength(std::span<const char> bytes) {
  std::size_t length = 0;
  while (length + wordSize <= bytes.size()) {
    const std::size_t low = static_cast<unsigned char>(bytes[length]);
    const std::size_t high = static_cast<unsigned char>(bytes[length + 1]);
    const std::size_t next = length + ((high << 8 | low) >> 4) * wordSize;
    if (next > bytes.size()) break;
    length = next;
  }
  return length;
}

}  // namespace Runtime
