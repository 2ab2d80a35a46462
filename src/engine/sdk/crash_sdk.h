#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/sdk/event_parameters.h"
#include "engine/tasks/routines.h"

namespace Engine {

/// What the game needs of a crash-reporting SDK, which also brings analytics and push messaging.
/// Its callbacks arrive on the main thread.
class ICrashSdk {
 public:
  /// The one status of the dependency check with which the SDK can be used.
  static constexpr int DEPENDENCIES_AVAILABLE = 0;

  virtual ~ICrashSdk() = default;

  static ICrashSdk& Current();

  /// Raised with each push-messaging token that the installation is given.
  Event<const std::string&> OnPushToken;

  /// Checks, and if it can repairs, what the SDK needs of the system; `done` gets the status later.
  virtual void CheckDependencies(Handler<int> done) = 0;

  // What goes out with a crash report.
  virtual void SetCrashUserId(const std::string& id) = 0;
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
  virtual void WriteCrashLog(const std::string& line) = 0;

  virtual void SetAnalyticsUserId(const std::string& id) = 0;
  virtual void SetAnalyticsEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The crash-reporting SDK of a build that reports to nobody: it writes to the debug log. It
/// depends on nothing, and gets no push token.
class LocalCrashSdk : public ICrashSdk {
 public:
  void CheckDependencies(Handler<int> done) override;

  void SetCrashUserId(const std::string& id) override;
  void SetCrashKey(const std::string& key, const std::string& value) override;
  void WriteCrashLog(const std::string& line) override;

  void SetAnalyticsUserId(const std::string& id) override;
  void SetAnalyticsEnabled(bool enabled) override { _analyticsEnabled = enabled; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  bool _analyticsEnabled = false;
  Routines _routines{"Crash-reporting SDK"};
};

}  // namespace Engine
