#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/serial/definition.h"
#include "data/serial/value_cast.h"

namespace Game::Core::Serial {

namespace Basic {
class DefaultDocument;
}

/// The fields of one object in a document, by key. An absent key gives the default.
class ISerialReadInput {
 public:
  virtual ~ISerialReadInput() = default;

  /// The value under `key` as `type`, which may be null to let the document decide. Empty when the
  /// key is absent, which is not the same as a key that holds nothing.
  std::optional<Value> ReadValue(std::string_view key, const Type* type);

  /// True for "true" in any letter case, and false for any other text.
  bool ReadBoolean(std::string_view key, bool byDefault = false) { return Read(key, byDefault); }
  int ReadInt(std::string_view key, int byDefault = 0) { return Read(key, byDefault); }
  float ReadFloat(std::string_view key, float byDefault = 0) { return Read(key, byDefault); }
  double ReadDouble(std::string_view key, double byDefault = 0) { return Read(key, byDefault); }
  std::optional<std::string> ReadString(std::string_view key,
                                        const std::optional<std::string>& byDefault = {}) {
    return Read(key, byDefault);
  }

  template <class T>
  T* ReadObject(std::string_view key, T* byDefault = nullptr) {
    return Read(key, byDefault);
  }

  /// The object or link under `key`; empty when the key is absent.
  virtual std::optional<Value> ReadObject(std::string_view key, const Definition& definition) = 0;
  virtual Value::List ReadList(std::string_view key, const Type* itemType) = 0;
  virtual Value::Map ReadMap(std::string_view key, const Type* keyType, const Type* valueType) = 0;

  /// Reads this value's children as the root objects of `document`.
  virtual void ReadDocumentRoot(Basic::DefaultDocument& document) = 0;

  /// Tells the reader, for its log, that the failure about to be thrown is the fault of `key`.
  virtual void Blame(std::string_view key) = 0;

 protected:
  /// The text form of the scalar under `key`; empty when the key is absent.
  virtual std::optional<std::string> ReadText(std::string_view key) = 0;

 private:
  template <class T>
  T Read(std::string_view key, const T& byDefault) {
    const std::optional<Value> value = ReadValue(key, ValueTraits<T>::Declared());
    return value ? FromValue<T>(*value) : byDefault;
  }
};

/// What a format knows about one raw value before it has become an object.
class ISerialReadContext : public ISerialReadInput {
 public:
  /// A root object's id, a field's or entry's key, or an item's position; empty at the top level.
  virtual std::string_view GetKey() const = 0;
  virtual const Definition& GetDefinition() const = 0;

  virtual bool HasRaw() const = 0;
  /// The value as plain data: its text in XML, its tree in JSON.
  virtual Value GetRaw() const = 0;

  /// Lasts as long as the context.
  virtual std::optional<std::string_view> GetClassIdentifier() const = 0;
  /// Empty unless the value is a link.
  virtual std::string_view GetLinkId() const = 0;

  /// Reads the value's fields into `object` unless it is a link, and records it for the post-read
  /// pass.
  virtual void ReadRaw(ISerialize& object) = 0;

  /// The document that owns what this read creates.
  virtual Basic::DefaultDocument& Document() const = 0;
};

}  // namespace Game::Core::Serial
