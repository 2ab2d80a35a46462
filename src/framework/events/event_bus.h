#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"

namespace Game::Core {

/// Events by name, for senders and listeners that know nothing of each other.
class EventBus {
 public:
  void Subscribe(const std::string& eventName, Engine::Handler<> handler);
  /// A handler that is subscribed meanwhile first hears the next notification.
  void Notify(const std::string& eventName) const;

 private:
  std::map<std::string, Engine::Event<>> _events;
};

/// The application's buses.
class Events {
 public:
  /// The bus of that name, which is made when it is first asked for.
  static EventBus& Bus(const std::string& busName);

 private:
  std::map<std::string, EventBus> _buses;
};

}  // namespace Game::Core
