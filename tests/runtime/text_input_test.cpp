/*
 * Decodes files through TextInput and checks that valid UTF-8 is accepted at the borders of its
 * ranges and that malformed input fails, wherever the file is split into pieces.
 */
#include "runtime/io/text_input.hpp"

#include <gtest/gtest.h>

#include "tests/support/files.hpp"

namespace Tests {
namespace {

// A decoding failure shows as a last '!'.
std::u32string decode(const std::string& bytes) {
  std::u32string text;
  try {
    for (Runtime::TextInput input(fileWith(bytes)); !input.empty();) text += input.take();
  } catch (const Runtime::IoFailure& failure) {
    EXPECT_EQ(failure.fault.detail, "invalid byte sequence");
    text += U'!';
  }
  return text;
}

TEST(TextInput, Utf8IsStrictWhereverThePiecesAreCut) {
  const InLocale locale(utf8Locale);
  // The first case holds the smallest characters of two, three and four bytes, the second the
  // neighbours of the surrogates and the largest character.
  const std::vector<std::pair<std::string, std::u32string>> cases = {
      {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", U"\x80\x800\x10000"},
      {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", U"\xD7FF\xE000\x10FFFF"},
      {"\xC1\xBF", U"!"},  // Overlong.
      {"\xE0\x9F\xBF", U"!"},
      {"\xF0\x8F\xBF\xBF", U"!"},
      {"\xED\xA0\x80", U"!"},  // Surrogates.
      {"\xED\xBF\xBF", U"!"},
      {"\xF4\x90\x80\x80", U"!"},  // Too large.
      {"\xF8\x88\x80\x80\x80", U"!"},
      {"x\x80", U"x!"},  // Incomplete.
      {"\xE3\x80x", U"!"},
      {"\xE3\x80", U"!"},
      {"\xFF", U"!"},
  };
  for (const auto& [bytes, text] : cases) {
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      // The spaces leave room for exactly cut bytes in the first piece, so the rest falls into the
      // next one. A space decodes to one character, so substr removes the padding again.
      const std::size_t padding = Runtime::InputFile::pieceSize - cut;
      EXPECT_EQ(decode(std::string(padding, ' ') + bytes).substr(padding), text)
          << testing::PrintToString(bytes) << " cut at " << cut;
    }
  }
}

}  // namespace
}  // namespace Tests
