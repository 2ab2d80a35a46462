#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/sdk/notification_sdk.h"

namespace Engine {

/// Puts notifications before the player's eyes. No call waits for that to happen.
class INotifier {
 public:
  virtual ~INotifier() = default;

  virtual bool IsAvailable() const = 0;
  virtual void Show(const LocalNotification& notification) = 0;
  /// Those that were clicked since the last call.
  virtual std::vector<LocalNotification> TakeClicks() = 0;
};

/// The notification package of a system that keeps no schedule for its applications. The game's own
/// loop does, paused or not, so notifications end with the process. A click brings the window
/// forward.
class LocalNotificationSdk : public INotificationSdk, public Tracked {
 public:
  /// Without a notifier, notifications are not enabled.
  explicit LocalNotificationSdk(std::unique_ptr<INotifier> notifier = nullptr)
      : _notifier(std::move(notifier)) {}

  void Initialize() override;
  bool AreEnabled() const override { return _notifier && _notifier->IsAvailable(); }
  /// A desktop does not tell an application that it has been silenced.
  bool AreAllowed() const override { return true; }

  void Schedule(LocalNotification notification) override;
  void CancelAll() override { _scheduled.clear(); }

 private:
  void ShowWhatIsDue();
  void ReportClicks();

  std::unique_ptr<INotifier> _notifier;
  std::map<int, LocalNotification> _scheduled;
  bool _initialized = false;
};

}  // namespace Engine
