#include "framework/events/event_bus.h"

#include <utility>

#include "engine/core/global.h"

namespace Game::Core {

void EventBus::Subscribe(const std::string& eventName, Engine::Handler<> handler) {
  _events[eventName].Add(std::move(handler));
}

void EventBus::Notify(const std::string& eventName) const {
  if (const auto event = _events.find(eventName); event != _events.end()) event->second();
}

EventBus& Events::Bus(const std::string& busName) {
  return Engine::Global<Events>()._buses[busName];
}

}  // namespace Game::Core
