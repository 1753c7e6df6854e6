#include "frontend/input.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Main {

using Solver::Value;

namespace {

// Takes the token's next character if it is one of `wanted`.
bool accept(Token& token, std::u32string_view wanted) {
  if (token.empty() || wanted.find(token.peek()) == std::u32string_view::npos) return false;
  token.take();
  return true;
}

std::uint64_t acceptAll(Token& token, std::u32string_view wanted) {
  std::uint64_t count = 0;
  while (accept(token, wanted)) ++count;
  return count;
}

// Too large for any base if the character is no digit.
std::uint64_t digitValue(char32_t character) {
  if (character >= U'0' && character <= U'9') return character - U'0';
  if (character >= U'a' && character <= U'f') return character - U'a' + 10;
  if (character >= U'A' && character <= U'F') return character - U'A' + 10;
  return 16;
}

std::optional<std::uint64_t> readDigits(Token& token, std::uint64_t base) {
  std::optional<std::uint64_t> value;
  while (!token.empty() && digitValue(token.peek()) < base) {
    value = value.value_or(0) * base + digitValue(token.take());
  }
  return value;
}

std::optional<std::uint64_t> readUnsigned(Token& token) {
  if (!accept(token, U"0")) return readDigits(token, 10);
  if (accept(token, U"xX")) return readDigits(token, 16);
  if (accept(token, U"oO")) return readDigits(token, 8);
  return readDigits(token, 10).value_or(0);
}

// A token is judged as a whole, so invalid bytes inside a bad one are a decoding failure. But a
// bad token without end, as from /dev/zero, must fail too, so it is followed only so far.
[[noreturn]] void reject(Token& token) {
  constexpr int patience = 1 << 16;
  for (int read = 0; read < patience && !token.empty(); ++read) token.take();
  throw ParseFailure();
}

}  // namespace

bool isWhiteSpace(char32_t character) {
  constexpr std::u32string_view wideSpaces = U"\u00A0\u1680\u202F\u205F\u3000";
  if (character < 0x80) return character == U' ' || (character >= U'\t' && character <= U'\r');
  return (character >= U'\u2000' && character <= U'\u200A') ||
         wideSpaces.find(character) != std::u32string_view::npos;
}

bool Lines::empty() {
  while (insideLine_ && !text_.empty()) insideLine_ = !isLineFeed(text_.take());
  return text_.empty();
}

Line Lines::take() {
  insideLine_ = true;
  return Line(text_);
}

Solver::Grid parseInput(Lines lines) {
  std::vector<std::vector<Value>> rows;
  bool emptyCellSeen = false;
  try {
    while (!lines.empty()) {
      std::vector<Value>& row = rows.emplace_back();
      for (auto cells = parseRow(lines.take()); !cells.empty();) {
        if (row.emplace_back(cells.take()) == Solver::emptyCell) emptyCellSeen = true;
      }
    }
  } catch (const ParseFailure&) {
    // A grid that is to be searched has its rows counted before the rest of its cells are judged.
    while (emptyCellSeen && !lines.empty()) lines.take();
    throw;
  }
  return Solver::Grid(rows);
}

Runtime::Sequence<Value> parseRow(Line line) {
  struct Cells {
    Line line;

    bool empty() {
      while (!line.empty() && isWhiteSpace(line.peek())) line.take();
      return line.empty();
    }
    Value take() const { return readCell(Token(line.text())); }
  };
  return Runtime::Sequence<Value>(Cells{line});
}

Value readCell(Token token) {
  const std::uint64_t opened = acceptAll(token, U"(");
  const bool negative = accept(token, U"-");
  const std::optional<std::uint64_t> magnitude = readUnsigned(token);
  if (!magnitude || acceptAll(token, U")") != opened || !token.empty()) reject(token);
  return static_cast<Value>(negative ? -*magnitude : *magnitude);
}

}  // namespace Main
