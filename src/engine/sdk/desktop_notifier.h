#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/local_notification_sdk.h"

namespace Engine {

/// Shows notifications through the desktop's notification service. Every call to that waits for its
/// answer, which can take many seconds, so a thread of its own makes them all. There is one
/// notifier at a time, and what it has shown is withdrawn with it.
class DesktopNotifier : public INotifier {
 public:
  /// `library` is the notification library's file; without it there is no service.
  explicit DesktopNotifier(std::string library = "libnotify.so.4");
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;
  ~DesktopNotifier() override;

  /// True until the service has turned out to be missing.
  bool IsAvailable() const override;
  void Show(const LocalNotification& notification) override;
  std::vector<LocalNotification> TakeClicks() override;

 private:
  class Connection;

  /// Shared with the thread, which is left behind if the service hangs.
  std::shared_ptr<Connection> _connection;
  std::future<void> _finished;
  std::thread _thread;
};

}  // namespace Engine
