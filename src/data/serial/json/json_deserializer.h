#pragma once

#include <string_view>

#include "data/serial/deserializer.h"

namespace Game::Core::Serial::Json {

/// Reads a tree of maps, lists and scalars as objects. A map's "class" or "_class" member is its
/// class id, and a scalar where an object is wanted is a link. There is no post-read pass: a caller
/// that needs `ReadPost` calls it.
class ObjectDeserializer : public Basic::AbstractDeserializer {
 public:
  Value DeserializeTree(const Value& tree, const Definition& definition);

 protected:
  Value ReadTree(const Value& tree, const Definition& definition);
};

/// Reads JSON text, whose top level must be a JSON object, as such a tree.
class JSONDeserializer : public ObjectDeserializer, public IDeserializer {
 public:
  Value Deserialize(std::string_view text, const Definition& definition) override;
  TransientValue DeserializeTransient(std::string_view text, const Definition& definition,
                                      const Pick& transient) override;
};

}  // namespace Game::Core::Serial::Json
