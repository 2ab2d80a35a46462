/*
 * Derives the names of enumeration values from their ids and finds values by such names.
 */
#include "data/model/enumeration.h"

#include <fmt/core.h>

namespace Game::Data::Detail {

using Core::Serial::EnumValue;

std::string EnumName(EnumValue value) {
  std::string name(value.Id());
  // Only the letters a to z change: "not_eq" gives "NOT_EQ".
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

EnumValue EnumValueByName(const Core::Serial::Type& type, std::string_view name) {
  // The match is exact: for the id "eq", "EQ" is found and "eq" is not.
  for (EnumValue value{&type, 0}; value.index < type.enumIds.size(); ++value.index) {
    if (EnumName(value) == name) return value;
  }
  throw Core::Serial::DataError(fmt::format("{} has no value named \"{}\"", type.Name(), name));
}

}  // namespace Game::Data::Detail
