#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/serial/document.h"
#include "data/serial/serial_input.h"
#include "data/serial/type_manifest.h"

namespace Game::Core::Serial {

/// A value that is wanted only for a while, with the objects made for it, which end with it.
struct TransientValue {
  Value value;
  std::vector<std::unique_ptr<ISerialize>> objects;
};

/// Turns the text of a document into objects.
class IDeserializer {
 public:
  /// Chooses the objects that a transient read hands over.
  using Pick = std::function<bool(const ISerialize&)>;

  virtual ~IDeserializer() = default;

  /// Reads `text` as `definition` says; a document as the definition takes the root objects. A
  /// failure is logged with its place and thrown on, and leaves no new id in the document or the
  /// libraries.
  virtual Value Deserialize(std::string_view text, const Definition& definition) = 0;
  /// `Deserialize`, but the objects made that `transient` picks belong to the result rather than
  /// to the document. Nothing that stays may point at them.
  virtual TransientValue DeserializeTransient(std::string_view text, const Definition& definition,
                                              const Pick& transient) = 0;
};

namespace Basic {

/// What the post-read steps of one pass share, which ends with the pass. No object is freed while a
/// pass runs, so a step may keep in it what it learns of them.
class PostReadPass {
 public:
  /// The pass that runs on this thread, or null.
  static PostReadPass* Current();

  /// Made when it is first asked for.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& shared = _shared[std::type_index(typeid(T))];
    if (!shared) shared = std::make_shared<T>();
    return *static_cast<T*>(shared.get());
  }

 private:
  friend class AbstractDeserializer;

  std::unordered_map<std::type_index, std::shared_ptr<void>> _shared;
};

/// The part of reading that is the same in every format: what to create or find for a raw value,
/// the post-read pass, and knowing where in the document a failure happened.
class AbstractDeserializer {
 public:
  AbstractDeserializer() = default;
  AbstractDeserializer(const AbstractDeserializer&) = delete;
  AbstractDeserializer& operator=(const AbstractDeserializer&) = delete;
  virtual ~AbstractDeserializer() = default;

  const IDataTypeManifest& Manifest() const { return *_manifest; }
  void SetManifest(const IDataTypeManifest& manifest) { _manifest = &manifest; }

  /// Answers links and owns what is read. Until one is set, that is a document of the reader's own.
  DefaultDocument& Document() const { return *_document; }
  void SetDocument(DefaultDocument& document) { _document = &document; }

  // The rest is for the formats' contexts.

  /// The object, or failing that the plain data, that one raw value stands for.
  Value DeserializeObject(ISerialReadContext& context);

  /// A root object, made and registered but not read yet, with the context that reads it.
  struct RootObject;

  /// Makes the root object that `context` stands for and registers it in `document` under the
  /// context's key. A format does this for every root object before it reads the first, so that
  /// links may point forwards, and while the object's text is still in the cache.
  RootObject DefineRoot(std::unique_ptr<ISerialReadContext> context, DefaultDocument& document);
  /// Reads the root objects, in order.
  void ReadRootObjects(const std::vector<RootObject>& roots);

  /// Records `object` for the post-read pass.
  void ObjectReaded(ISerialize& object);

  /// Moves down to `key` and back up, for the log. A failure leaves the place where it is.
  void Enter(std::string_view key);
  void Leave();

 protected:
  /// Runs one whole read as a transaction, and logs its failure.
  Value ReadDocument(const Definition& definition, const std::function<Value()>& read);

  /// Runs `read`, and takes what it made and `transient` picks back from the document, even if it
  /// fails.
  TransientValue ReadTransient(const std::function<Value()>& read,
                               const IDeserializer::Pick& transient);

  /// Runs `ReadPost` on the recorded objects.
  void ReadPost();

  virtual Value Define(const ISerialReadContext& context);

 private:
  /// One step on the way from the top of the document to a value. Its key is in `_placeKeys`.
  struct Place {
    const Place* parent;
    std::size_t keyStart;
    std::uint32_t keySize;
    int depth;
  };

  struct ReadObject {
    ISerialize* object;
    const Place* place;
  };

 public:
  struct RootObject {
    std::unique_ptr<ISerialReadContext> context;
    ReadObject read;
  };

 private:
  const Definition& SpecifyDefinition(const ISerialReadContext& context) const;
  Value ReviveObject(const ISerialReadContext& context, const Definition& definition);
  Value GetObjectByLink(const std::string& link, const Type* type);
  std::string_view KeyOf(const Place& place) const;
  std::string DescribePlace() const;

  DefaultTypeManifest _emptyManifest;
  DefaultDocument _ownDocument;
  const IDataTypeManifest* _manifest = &_emptyManifest;
  DefaultDocument* _document = &_ownDocument;

  std::vector<ReadObject> _readedOjects;
  std::deque<Place> _places;
  /// The keys of `_places`, one after another in the same order, so that a key takes no
  /// allocation of its own.
  std::string _placeKeys;
  const Place* _place = nullptr;
};

/// What the formats' read contexts share: the reader, and the key and definition of their value.
class AbstractReadContext : public ISerialReadContext {
 public:
  /// `key` must outlast the context, which is made and ended for each value read.
  AbstractReadContext(AbstractDeserializer& deserializer, std::string_view key,
                      const Definition& definition)
      : _deserializer(deserializer), _key(key), _definition(definition) {}
  AbstractReadContext(const AbstractReadContext&) = delete;
  AbstractReadContext& operator=(const AbstractReadContext&) = delete;

  std::string_view GetKey() const override { return _key; }
  const Definition& GetDefinition() const override { return _definition; }
  DefaultDocument& Document() const override { return _deserializer.Document(); }
  void ReadRaw(ISerialize& object) override;
  void Blame(std::string_view key) override { _deserializer.Enter(key); }

 protected:
  /// For a key that the context keeps itself, such as one known only once it can read its value.
  void SetKey(std::string key) {
    _ownKey = std::move(key);
    _key = _ownKey;
  }

  AbstractDeserializer& _deserializer;

 private:
  std::string_view _key;
  std::string _ownKey;
  const Definition& _definition;
};

}  // namespace Basic
}  // namespace Game::Core::Serial
