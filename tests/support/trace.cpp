/*
 * Reads a binary event log into the counts, open spans and counter values that tests compare. The
 * constructor checks the opening words, then cuts the file into records by the length in each head
 * word and hands each to readThreadName or readEvent. These consume their record through a Reader,
 * and leftover bytes are an error. A file that breaks off early is accepted but leaves `whole`
 * false.
 */
#include "tests/support/trace.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "tests/support/files.hpp"

namespace Tests {

namespace {

void require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string("malformed event log: ") + what);
}

// Takes bits `first` to `last`, both included and counted from the lowest: bits(0x21, 4, 15) is 2.
std::uint64_t bits(std::uint64_t word, int first, int last) {
  return word << (63 - last) >> (63 - last + first);
}

// Takes bytes off the front of a view, so the calls must follow the layout of the record, and the
// underlying text must outlive the Reader.
struct Reader {
  std::string_view rest;

  std::string_view bytes(std::size_t count) {
    require(count <= rest.size(), "a record is shorter than its contents");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::uint64_t word() {
    std::uint64_t value = 0;
    for (const char byte : bytes(8)) {
      // Each byte enters at the top and is pushed down by later ones, so the first ends up lowest:
      // little-endian on any host.
      value = value >> 8 | std::uint64_t{static_cast<unsigned char>(byte)} << 56;
    }
    return value;
  }

  std::string text(std::uint64_t reference) {
    require(reference > 0x8000, "a text is not inside its record");
    // Texts are padded to whole words: the reference 0x8005 takes 8 bytes and returns the first 5.
    const std::size_t length = reference - 0x8000;
    return std::string(bytes((length + 7) / 8 * 8).substr(0, length));
  }

  std::uint64_t argument(std::uint64_t type, std::string_view name) {
    const std::uint64_t head = word();
    // The length counts words and includes the head. A length of 0 wraps to a huge count, which
    // bytes() rejects.
    Reader body{bytes((bits(head, 4, 15) - 1) * 8)};
    require(bits(head, 0, 3) == type && body.text(bits(head, 16, 31)) == name, "wrong argument");
    const std::uint64_t value = body.word();
    require(body.rest.empty(), "an argument is too long");
    return value;
  }
};

using ThreadNames = std::map<std::uint64_t, std::string>;

void readThreadName(std::uint64_t head, Reader& record, ThreadNames& threads) {
  require(bits(head, 16, 23) == 2 && bits(head, 40, 43) == 1, "wrong thread record");
  const std::uint64_t id = record.word();
  threads[id] = record.text(bits(head, 24, 39));
  record.argument(8, "process");
}

void readEvent(std::uint64_t head, Reader& record, const ThreadNames& threads, Trace& trace) {
  enum Kind { instant, counter, begin, end };
  const std::uint64_t kind = bits(head, 16, 19);
  // Only a counter carries an argument, and it carries exactly one.
  require(kind <= end && bits(head, 20, 31) == (kind == counter ? 1 : 0), "wrong event");
  // Takes the maximum, so records need not be in order of time.
  trace.lastTime = std::max(trace.lastTime, record.word());
  record.word();  // The process.
  const std::uint64_t thread = record.word();
  trace.categories.insert(record.text(bits(head, 32, 47)));
  const std::string name = record.text(bits(head, 48, 63));

  if (kind == counter) {
    trace.counterValues.push_back(record.argument(4, "bytes"));
    record.word();
    return;
  }
  // at() throws if the thread was not named by an earlier record. Counters have returned by now
  // and need no name.
  std::string& doing = trace.doing[threads.at(thread)];
  if (kind != end) ++trace.counts[name];
  if (kind != instant) {
    // An empty text means that no span is open. A begin needs that, and an end needs its own name
    // there, so spans of one thread cannot nest.
    require(doing == (kind == begin ? "" : name), "spans do not alternate");
    doing = kind == begin ? name : "";
  }
}

}  // namespace

Trace::Trace(const std::string& path) {
  const std::string contents = contentsOf(path);
  Reader file{contents};
  // Too short for the three opening words, so the trace stays empty and not whole.
  if (file.rest.size() < 24) return;
  require(file.word() == 0x0016547846040010, "no magic number");
  require(file.word() == 0x21 && file.word() == 1'000'000'000, "no clock");

  ThreadNames threads;
  while (file.rest.size() >= 8) {
    const std::uint64_t head = file.word();
    const std::size_t length = (bits(head, 4, 15) - 1) * 8;
    // The last record is cut off. What was read before it is kept.
    if (length > file.rest.size()) return;
    Reader record{file.bytes(length)};
    if (bits(head, 0, 3) == 7) {
      readThreadName(head, record, threads);
    } else {
      require(bits(head, 0, 3) == 4, "unknown record");
      readEvent(head, record, threads, *this);
    }
    require(record.rest.empty(), "a record is longer than its contents");
  }
  // One to seven stray bytes also end the loop, and they mean that a head word was cut off.
  whole = file.rest.empty();
}

}  // namespace Tests
