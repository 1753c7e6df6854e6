// From text to a grid: a row for each line, a cell for each token.
//
// Lines and tokens are cursors into the one text, never copies, so their length costs no memory.
// Each is valid until the next is asked for.
#pragma once

#include <stdexcept>

#include "runtime/io/text_input.hpp"
#include "runtime/values/sequence.hpp"
#include "solver/solver.hpp"

namespace Main {

struct ParseFailure : std::runtime_error {
  ParseFailure() : std::runtime_error("a cell of the grid is not an integer") {}
};

inline bool isLineFeed(char32_t character) { return character == U'\n'; }
bool isWhiteSpace(char32_t character);

// The characters of a text from where it stands up to the first that `Ends` it.
template <bool (&Ends)(char32_t)>
class Stretch {
 public:
  explicit Stretch(Runtime::TextInput& text) : text_(text) {}

  bool empty() { return text_.empty() || Ends(text_.peek()); }
  char32_t peek() const { return text_.peek(); }
  char32_t take() { return text_.take(); }
  Runtime::TextInput& text() const { return text_; }

 private:
  Runtime::TextInput& text_;
};

using Line = Stretch<isLineFeed>;
using Token = Stretch<isWhiteSpace>;

// A cursor over the lines of a text. A final line feed starts no further line.
class Lines {
 public:
  explicit Lines(Runtime::TextInput& text) : text_(text) {}

  bool empty();
  Line take();

 private:
  Runtime::TextInput& text_;
  bool insideLine_ = false;
};

// Reads the whole text. Of several faults it raises the first, except that a bad token behind the
// first empty cell gives way to any later failure to read or decode.
Solver::Grid parseInput(Lines lines);

// The values of a line's tokens, each read when it is taken.
Runtime::Sequence<Solver::Value> parseRow(Line line);

// The value, modulo 2^64, of a decimal, hexadecimal (0x) or octal (0o) literal with an optional
// minus sign, inside any number of balanced parentheses. Anything else raises ParseFailure.
Solver::Value readCell(Token token);

}  // namespace Main
