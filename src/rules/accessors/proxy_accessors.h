#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// The accessors that one text stands for, each reading from the one before. The last gives the
/// value.
using AccessorChain = std::vector<std::unique_ptr<AbstractAccessor>>;

/// Resolves the short form of an accessor: "null"; a library object's id, perhaps followed by names
/// of properties and parameters ("game.levels.current"); or else a boolean, an integer or a text.
/// Each name is looked up in the declared class of the step before it, not in the class of whatever
/// object that step may yield.
AccessorChain RestoreChain(const std::string& chain);

/// An accessor that the document gave as a text. Once the whole document has been read it resolves
/// the text, and from then on passes every call to the result.
template <class Family>
class ProxyAccessor : public Family {
 public:
  explicit ProxyAccessor(std::string propertyChain) : _propertyChain(std::move(propertyChain)) {}

  const std::string* ProxyText() const override { return &_propertyChain; }

  void ReadPost() override {
    _steps = RestoreChain(_propertyChain);
    _object = Cast<Family>(_steps.back().get());
  }

  typename Family::ValueType GetValue(const BaseUser& user) const override {
    return Resolved().GetValue(user);
  }
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    Resolved().Subscribe(user, callback);
  }
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    Resolved().Unsubscribe(user, callback);
  }

 private:
  Family& Resolved() const {
    if (!_object) throw DataError("The accessor " + _propertyChain + " has not been resolved");
    return *_object;
  }

  std::string _propertyChain;
  AccessorChain _steps;
  Family* _object = nullptr;
};

using ProxyBoolAccessor = ProxyAccessor<AbstractBoolAccessor>;
using ProxyIntAccessor = ProxyAccessor<AbstractIntAccessor>;
using ProxyStringAccessor = ProxyAccessor<AbstractStringAccessor>;
using ProxyObjectAccessor = ProxyAccessor<AbstractObjectAccessor>;

}  // namespace Game::Data::Actions
