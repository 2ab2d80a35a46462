#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/sdk/attribution_sdks.h"
#include "framework/services/service.h"

// Each initialiser sets its SDK going and completes at once, so that no SDK can delay the game's
// start-up. The SDKs' answers come later, maybe after the initialiser has gone; whoever needs one
// reads or subscribes to the class-wide state.

namespace Game::Core::App::Preloader::Service {

/// Starts the crash-reporting SDK, in two stages: its crash log works once its dependencies have
/// been checked, and its analytics once it is set up. If the check fails, neither ever does.
class FirebaseInitializingService : public IInitializableService {
 public:
  FirebaseInitializingService();

  static bool DependenciesChecked();
  static Engine::Event<>& OnDependenciesChecked();
  static bool IsFirebaseInitialized();
  static Engine::Event<>& OnInitialized();
  /// The latest push-messaging token; empty until there is one.
  static const std::string& Token();

  /// The id under which the player is known to every SDK and to the statistics server.
  static const std::string& GetUserId();

  void Init() override;
};

/// Starts the social SDK, and tells it of the launch if it comes up.
class FacebookInitializingService : public IInitializableService {
 public:
  void Init() override;
};

/// Starts the ad-mediation SDK.
class MaxMediationInitializingService : public IInitializableService {
 public:
  static bool SdkInitialized();
  static Engine::Event<>& OnSdkInitializedEvent();
  /// True until the SDK has said otherwise.
  static bool NeedUserConsent();

  void Init() override;
};

}  // namespace Game::Core::App::Preloader::Service

namespace Game::Core::Service::Tenjin {

/// Connects the install-attribution SDK.
class TenjinInitializingService : public IInitializableService {
 public:
  /// Writes what is known of the advertisement that led to this installation to the debug log.
  static void DeferredDeeplinkCallback(const Engine::AttributionData& data);

  void Init() override;
};

}  // namespace Game::Core::Service::Tenjin
