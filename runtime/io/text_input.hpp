#pragma once

#include <cwchar>
#include <optional>
#include <string>

#include "runtime/io/input_file.hpp"

namespace Runtime {

// A cursor over the characters of a file, decoded strictly in the encoding of the current locale.
// An invalid byte sequence raises an IoFailure when the character in its place is asked for.
class TextInput {
 public:
  explicit TextInput(std::string path);

  bool empty() {
    if (!next_ && !bytes_.empty()) next_ = isUtf8_ ? decodeUtf8() : decodeByLocale();
    return !next_;
  }
  // What take() would give, on the same condition.
  char32_t peek() const { return *next_; }
  char32_t take() {
    const char32_t character = peek();
    next_.reset();
    return character;
  }

 private:
  char32_t decodeUtf8();
  char32_t decodeByLocale();
  unsigned char takeNeededByte();
  [[noreturn]] void failDecoding() const;

  InputFile bytes_;
  bool isUtf8_;
  std::mbstate_t localeState_{};
  std::optional<char32_t> next_;
};

}  // namespace Runtime
