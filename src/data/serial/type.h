#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "data/serial/serialize.h"

namespace Game::Data {
class SerialObjectClassInfo;
}

namespace Game::Core::Serial {

/// What a value is. The kinds from `Bool` to `String` are the simple ones.
enum class Kind : std::uint8_t {
  None,
  Bool,
  Int,
  UInt,
  Long,
  ULong,
  Float,
  Double,
  String,
  Enum,
  Object,
  List,
  Map
};

constexpr bool IsSimple(Kind kind) { return kind >= Kind::Bool && kind <= Kind::String; }

/// Marks the library classes: those made once per id by their library and linked to by that id.
class IObject {};

/// A type as documents see it: a simple type, an enumeration, a class or an interface. There is one
/// constant for each, `TypeOf<T>()`, so types are compared by address.
struct Type {
  Kind kind = Kind::None;
  const std::type_info* info = nullptr;

  /// An enumeration's ids, in the order of its values.
  std::span<const char* const> enumIds{};

  /// Empty for all but data classes.
  std::string_view classId{};
  const Type* base = nullptr;
  bool isLibrary = false;
  const Data::SerialObjectClassInfo& (*classInfo)() = nullptr;

  bool (*isInstance)(const ISerialize& object) = nullptr;
  /// Null where the class has no such constructor.
  std::unique_ptr<ISerialize> (*create)() = nullptr;
  std::unique_ptr<ISerialize> (*createWithId)(const std::string& id) = nullptr;

  /// Whether this is `ancestor` or a data class derived from it.
  bool IsA(const Type& ancestor) const;

  /// The name without namespaces, for messages.
  std::string Name() const;

  /// The name with its namespaces, separated by dots.
  std::string FullName() const;
};

template <class T>
const Type& TypeOf();

/// An `enum class` whose values count up from 0, with an `EnumIds` function beside it that lists
/// their ids: `constexpr auto EnumIds(Compare) { return std::array{"eq", "ne"}; }`.
template <class T>
concept Enumeration = std::is_enum_v<T> && requires { EnumIds(T{}); };

namespace Detail {

template <class T>
inline constexpr auto ENUM_IDS = EnumIds(T{});

template <class T>
inline constexpr Kind KIND = std::same_as<T, bool>            ? Kind::Bool
                             : std::same_as<T, int>           ? Kind::Int
                             : std::same_as<T, std::uint32_t> ? Kind::UInt
                             : std::same_as<T, std::int64_t>  ? Kind::Long
                             : std::same_as<T, std::uint64_t> ? Kind::ULong
                             : std::same_as<T, float>         ? Kind::Float
                             : std::same_as<T, double>        ? Kind::Double
                             : std::same_as<T, std::string>   ? Kind::String
                             : std::is_enum_v<T>              ? Kind::Enum
                                                              : Kind::Object;

template <class T>
bool IsInstance(const ISerialize& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

template <class T, class... Id>
std::unique_ptr<ISerialize> Create(const Id&... id) {
  // Not make_unique: a unique_ptr for each of some 240 classes is seconds of compile time.
  std::unique_ptr<ISerialize> object(new T(id...));
  if constexpr (requires(T& created) { created.BindHandles(); }) {
    static_cast<T&>(*object).BindHandles();
  }
  return object;
}

template <class T>
constexpr Type MakeType();

template <class T>
inline constexpr Type TYPE = MakeType<T>();

template <class T>
constexpr void DescribeClass(Type& type) {
  type.isInstance = &IsInstance<T>;
  if constexpr (std::derived_from<T, ISerialize> && std::is_default_constructible_v<T>) {
    type.create = &Create<T>;
  }
  if constexpr (std::derived_from<T, IObject> && std::is_constructible_v<T, std::string>) {
    type.createWithId = &Create<T, std::string>;
  }
  if constexpr (requires { typename T::BaseDataClass; }) {
    type.classId = T::CLASS_ID;
    type.isLibrary = std::derived_from<T, IObject>;
    type.classInfo = &T::SerialClassInfo;
    if constexpr (!std::is_void_v<typename T::BaseDataClass>) {
      type.base = &TYPE<typename T::BaseDataClass>;
    }
  }
}

template <class T>
constexpr Type MakeType() {
  Type type{.kind = KIND<T>, .info = &typeid(T)};
  if constexpr (KIND<T> == Kind::Enum) {
    static_assert(Enumeration<T>, "An enumeration of the game data needs an EnumIds function.");
    type.enumIds = ENUM_IDS<T>;
  } else if constexpr (KIND<T> == Kind::Object) {
    DescribeClass<T>(type);
  }
  return type;
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
  return Detail::TYPE<T>;
}

/// `object` as a `T` if its class's chain of bases says it is one, and null otherwise. The chain is
/// much quicker than a cast, and knows every data class that is not reached through a second base.
template <class T>
T* CastByType(ISerialize* object) {
  if constexpr (requires { static_cast<T*>(object); }) {
    const Type* own = object ? object->GetType() : nullptr;
    if (own && own->IsA(TypeOf<std::remove_cv_t<T>>())) return static_cast<T*>(object);
  }
  return nullptr;
}

}  // namespace Game::Core::Serial
