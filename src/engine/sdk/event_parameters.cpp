/*
 * Turns event parameters into one line of text, the visitor choosing each value's form by the type
 * that the variant holds.
 */
#include "engine/sdk/event_parameters.h"

#include <fmt/format.h>

namespace Engine {
namespace {

struct ValueText {
  // Preferred to the template for text, so strings alone get quotes, and an absent one reads null.
  std::string operator()(const std::optional<std::string>& text) const {
    return text ? fmt::format("\"{}\"", *text) : "null";
  }
  std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

std::string ToText(const EventParameters& parameters) {
  std::vector<std::string> entries;
  entries.reserve(parameters.size());
  for (const auto& [name, value] : parameters) {
    entries.push_back(fmt::format("{}: {}", name, std::visit(ValueText(), value)));
  }
  // Doubled braces print as single ones, so no parameters give {}.
  return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace Engine
