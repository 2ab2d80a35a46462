/*
 * Holds one document value in a variant and converts it between the simple kinds. `ConvertTo`
 * hands back a value already of the asked kind; for a boolean or number it goes through `Convert`,
 * which parses text and checks numbers against the target's range. Text that does not parse and
 * numbers that do not fit end in `FormatError`, while a value of an unsuitable kind ends in the
 * `TypeError` of `FailAs`.
 */
#include "data/serial/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "data/serial/type_util.h"

namespace Game::Core::Serial {
namespace {

using Util::TypeUtil;

/// Room for the longest double, "-2.2250738585072014e-308".
constexpr std::size_t MAX_NUMBER_LENGTH = 32;

// For a float or double, `to_chars` picks the shortest text that reads back as the same value, so
// 0.1 gives "0.1". It writes no terminating zero, hence the string is built from both ends.
template <class Number>
std::string FormatNumber(Number number) {
  std::array<char, MAX_NUMBER_LENGTH> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

template <class To>
[[noreturn]] void FailToConvert(std::string_view text) {
  throw FormatError(fmt::format("\"{}\" is not a valid {}", text, TypeOf<To>().Name()));
}

// Text is not rounded as numbers are: "2.5" fails as an int because parsing stops at the point,
// although the double 2.5 converts. Empty text fails too.
template <class To>
To Parse(std::string_view text) {
  std::optional<To> parsed;
  if constexpr (std::same_as<To, bool>) {
    parsed = TypeUtil::ParseBoolean(text);
  } else {
    parsed = TypeUtil::ParseNumber<To>(text);
  }
  if (!parsed) FailToConvert<To>(text);
  return *parsed;
}

template <class To, class From>
To ConvertNumber(From from) {
  // A long double holds every integer and every double exactly.
  auto number = static_cast<long double>(from);
  // Rounding comes before the range check, with halves going to the even neighbour in the default
  // mode: 2.5 gives 2 and 3.5 gives 4. So 2147483647.4 still fits an int, and 2147483647.5 does
  // not.
  if constexpr (std::integral<To>) {
    number = std::nearbyint(number);
  }
  // NaN fails both comparisons and infinity one of them, so neither passes. The check has to
  // precede the cast, which is undefined for a number out of range.
  const bool fits =
      number >= std::numeric_limits<To>::lowest() && number <= std::numeric_limits<To>::max();
  if (!fits) FailToConvert<To>(Value(from).ToString());
  return static_cast<To>(number);
}

template <class To, class Data>
Value Convert(const Value& value, const Data& data) {
  return std::visit(
      [&value]<class From>(const From& from) -> To {
        if constexpr (std::same_as<From, std::string>) {
          return Parse<To>(from);
        } else if constexpr (std::is_arithmetic_v<From> && std::same_as<To, bool>) {
          // Nothing is rounded first: 0.4 is true here, though it becomes 0 as an int.
          return from != From{};
        } else if constexpr (std::is_arithmetic_v<From>) {
          // A boolean counts as arithmetic, so true becomes 1.
          return ConvertNumber<To>(from);
        } else {
          value.FailAs(TypeOf<To>().Name());
        }
      },
      data);
}

}  // namespace

// The position among the ids is the value: with "eq" and "ne", the id "ne" gives 1. Letter case
// has to match.
EnumValue EnumValueById(const Type& type, std::string_view id) {
  const auto found = std::ranges::find(type.enumIds, id);
  if (found == type.enumIds.end()) {
    throw DataError(fmt::format("{} has no value with the id \"{}\"", type.Name(), id));
  }
  return {&type, static_cast<std::size_t>(found - type.enumIds.begin())};
}

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(value) {}
Value::Value(std::uint32_t value) : _data(value) {}
Value::Value(std::int64_t value) : _data(value) {}
Value::Value(std::uint64_t value) : _data(value) {}
Value::Value(float value) : _data(value) {}
Value::Value(double value) : _data(value) {}
// Without this overload a string literal would turn into a boolean, as the language prefers that
// conversion to building a string. `text` must not be null.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(EnumValue value) : _data(value) {}
Value::Value(List items) : _data(std::move(items)) {}
Value::Value(Map entries) : _data(std::move(entries)) {}

Value::Value(std::optional<std::string> text) {
  if (text) _data = std::move(*text);
}

// Null becomes nothing, so a held object pointer can be used without a check. The object is not
// owned, and copies of the value point at the same one.
Value::Value(ISerialize* object) {
  if (object) _data = object;
}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

ISerialize* Value::Object() const {
  ISerialize* const* object = If<ISerialize*>();
  return object ? *object : nullptr;
}

bool Value::IsInstanceOf(const Type& type) const {
  if (GetKind() != type.kind) return false;
  if (const auto* enumValue = If<EnumValue>()) return enumValue->type == &type;
  // Each simple kind stands for a single type, so equal kinds settle it.
  if (IsSimple()) return true;
  // The chain of bases is much quicker than a cast, and knows all but interfaces.
  const Type* own = Object()->GetType();
  return (own && own->IsA(type)) || type.isInstance(*Object());
}

Value Value::ConvertTo(const Type& type) const {
  // Just the kind is compared: an object or enumeration value of another type also comes back
  // unchanged, and `IsInstanceOf` is what tells them apart.
  if (GetKind() == type.kind) return *this;
  switch (type.kind) {
    case Kind::Bool:
      return Convert<bool>(*this, _data);
    case Kind::Int:
      return Convert<int>(*this, _data);
    case Kind::UInt:
      return Convert<std::uint32_t>(*this, _data);
    case Kind::Long:
      return Convert<std::int64_t>(*this, _data);
    case Kind::ULong:
      return Convert<std::uint64_t>(*this, _data);
    case Kind::Float:
      return Convert<float>(*this, _data);
    case Kind::Double:
      return Convert<double>(*this, _data);
    case Kind::String:
      // Nothing stays nothing as a string, whereas asking for it as a number or boolean throws.
      if (IsNone()) return {};
      if (IsSimple()) return ToString();
      [[fallthrough]];
    default:
      FailAs(type.Name());
  }
}

std::string Value::ToString() const {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        // Tested before the arithmetic branch, which a boolean would match as well. The capital
        // does no harm on reading, where letter case is ignored.
        if constexpr (std::same_as<T, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
          return FormatNumber(held);
        } else if constexpr (std::same_as<T, std::string>) {
          return held;
        } else if constexpr (std::same_as<T, EnumValue>) {
          return std::string(held.Id());
        } else if constexpr (std::same_as<T, ISerialize*>) {
          return held->GetType() ? held->GetType()->Name() : "object";
        } else if constexpr (std::same_as<T, List>) {
          return "a list";
        } else if constexpr (std::same_as<T, Map>) {
          return "a map";
        } else {
          return {};
        }
      },
      _data);
}

void Value::FailAs(std::string_view expected) const {
  const std::string found = IsSimple() ? fmt::format("\"{}\"", ToString()) : ToString();
  throw TypeError(fmt::format("expected {}, found {}", expected, IsNone() ? "nothing" : found));
}

// The kinds have to match too, so an int 1 differs from a double 1. Objects are compared by
// address.
bool Value::operator==(const Value& other) const { return _data == other._data; }

}  // namespace Game::Core::Serial
