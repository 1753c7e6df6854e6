/*
 * Turns the environment's text and the command line into settings, program arguments and
 * complaints. readCommandLine() collects the runtime options, those of the environment first, and
 * applyOptions() hands each to the first rule whose name it starts with. Since a later option
 * overwrites an earlier one, the command line wins over the environment. The readers reject a
 * value by throwing, which applyOptions() turns into complaints.
 */
#include "runtime/process/options.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "runtime/memory/heap.hpp"

namespace Runtime {

namespace {

constexpr std::uint64_t kibi = 1 << 10;
constexpr std::uint64_t mebi = 1 << 20;
constexpr std::uint64_t gibi = 1 << 30;
constexpr std::uint64_t word = 8;

constexpr std::uint64_t largestSize = gibi * gibi;
constexpr int largestQueueBound = 1'000'000'000;

// The figures repeat constants and rules of this file, such as largestSize, the least sizes for -K
// and -M and the cap in defaultStackLimit(), and must change with them.
constexpr std::array usageText = {
    "",
    "Runtime options stand between +RTS and -RTS, or in the variable MAGIC_SQUARE_RTS:",
    "",
    "  -N[<n>]      Evaluate on <n> threads, 1 to 2147483647; without <n>, on one for",
    "               each processor online (default: 1)",
    "  -e<n>        Let each thread queue as many tasks as the next power of two above",
    "               <n>, 0 to 1000000000 (default: 4096)",
    "  -K<size>     Limit the stack of each thread, 1k to 1073741824g",
    "               (default: 80% of the physical memory, at most 4294967295w)",
    "  -M<size>     Limit the heap, 64k to 1073741824g (default: no limit)",
    "  -l[<classes>]",
    "               Write an event log of s (scheduling), t (tasks), m (memory) and",
    "               u (user); without <classes>, of all four (default: no log)",
    "  -ol<file>    Name the event log (default: the program's name and .eventlog)",
    "  --install-signal-handlers=<yes|no>",
    "               With no, a broken pipe kills the process (default: yes)",
    "",
    "A <size> is a number of bytes. It may have a fraction, and may end in k, m or g",
    "(powers of 1024) or in w (words of 8 bytes).",
};

// Thrown by the readers of option values below.
struct BadValue : std::exception {};
// Unlike BadValue, ends the reading of options and suppresses the usage text.
struct SizeOutOfRange : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Removes the number at the start of `text`, if there is one that an int holds.
std::optional<int> takeNumber(std::string_view& text) {
  // Accepts a minus sign but no plus. On failure, overflow included, `text` stays as it was.
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  text = {end, text.data() + text.size()};
  return number;
}

// Whatever follows the digits is ignored.
std::size_t readThreadCount(std::string_view text) {
  // sysconf gives -1 if it cannot tell, which becomes one thread.
  if (text.empty()) return static_cast<std::size_t>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
  if (text.starts_with('+')) text.remove_prefix(1);
  const std::optional<int> count = takeNumber(text);
  if (!count || *count <= 0) throw BadValue();
  return static_cast<std::size_t>(*count);
}

std::size_t readQueueBound(std::string_view text) {
  const std::optional<int> bound = takeNumber(text);
  if (!bound || !text.empty() || *bound < 0 || *bound > largestQueueBound) throw BadValue();
  return static_cast<std::size_t>(*bound);
}

std::uint64_t readUnit(std::string_view text) {
  if (text.empty()) return 1;
  if (text == "k" || text == "K") return kibi;
  if (text == "m" || text == "M") return mebi;
  if (text == "g" || text == "G") return gibi;
  if (text == "w" || text == "W") return word;
  throw BadValue();
}

std::uint64_t readSize(std::string_view text, std::uint64_t least) {
  // Only digits and points reach strtold, which would otherwise also take signs, exponents,
  // hexadecimal and "inf". It stops early at the second point of "1.2.3", or at a lone ".", and
  // the check of `end` catches both.
  const std::string number(text.substr(0, text.find_first_not_of("0123456789.")));
  char* end = nullptr;
  const long double count = std::strtold(number.c_str(), &end);
  if (number.empty() || *end != '\0') throw BadValue();

  // "1.5k" gives 1536. The range is checked before the conversion to an integer, so a count too
  // large for that, even an infinite one, is refused here.
  const long double bytes = std::floor(count * readUnit(text.substr(number.size())));
  if (bytes < least || bytes > largestSize) {
    throw SizeOutOfRange("the size must lie between " + std::to_string(least / kibi) + "k and " +
                         std::to_string(largestSize / gibi) + "g");
  }
  return static_cast<std::uint64_t>(bytes);
}

EventClasses readEventClasses(std::string_view letters) {
  if (letters.find_first_not_of("stmu") != std::string_view::npos) throw BadValue();
  // No letters at all choose every class.
  const auto has = [&](char letter) {
    return letters.empty() || letters.find(letter) != std::string_view::npos;
  };
  return {.scheduling = has('s'), .tasks = has('t'), .memory = has('m'), .user = has('u')};
}

std::string readFileName(std::string_view text) {
  if (text.empty()) throw BadValue();
  return std::string(text);
}

bool readYesOrNo(std::string_view text) {
  if (text != "=yes" && text != "=no") throw BadValue();
  return text == "=yes";
}

// `apply` gets what follows the name, so the value of "-N4" is "4" and that of a long option
// begins with "=". The first match wins: a name that begins with another rule's name must stand
// before it.
struct Rule {
  std::string_view name;
  void (*apply)(Options& options, std::string_view value);
};

constexpr std::array rules = {
    Rule{"-N", [](auto& to, auto value) { to.scheduler.threads = readThreadCount(value); }},
    Rule{"-e", [](auto& to, auto value) { to.scheduler.queueBound = readQueueBound(value); }},
    Rule{"-K", [](auto& to, auto value) { to.scheduler.stackLimit = readSize(value, kibi); }},
    Rule{"-M",
         [](auto& to, auto value) {
           // Rounds down to whole blocks: 70000 becomes 17 * 4096 = 69632. The least size is 16
           // blocks, so the limit cannot become zero.
           to.heapLimit = readSize(value, 64 * kibi) / Heap::blockSize * Heap::blockSize;
         }},
    Rule{"-l", [](auto& to, auto value) { to.eventLog = readEventClasses(value); }},
    Rule{"-ol", [](auto& to, auto value) { to.eventLogPath = readFileName(value); }},
    Rule{"--install-signal-handlers",
         [](auto& to, auto value) { to.installSignalHandlers = readYesOrNo(value); }},
};

// Applies the options in order, and returns the complaints.
std::vector<std::string> applyOptions(std::span<const std::string_view> given, Options& options) {
  std::vector<std::string> complaints;
  for (const std::string_view option : given) {
    const auto* const rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& candidate) {
      return option.starts_with(candidate.name);
    });
    if (rule == rules.end()) {
      complaints.push_back("unknown RTS option: " + std::string(option));
      continue;
    }
    const std::string badValue = "bad value for " + std::string(rule->name);
    try {
      // Replaces the earlier value and does not add to it: after "-ls -lt" only tasks are logged.
      rule->apply(options, option.substr(rule->name.size()));
    } catch (const BadValue&) {
      complaints.push_back(badValue);
    } catch (const SizeOutOfRange& fault) {
      complaints.push_back(badValue + ": " + fault.what());
      return complaints;
    }
  }
  // Added once, after all the faults, however many there are.
  if (!complaints.empty()) complaints.insert(complaints.end(), usageText.begin(), usageText.end());
  return complaints;
}

