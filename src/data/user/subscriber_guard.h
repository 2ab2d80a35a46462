#pragma once

#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

namespace Game::Data::User {

/// Keeps whatever a change of a player's state sets off from costing anyone else their turn: the
/// subscribers of a parameter or a timer, and the conditions and actions that rules run by
/// themselves. One that throws is logged, and the change goes on as if it had done nothing.
///
/// Each distinct failure is logged once: what failed (its kind and id, and the listener among
/// those of one event), in which role (`what`), and with which message. A repeat of the same one
/// is not logged again. What is remembered is bounded: a failure keeps at most `MAX_MESSAGES`
/// messages, after which one more line says it goes on failing in other ways and it falls silent;
/// and at most `MAX_FAILURES` failures are remembered, the one that has gone longest without
/// failing being forgotten first.
class SubscriberGuard {
 public:
  /// Distinct messages logged for one failure, such as a message that counts something.
  static constexpr std::size_t MAX_MESSAGES = 4;
  /// Failures remembered in all.
  static constexpr std::size_t MAX_FAILURES = 1024;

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

  /// Calls each of the event's handlers, as `Run` would. Each handler is a failure of its own.
  static void Raise(const Engine::Event<>& event, std::string_view kind, std::string_view id);

  /// Logs the failure, unless the same one has been logged before. `listener` tells apart the
  /// handlers of one event (`Engine::Handler::Identity`).
  static void Report(std::string_view kind, std::string_view id, std::string_view what,
                     const std::exception& error, std::size_t listener = 0);

  /// Forgets every failure of what is named by this kind and id, whose failures are then logged
  /// again: for an owner that game data read later may bring back under the same id.
  static void Forget(std::string_view kind, std::string_view id);
};

}  // namespace Game::Data::User
