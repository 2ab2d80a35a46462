/*
 * Writes social events to the debug log and completes the start-up through a routine, one frame
 * after Initialize.
 */
#include "engine/sdk/social_sdk.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/sdk/installed_sdk.h"

namespace Engine {

ISocialSdk& ISocialSdk::Current() { return InstalledSdkOr<ISocialSdk, LocalSocialSdk>(); }

void LocalSocialSdk::Initialize(Handler<> done) {
  _routines.Start(FinishInitializing(std::move(done)));
}

void LocalSocialSdk::ActivateApp() { Log::Debug("Social: app activated"); }

void LocalSocialSdk::LogAppEvent(const std::string& name, float valueToSum,
                                 const EventParameters& parameters) {
  Log::Debug("Social event: {} {} {}", name, valueToSum, ToText(parameters));
}

Task<> LocalSocialSdk::FinishInitializing(Handler<> done) {
  // This wait keeps done from running inside the call to Initialize.
  co_await NextFrame();
  // Set before the callback, so that done already sees the SDK as initialized.
  _initialized = true;
  done();
}

}  // namespace Engine
