#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/serial/errors.h"
#include "data/serial/type.h"

namespace Game::Core::Serial {

/// One value of some enumeration.
struct EnumValue {
  const Type* type = nullptr;
  std::size_t index = 0;

  std::string_view Id() const { return type->enumIds[index]; }
  bool operator==(const EnumValue&) const = default;
};

/// The value of the enumeration `type` that has this id. Throws `DataError` when there is none.
EnumValue EnumValueById(const Type& type, std::string_view id);

/// Anything that stands under a key: nothing, a simple value, an enumeration value, an object (not
/// owned), or a list or map of values. It is what lets readers, writers and stores be written once,
/// without templates.
class Value {
 public:
  struct Entry;
  using List = std::vector<Value>;
  /// Entries in document order.
  using Map = std::vector<Entry>;

  // Every member that makes or ends the variant is out of line, so that it is compiled only once.
  Value();
  Value(bool value);
  Value(int value);
  Value(std::uint32_t value);
  Value(std::int64_t value);
  Value(std::uint64_t value);
  Value(float value);
  Value(double value);
  Value(const char* text);
  Value(std::string text);
  Value(std::optional<std::string> text);
  Value(EnumValue value);
  /// Nothing for a null pointer.
  Value(ISerialize* object);
  Value(List items);
  Value(Map entries);
  /// Keeps other pointers from turning into a bool.
  Value(const void*) = delete;

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }
  bool IsSimple() const { return Serial::IsSimple(GetKind()); }

  /// What is held if it is exactly a `T`, else null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_data);
  }

  /// The object held, or null for any other kind of value.
  ISerialize* Object() const;

  /// Whether this is a value of `type`, or an object of a class derived from it.
  bool IsInstanceOf(const Type& type) const;

  /// The same value as the simple type `type`. Text is parsed ("True" and "False" in any letter
  /// case), fractions round half to even, and any number but 0 is true. Nothing converts only to a
  /// string, and stays nothing. Throws `FormatError` or `TypeError`.
  Value ConvertTo(const Type& type) const;

  /// The text form: "True" and "False", numbers in the shortest form that reads back, an
  /// enumeration value's id, an object's class name, and empty for nothing.
  std::string ToString() const;

  /// Throws the `TypeError` for this value standing where `expected` should.
  [[noreturn]] void FailAs(std::string_view expected) const;

  /// Objects are equal by identity, and values of different kinds never are.
  bool operator==(const Value& other) const;

 private:
  // In the order of `Kind`.
  std::variant<std::monostate, bool, int, std::uint32_t, std::int64_t, std::uint64_t, float, double,
               std::string, EnumValue, ISerialize*, List, Map>
      _data;
};

struct Value::Entry {
  Value key;
  Value value;

  bool operator==(const Entry&) const = default;
};

}  // namespace Game::Core::Serial
