#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A named value of an event that is reported to an SDK.
struct EventParameter {
  using Value = std::variant<std::optional<std::string>, std::int64_t, bool>;

  std::string name;
  Value value;

  bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// The parameters for a log line, such as `{level: 3, pack: "main", won: true}`.
std::string ToText(const EventParameters& parameters);

}  // namespace Engine
