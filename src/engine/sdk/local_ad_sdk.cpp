#include "engine/sdk/local_ad_sdk.h"

#include "engine/sdk/installed_sdk.h"

namespace Engine {

IAdSdk& IAdSdk::Current() { return InstalledSdkOr<IAdSdk, LocalAdSdk>(); }

void LocalAdSdk::Initialize() { _routines.Start(FinishInitializing()); }

Task<> LocalAdSdk::FinishInitializing() {
  co_await NextFrame();
  _initialized = true;
  OnInitialized({.consentDialogState = ConsentDialogState::Applies});
}

}  // namespace Engine
