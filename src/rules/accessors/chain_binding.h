#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/event.h"
#include "rules/accessors/abstract_accessor.h"

namespace Game::Data::Actions {

/// The subscribers of an accessor that reads from the object that another accessor, its parent,
/// yields. They hear whenever the parent reports a change and, if a parameter is read, whenever
/// that parameter of the parent's current object is set. A user is bound on their first
/// subscription, and stays bound.
class ChainBinding {
 public:
  /// Finds the parameter that is read, on whichever object the parent yields.
  using ParamFinder = std::function<const Param&(StaticObject& object)>;

  /// `findParam` is empty if what is read is a property.
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback, AbstractObjectAccessor& parent,
                 const ParamFinder& findParam = {});
  void Unsubscribe(const BaseUser& user, const Engine::Handler<>& callback);

 private:
  struct UserEventHandlers {
    Engine::Event<> EventChanged;
    /// The parameter that `Notify` is subscribed to, if any.
    const Param* param = nullptr;

    void Notify() const;
    void SubscribeToParam(BaseUser& user, StaticObject* object, const ParamFinder& findParam);
  };

  std::unordered_map<const BaseUser*, UserEventHandlers> _eventHandlersByUser;
};

}  // namespace Game::Data::Actions
