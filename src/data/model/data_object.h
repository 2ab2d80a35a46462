#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/model/class_info.h"
#include "data/serial/value_cast.h"

namespace Game::Data {

// The vocabulary of every data class.
using Core::Serial::DataError;
using Core::Serial::FromValue;
using Core::Serial::IObject;
using Core::Serial::ISerialReadInput;
using Core::Serial::ISerialWriteOutput;
using Core::Serial::Required;
using Core::Serial::ToValue;
using Core::Serial::Type;
using Core::Serial::TypeError;
using Core::Serial::TypeOf;
using Core::Serial::Value;

/// The root of all data classes. It reads, writes and finds fields by name, all from the table that
/// the object's class declares; see `Generated`.
class DataObject : public Core::Serial::ISerialize {
 public:
  /// The nearest class that has a table.
  using DataClass = void;

  const Type* GetType() const override = 0;
  std::string_view ClassId() const { return GetType()->classId; }
  const SerialObjectClassInfo& ClassInfo() const { return GetType()->classInfo(); }

  /// Reads the keys of the object's class and of all its bases. An absent key keeps its value.
  void Read(ISerialReadInput& input) override;
  void Write(ISerialWriteOutput& output) override;

  bool HasProperty(std::string_view name) const;
  /// Throws `DataError` for an unknown name.
  Value GetPropertyValue(std::string_view name) const;
  void SetPropertyValue(std::string_view name, const Value& value);

  /// `T` is as for `FromValue`: `int`, `std::optional<std::string>`, `Item*` and so on.
  template <class T>
  T GetPropertyValue(std::string_view name) const {
    return FromValue<T>(GetPropertyValue(name));
  }

 private:
  const SerialObjectClassInfo::Key& Property(std::string_view name) const;
};

/// Makes a library class out of `Base`: an object that is made once for its id and linked to by it.
/// The class lists the "id" key itself, wherever its documents have it.
template <class Base>
class WithId : public Base, public IObject {
 public:
  explicit WithId(std::string id) : _id(std::move(id)) {}

  const std::string& Id() const { return _id; }

 protected:
  std::string _id;
};

/// `object` as a `T`. Null stays null, and an object of another class is a `TypeError`.
template <class T>
T* Cast(Core::Serial::ISerialize* object) {
  if (T* found = Core::Serial::CastByType<T>(object)) return found;
  return FromValue<T*>(object);
}

}  // namespace Game::Data
