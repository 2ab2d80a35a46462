/*
 * Chooses the attribution and campaign SDKs that the game talks to, and implements the local ones,
 * which only write to the debug log.
 */
#include "engine/sdk/attribution_sdks.h"

#include "engine/core/log.h"
#include "engine/sdk/installed_sdk.h"

namespace Engine {

IAttributionSdk& IAttributionSdk::Current() {
  // The local class is the fallback when no SDK is installed.
  return InstalledSdkOr<IAttributionSdk, LocalAttributionSdk>();
}

ICampaignSdk& ICampaignSdk::Current() { return InstalledSdkOr<ICampaignSdk, LocalCampaignSdk>(); }

void LocalAttributionSdk::Connect(const std::string& /*apiKey*/) {
  Log::Debug("Attribution: connected");
}

void LocalCampaignSdk::SetUserId(const std::string& id) { Log::Debug("Campaign user: {}", id); }

// The callbacks are left alone, so `OnAttribution` is never raised from here, and no caller should
// wait for it.
void LocalCampaignSdk::Initialize(const std::string& /*developerKey*/,
                                  CampaignCallbacks& /*callbacks*/) {
  Log::Debug("Campaign: initialised");
}

void LocalCampaignSdk::Start() { Log::Debug("Campaign: started"); }

void LocalCampaignSdk::SendEvent(const std::string& name, const EventParameters& values) {
  Log::Debug("Campaign event: {} {}", name, ToText(values));
}

void LocalCampaignSdk::SetUninstallToken(const std::string& /*token*/) {
  Log::Debug("Campaign: uninstall token set");
}

}  // namespace Engine
