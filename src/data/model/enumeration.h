#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/serial/value_cast.h"

namespace Game::Data {

namespace Detail {
std::string EnumName(Core::Serial::EnumValue value);
Core::Serial::EnumValue EnumValueByName(const Core::Serial::Type& type, std::string_view name);
}  // namespace Detail

/// The ids and names of an enumeration of the game data. A value's id is what stands in documents,
/// and its name is the id in capitals. The enumeration lists its ids beside it:
///
///     enum class Compare { EQ, NE };
///     constexpr auto EnumIds(Compare) { return std::array{"eq", "ne"}; }
template <Core::Serial::Enumeration T>
class Enum {
 public:
  /// In declaration order.
  static std::vector<T> Values() {
    std::vector<T> values;
    for (std::size_t i = 0; i < EnumType().enumIds.size(); ++i) values.push_back(static_cast<T>(i));
    return values;
  }

  static std::string_view Id(T value) { return Erase(value).Id(); }
  static std::string Name(T value) { return Detail::EnumName(Erase(value)); }

  // These throw `DataError` when there is no such value.
  static T GetById(std::string_view id) {
    return static_cast<T>(Core::Serial::EnumValueById(EnumType(), id).index);
  }
  static T GetByName(std::string_view name) {
    return static_cast<T>(Detail::EnumValueByName(EnumType(), name).index);
  }

 private:
  static const Core::Serial::Type& EnumType() { return Core::Serial::TypeOf<T>(); }
  static Core::Serial::EnumValue Erase(T value) {
    return {&EnumType(), static_cast<std::size_t>(value)};
  }
};

}  // namespace Game::Data
