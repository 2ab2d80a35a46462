#pragma once

#include <string>

#include "data/serial/document.h"
#include "data/serial/serial_output.h"
#include "data/serial/type_manifest.h"

namespace Game::Core::Serial {

/// Turns objects into the text of a document.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual std::string Serialize(const Value& value) = 0;
};

namespace Basic {

/// The part of writing that is the same in every format: whether a value stands as a scalar, as a
/// link or in full.
class AbstractSerializer {
 public:
  AbstractSerializer() = default;
  AbstractSerializer(const AbstractSerializer&) = delete;
  AbstractSerializer& operator=(const AbstractSerializer&) = delete;
  virtual ~AbstractSerializer() = default;

  const IDataTypeManifest& Manifest() const { return *_manifest; }
  void SetManifest(const IDataTypeManifest& manifest) { _manifest = &manifest; }

  /// Gives linked objects their ids. Until one is set, that is a document of the writer's own.
  DefaultDocument& Document() const { return *_document; }
  void SetDocument(DefaultDocument& document) { _document = &document; }

  /// Writes `value` into `context`. For the formats' contexts.
  void SerializeObject(const Value& value, ISerialWriteContext& context);

 protected:
  /// Writes the top-level value. If that is a document, it also gives the ids.
  void WriteDocument(const Value& value, ISerialWriteContext& context);

  /// Tells `context` what `value` is, and returns whether its fields are to follow.
  virtual bool Describe(const Value& value, ISerialWriteContext& context);

 private:
  DefaultTypeManifest _emptyManifest;
  DefaultDocument _ownDocument;
  const IDataTypeManifest* _manifest = &_emptyManifest;
  DefaultDocument* _document = &_ownDocument;
  int _depth = 0;
};

}  // namespace Basic
}  // namespace Game::Core::Serial
