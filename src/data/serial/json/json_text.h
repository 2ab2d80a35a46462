#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/serial/value.h"

namespace Game::Core::Serial::Json {

/// The tree of a JSON text: maps with their members in order, lists, strings, booleans, 64-bit
/// integers, doubles and nothing. Throws `FormatError`.
Value ParseJson(std::string_view text);

/// The compact JSON text of such a tree.
std::string FormatJson(const Value& tree);

/// Such a tree as a message names what was found: "the number 5", "true", "null", "\"5\"", "a
/// list" or "an object".
std::string DescribeJson(const Value& tree);

/// Throws the `TypeError` for such a tree standing where `expected` should.
[[noreturn]] void FailAsJson(const Value& tree, std::string_view expected);

/// Where the byte at `offset` stands in `text`, as "line 3, column 7", both counted from 1. A
/// column counts characters, not bytes.
std::string PlaceOf(std::string_view text, std::size_t offset);

}  // namespace Game::Core::Serial::Json
