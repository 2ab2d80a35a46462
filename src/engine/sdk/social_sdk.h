#pragma once

#include <string>

#include "engine/core/handler.h"
#include "engine/sdk/event_parameters.h"
#include "engine/tasks/routines.h"

namespace Engine {

/// What the game needs of a social network's SDK. Its callback arrives on the main thread.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;

  static ISocialSdk& Current();

  /// `done` is called later, whether or not the start-up succeeded.
  virtual void Initialize(Handler<> done) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void ActivateApp() = 0;
  /// The network adds up `valueToSum` over all the events of one name.
  virtual void LogAppEvent(const std::string& name, float valueToSum,
                           const EventParameters& parameters) = 0;
};

/// The social SDK of a build that reports to nobody: it writes to the debug log.
class LocalSocialSdk : public ISocialSdk {
 public:
  void Initialize(Handler<> done) override;
  bool IsInitialized() const override { return _initialized; }

  void ActivateApp() override;
  void LogAppEvent(const std::string& name, float valueToSum,
                   const EventParameters& parameters) override;

 private:
  Task<> FinishInitializing(Handler<> done);

  bool _initialized = false;
  Routines _routines{"Social SDK"};
};

}  // namespace Engine
