/*
 * Keeps the schedule in a map by id and, once initialized with a notifier, goes through it in
 * Phase::Tasks to show what is due; clicks are collected in the same phase.
 */
#include "engine/sdk/local_notification_sdk.h"

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/display/window.h"
#include "engine/sdk/installed_sdk.h"

namespace Engine {

INotificationSdk& INotificationSdk::Current() {
  return InstalledSdkOr<INotificationSdk, LocalNotificationSdk>();
}

void LocalNotificationSdk::Initialize() {
  // The flag is set only if there is a notifier, and keeps the handlers from being added twice.
  if (!_notifier || std::exchange(_initialized, true)) return;
  Frame::On(Phase::Tasks).Add(this, &LocalNotificationSdk::ShowWhatIsDue);
  Frame::On(Phase::Tasks).Add(this, &LocalNotificationSdk::ReportClicks);
}

void LocalNotificationSdk::Schedule(LocalNotification notification) {
  const int id = notification.id;
  _scheduled[id] = std::move(notification);
}

void LocalNotificationSdk::ShowWhatIsDue() {
  const auto now = Time::UtcNow();
  for (auto entry = _scheduled.begin(); entry != _scheduled.end();) {
    auto& notification = entry->second;
    if (notification.fireTime <= now) {
      _notifier->Show(notification);
      // No interval, or one that isn't positive, means a single showing, which also keeps zero out
      // of the division below. An hourly one due at 12:00 and seen at 14:30 moves on 2 + 1 hours,
      // to 15:00.
      const auto interval = notification.repeatInterval.value_or(std::chrono::seconds::zero());
      if (interval <= std::chrono::seconds::zero()) {
        entry = _scheduled.erase(entry);
        continue;
      }
      // The turns that a sleeping machine has missed are not made up for.
      notification.fireTime += interval * ((now - notification.fireTime) / interval + 1);
    }
    Frame::WakeWithin(std::chrono::duration<double>(notification.fireTime - now).count());
    ++entry;
  }
}

void LocalNotificationSdk::ReportClicks() {
  for (const auto& clicked : _notifier->TakeClicks()) {
    Global<Window>().BringForward();
    OnClicked(clicked);
  }
}

}  // namespace Engine
