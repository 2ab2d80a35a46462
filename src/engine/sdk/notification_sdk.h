#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Engine {

/// A message that the device shows at a set time, while the game is in the background.
struct LocalNotification {
  int id = 0;
  std::string title;
  std::string body;
  /// Comes back with a click.
  std::map<std::string, std::string> userData;
  std::chrono::sys_seconds fireTime;
  /// Without one, it is shown once.
  std::optional<std::chrono::seconds> repeatInterval;
};

/// What the game needs of a package for local notifications. They keep the ids that they are given,
/// have no badge or buttons, and are left to the game to act upon.
class INotificationSdk {
 public:
  virtual ~INotificationSdk() = default;

  static INotificationSdk& Current();

  /// Raised on the main thread, also while the application is paused.
  Event<const LocalNotification&> OnClicked;

  /// Nothing is shown, and no click reported, before this.
  virtual void Initialize() = 0;
  /// Whether the device can show notifications at all.
  virtual bool AreEnabled() const = 0;
  /// Whether the player lets this application show them.
  virtual bool AreAllowed() const = 0;

  /// Replaces a scheduled notification that has the same id.
  virtual void Schedule(LocalNotification notification) = 0;
  /// What has been shown already stays.
  virtual void CancelAll() = 0;
};

}  // namespace Engine
