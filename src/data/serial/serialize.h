#pragma once

#include <string>

namespace Game::Core::Serial {

class ISerialReadInput;
class ISerialWriteOutput;
struct Type;

/// An object that can stand in a document. Objects are known by identity and point at one another,
/// so they are neither copied nor moved.
class ISerialize {
 public:
  ISerialize() = default;
  ISerialize(const ISerialize&) = delete;
  ISerialize& operator=(const ISerialize&) = delete;
  virtual ~ISerialize() = default;

  /// Linked objects exist by now, but may not have been read yet.
  virtual void Read(ISerialReadInput& input) = 0;
  virtual void Write(ISerialWriteOutput& output) = 0;

  /// Runs once the whole document has been read, for nested objects before their holders.
  virtual void ReadPost() {}

  /// Takes back what `ReadPost` did outside the object, when the document fails after it.
  virtual void UndoReadPost() {}

  /// The class the object is written as; null to have it written by its fields alone.
  virtual const Type* GetType() const { return nullptr; }

  /// For a proxy, the link text it was made from. A proxy gets `ReadPost` although nothing is read
  /// into it, and is written as that text.
  virtual const std::string* ProxyText() const { return nullptr; }
};

}  // namespace Game::Core::Serial
