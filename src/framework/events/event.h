#pragma once

#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace Game::Core {

/// An event without arguments that also takes handlers for its next invocation only. Every
/// operation returns the event, so that they chain.
class Event : public Engine::Tracked {
 public:
  Event& Subscribe(Engine::Handler<> handler);
  /// Removes the latest subscription of the handler. A once-handler cannot be removed.
  Event& Unsubscribe(const Engine::Handler<>& handler);
  Event& SubscribeOnce(Engine::Handler<> handler);

  /// Calls the persistent handlers and then the once-handlers, which it drops, together with any
  /// that they add.
  Event& Invoke();
  /// As `Invoke`, but every handler is called: one that throws is logged under `owner`.
  Event& InvokeGuarded(std::string_view owner);

  Event& operator+(Engine::Handler<> handler) { return Subscribe(std::move(handler)); }
  Event& operator-(const Engine::Handler<>& handler) { return Unsubscribe(handler); }

 private:
  Engine::Event<> _internalEvent;
  Engine::Event<> _internalEventOnce;
};

}  // namespace Game::Core
