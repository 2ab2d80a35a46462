#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace Game::Data::User {

/// Keeps whatever a change of a player's state sets off from costing anyone else their turn: the
/// subscribers of a parameter or a timer, and the conditions and actions that rules run by
/// themselves. One that throws is logged the first time, by its kind and id, and the change goes on
/// as if it had done nothing.
class SubscriberGuard {
 public:
  /// Runs `callback`, and tells whether it returned. What runs is named by its kind and id, as
  /// "Timer" and "clock"; `what` says what went wrong, as "cannot check its stop action's
  /// condition".
  template <class Callback>
  static bool Run(std::string_view kind, std::string_view id, std::string_view what,
                  Callback&& callback) {
    try {
      std::forward<Callback>(callback)();
      return true;
    } catch (const std::exception& error) {
      Report(kind, id, what, error);
      return false;
    }
  }

  /// Calls each of the event's handlers, as `Run` would.
  static void Raise(const Engine::Event<>& event, std::string_view kind, std::string_view id);

  /// Logs the failure, unless something of that kind and id has failed before.
  static void Report(std::string_view kind, std::string_view id, std::string_view what,
                     const std::exception& error);
};

}  // namespace Game::Data::User
