#pragma once

#include <string>

#include "data/serial/serializer.h"

namespace Game::Core::Serial::Json {

/// Writes objects as the tree of maps, lists and scalars that `ObjectDeserializer` reads.
class ObjectSerializer : public Basic::AbstractSerializer {
 public:
  Value SerializeTree(const Value& value);
};

/// Writes that tree as JSON text.
class JSONSerializer : public ObjectSerializer, public ISerializer {
 public:
  std::string Serialize(const Value& value) override;
};

}  // namespace Game::Core::Serial::Json
