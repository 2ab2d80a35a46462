#pragma once

#include <optional>

#include "data/serial/value.h"

namespace Game::Core::Serial {

/// How a C++ type stands in a `Value`: `Wrap` and `Unwrap` go between the two without converting,
/// and `Declared` is the type that steers its reading. The primary template serves the simple
/// types.
template <class T>
struct ValueTraits {
  static_assert(IsSimple(Detail::KIND<T>), "This type cannot stand in a document.");

  static const Type* Declared() { return &TypeOf<T>(); }
  static Value Wrap(const T& value) { return value; }
  static T Unwrap(const Value& value) {
    const T* held = value.If<T>();
    if (!held) value.FailAs(TypeOf<T>().Name());
    return *held;
  }
};

/// Any value at all: the document alone decides what it is.
template <>
struct ValueTraits<Value> {
  static const Type* Declared() { return nullptr; }
  static Value Wrap(const Value& value) { return value; }
  static Value Unwrap(const Value& value) { return value; }
};

template <Enumeration T>
struct ValueTraits<T> {
  static const Type* Declared() { return &TypeOf<T>(); }
  static Value Wrap(T value) { return EnumValue{&TypeOf<T>(), static_cast<std::size_t>(value)}; }
  static T Unwrap(const Value& value) {
    const auto* held = value.If<EnumValue>();
    if (!held || held->type != &TypeOf<T>()) value.FailAs(TypeOf<T>().Name());
    return static_cast<T>(held->index);
  }
};

/// An object, by its class or by any interface it implements.
template <class T>
struct ValueTraits<T*> {
  static const Type* Declared() { return &TypeOf<T>(); }
  static Value Wrap(T* object) { return dynamic_cast<ISerialize*>(object); }
  static T* Unwrap(const Value& value) {
    T* object = dynamic_cast<T*>(value.Object());
    if (!object && !value.IsNone()) value.FailAs(TypeOf<T>().Name());
    return object;
  }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static const Type* Declared() { return ValueTraits<T>::Declared(); }
  static Value Wrap(const std::optional<T>& value) {
    return value ? ValueTraits<T>::Wrap(*value) : Value();
  }
  static std::optional<T> Unwrap(const Value& value) {
    return value.IsNone() ? std::nullopt : std::optional<T>(ValueTraits<T>::Unwrap(value));
  }
};

template <class T>
Value ToValue(const T& value) {
  return ValueTraits<T>::Wrap(value);
}

/// What `value` holds, as a `T`: a simple type, an enumeration, a pointer to a class or interface,
/// or an optional. Nothing is a null pointer or an empty optional; any other mismatch is a
/// `TypeError`.
template <class T>
T FromValue(const Value& value) {
  return ValueTraits<T>::Unwrap(value);
}

/// `value` as the simple type `T`, or an optional string, by the rules of `Value::ConvertTo`.
template <class T>
T ConvertValue(const Value& value) {
  return FromValue<T>(value.ConvertTo(*ValueTraits<T>::Declared()));
}

}  // namespace Game::Core::Serial
