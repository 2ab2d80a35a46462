/*
 * Changes case by shifting letters from one 26-letter range to another.
 */
#include "engine/core/text.h"

namespace Engine {
namespace {

std::string SwapAlphabet(std::string_view text, char fromA, char toA) {
  constexpr int LETTERS = 26;
  std::string result(text);
  for (char& c : result) {
    // 'C' - 'A' + 'a' gives 'c'. Bytes outside the range, such as those of multibyte UTF-8
    // characters, stay as they are.
    if (c >= fromA && c < fromA + LETTERS) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

}  // namespace

std::string ToLower(std::string_view text) { return SwapAlphabet(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return SwapAlphabet(text, 'a', 'A'); }

}  // namespace Engine
