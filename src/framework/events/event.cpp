#include "framework/events/event.h"

#include "engine/core/log.h"

namespace Game::Core {

Event& Event::Subscribe(Engine::Handler<> handler) {
  _internalEvent.Add(std::move(handler));
  return *this;
}

Event& Event::Unsubscribe(const Engine::Handler<>& handler) {
  _internalEvent.Remove(handler);
  return *this;
}

Event& Event::SubscribeOnce(Engine::Handler<> handler) {
  _internalEventOnce.Add(std::move(handler));
  return *this;
}

Event& Event::Invoke() {
  // A handler may destroy the event's owner.
  const Engine::Handle self(this);
  _internalEvent();
  if (self) std::exchange(_internalEventOnce, {})();
  if (self) _internalEventOnce.Clear();
  return *this;
}

Event& Event::InvokeGuarded(std::string_view owner) {
  const Engine::Handle self(this);
  for (const auto& handler : _internalEvent.Snapshot()) Engine::Guarded(owner, handler);
  if (self) {
    for (const auto& handler : std::exchange(_internalEventOnce, {}).Snapshot()) {
      Engine::Guarded(owner, handler);
    }
  }
  if (self) _internalEventOnce.Clear();
  return *this;
}

}  // namespace Game::Core
