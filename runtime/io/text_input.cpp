/*
 * Decodes a file's bytes into characters, one at a time. The constructor asks for the locale's
 * encoding once, so the locale must be set before it runs. UTF-8 is decoded here, other encodings
 * by mbrtowc, and both ways end in failDecoding for surrogates and for files that stop inside a
 * character.
 */
#include "runtime/io/text_input.hpp"

#include <langinfo.h>

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>
#include <utility>

namespace Runtime {

namespace {

bool isUnicodeCharacter(char32_t value) {
  const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
  return value <= 0x10FFFF && !isSurrogate;
}

}  // namespace

TextInput::TextInput(std::string path)
    : bytes_(std::move(path)), isUtf8_(nl_langinfo(CODESET) == std::string_view("UTF-8")) {}

// By RFC 3629. C libraries are laxer: some take values above U+10FFFF and five-byte forms.
char32_t TextInput::decodeUtf8() {
  // A value below the least for its length is an overlong form: C0 80 gives 0, which is under
  // 0x80.
  constexpr std::array<char32_t, 5> leastOfLength = {0, 0, 0x80, 0x800, 0x10000};

  const unsigned char lead = bytes_.take();
  // The leading one bits give the length: E2 is 11100010, so 3. A single one marks a continuation
  // byte, which cannot come first.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4) failDecoding();

  // Keeps the lead's payload bits: E2 & 0x0F is 2, and 82 AC then make it 0x20AC.
  char32_t value = lead & (0x7FU >> length);
  for (std::size_t read = 1; read < length; ++read) {
    const unsigned char continuation = takeNeededByte();
    if (std::countl_one(continuation) != 1) failDecoding();
    value = value << 6 | (continuation & 0x3FU);
  }
  if (value < leastOfLength[length] || !isUnicodeCharacter(value)) failDecoding();
  return value;
}

char32_t TextInput::decodeByLocale() {
  constexpr auto invalid = static_cast<std::size_t>(-1);
  constexpr auto incomplete = static_cast<std::size_t>(-2);

  wchar_t wide = 0;
  std::size_t outcome = incomplete;
  while (outcome == incomplete) {
    const auto byte = static_cast<char>(takeNeededByte());
    // localeState_ carries an unfinished character from byte to byte.
    outcome = std::mbrtowc(&wide, &byte, 1, &localeState_);
  }
  // Some libraries turn a byte that the encoding lacks into a surrogate, and report no error.
  const auto value = static_cast<char32_t>(wide);
  if (outcome == invalid || !isUnicodeCharacter(value)) failDecoding();
  return value;
}

unsigned char TextInput::takeNeededByte() {
  if (bytes_.empty()) failDecoding();
  return bytes_.take();
}

void TextInput::failDecoding() const {
  IoFault fault = bytes_.readFault();
  fault.kind = IoKind::invalidArgument;
  fault.detail = "invalid byte sequence";
  throw IoFailure(fault);
}

}  // namespace Runtime
