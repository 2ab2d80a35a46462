#include "framework/events/event.h"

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

}  // namespace Game::Core
