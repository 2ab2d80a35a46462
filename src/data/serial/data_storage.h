#pragma once

#include <functional>
#include <string>
#include <utility>

#include "data/serial/value.h"

namespace Game::Core::Serial {

/// Answers links.
class IDataStorage {
 public:
  virtual ~IDataStorage() = default;

  /// Nothing for an unknown id.
  virtual Value GetObjectById(const std::string& id) = 0;
};

namespace Basic {

/// Answers links with a function.
class MethodDataStorage : public IDataStorage {
 public:
  using GetObjectDelegate = std::function<Value(const std::string& id)>;

  explicit MethodDataStorage(GetObjectDelegate getObject) : _getObject(std::move(getObject)) {}

  Value GetObjectById(const std::string& id) override { return _getObject(id); }

 private:
  GetObjectDelegate _getObject;
};

}  // namespace Basic
}  // namespace Game::Core::Serial
