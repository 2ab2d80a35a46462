#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/handler.h"

namespace Engine {

/// The multicast event. Raising it calls a snapshot of its handlers in the order they were added,
/// so a handler may add or remove handlers, or destroy the event itself. An exception from a
/// handler ends the raise and reaches whoever raised it.
template <class... Args>
class Event {
 public:
  /// Returns the handler, which is what `Remove` needs if it was made from a lambda.
  Handler<Args...> Add(Handler<Args...> handler) {
    std::erase_if(_handlers, [](const auto& added) { return !added; });
    return _handlers.emplace_back(std::move(handler));
  }
  template <class Owner, class Function>
  Handler<Args...> Add(Owner* owner, Function function) {
    return Add(Handler<Args...>(owner, std::move(function)));
  }

  /// Removes the latest addition of the handler, if there is one.
  void Remove(const Handler<Args...>& handler) {
    for (auto added = _handlers.end(); added != _handlers.begin();) {
      if (*--added == handler) {
        _handlers.erase(added);
        return;
      }
    }
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Handler<Args...>(owner, method));
  }

  void RemoveAll(const Tracked* owner) {
    std::erase_if(_handlers, [owner](const auto& added) { return added.OwnedBy(owner); });
  }
  void Clear() { _handlers.clear(); }

  /// Whether raising it would reach nobody.
  bool Empty() const {
    for (const auto& handler : _handlers) {
      if (handler) return false;
    }
    return true;
  }

  std::vector<Handler<Args...>> Snapshot() const { return _handlers; }

  void operator()(Args... args) const {
    for (const auto& handler : Snapshot()) handler(args...);
  }

 private:
  std::vector<Handler<Args...>> _handlers;
};

// The commonest kinds are compiled once.
extern template class Handler<>;
extern template class Handler<bool>;
extern template class Event<>;
extern template class Event<bool>;

}  // namespace Engine