std::uint64_t defaultStackLimit() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 8 * mebi;
  const auto physical = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  // A machine with 16 GiB gets 12.8 GiB; one with 64 GiB meets the cap, 8 bytes short of 32 GiB.
  return std::min(physical * 4 / 5, (4 * gibi - 1) * word);
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> splitAtWhiteSpace(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t length = std::min(text.find_first_of(" \t\n\v\f\r"), text.size());
    if (length > 0) words.push_back(text.substr(0, length));
    // Drops the word just taken, or else a single separator. The minimum of one keeps the loop
    // moving where separators follow each other.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return words;
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments,
                            std::string_view environment) {
  CommandLine line;
  std::vector<std::string_view> given = splitAtWhiteSpace(environment);

  bool runtimeMode = false;
  auto next = arguments.begin();
  // Both "--" and "--RTS" end the search for options, even after +RTS. For "a +RTS -N2 -RTS b --
  // +RTS" the program receives "a b -- +RTS".
  for (; next != arguments.end() && *next != "--" && *next != "--RTS"; ++next) {
    if (*next == "+RTS" || *next == "-RTS") {
      runtimeMode = *next == "+RTS";
    } else if (runtimeMode) {
      given.push_back(*next);
    } else {
      line.programArguments.emplace_back(*next);
    }
  }
  // "--RTS" is dropped, whereas "--" is passed on to the program.
  if (next != arguments.end() && *next == "--RTS") ++next;
  line.programArguments.insert(line.programArguments.end(), next, arguments.end());

  // Must come before applyOptions(), or it would overwrite the limit given with -K.
  line.options.scheduler.stackLimit = defaultStackLimit();
  line.complaints = applyOptions(given, line.options);
  return line;
}

}  // namespace Runtime
