/*
 * Relays changes from a parent accessor, and from the parameter read on its current object, to
 * each user's subscribers. The first subscription for a user hooks the parent; when that reports a
 * change, the parameter subscription moves to the new object before the subscribers are told.
 * Later subscriptions only join the user's event.
 */
#include "rules/accessors/chain_binding.h"

#include <exception>

#include "data/user/subscriber_guard.h"

namespace Game::Data::Actions {

void ChainBinding::Subscribe(BaseUser& user, const Engine::Handler<>& callback,
                             AbstractObjectAccessor& parent, const ParamFinder& findParam) {
  // The callbacks below keep a reference to this entry. It stays valid as users are added, since
  // an unordered map does not move its elements when it grows, and entries are not erased here.
  const auto [entry, isNew] = _eventHandlersByUser.try_emplace(&user);
  UserEventHandlers& handlers = entry->second;
  handlers.EventChanged.Add(callback);
  if (!isNew) return;

  const auto follow = [&handlers, &user, &parent, findParam] {
    if (findParam) handlers.SubscribeToParam(user, parent.GetValue(user), findParam);
  };
  parent.Subscribe(user, [&handlers, &user, follow] {
    try {
      follow();
    } catch (const std::exception&) {
      // The parent's new object lacks the parameter. The readers still hear of the change, so
      // that reading fails for them rather than for the commit that made it.
      handlers.SubscribeToParam(user, nullptr, {});
    }
    handlers.Notify();
  });
  follow();
}

void ChainBinding::Unsubscribe(const BaseUser& user, const Engine::Handler<>& callback) {
  if (const auto entry = _eventHandlersByUser.find(&user); entry != _eventHandlersByUser.end()) {
    entry->second.EventChanged.Remove(callback);
  }
}

void ChainBinding::UserEventHandlers::Notify() const {
  User::SubscriberGuard::Raise(EventChanged, "A subscriber of", param ? param->Id() : "a chain");
}

void ChainBinding::UserEventHandlers::SubscribeToParam(BaseUser& user, StaticObject* object,
                                                       const ParamFinder& findParam) {
  // The finder is not called for a null object, so it may then be empty.
  const Param* current = object ? &findParam(*object) : nullptr;
  // If the parent reports a change but yields the same parameter, the existing subscription is
  // kept.
  if (current == param) return;
  const Engine::Handler<> notify(this, &UserEventHandlers::Notify);
  if (param) param->Unsubscribe(user, notify);
  param = current;
  if (param) param->Subscribe(user, notify);
}

}  // namespace Game::Data::Actions
