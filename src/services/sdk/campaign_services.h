#pragma once

#include <string>

#include "framework/runtime/runtime_client.h"
#include "framework/services/service.h"

namespace Game::Core::Model {
class Model;
}

// Start-up uses neither of these. They are for a build that takes up the campaign SDK.

namespace Game::Core::Service::AppsFlyerInitializingService {

/// Starts the campaign SDK. The scene must hold the object that its callbacks go to.
class AppsFlyerInitializingService : public IInitializableService {
 public:
  void Init() override;
};

}  // namespace Game::Core::Service::AppsFlyerInitializingService

namespace Game::Core::Service::AppsFlyerService {

/// Tells the campaign SDK of the ads that the player sees and clicks, and hands it the
/// push-messaging tokens. It is a runtime client only until push messaging has come up.
class AppsFlyerService : public IRuntimeClient {
 public:
  /// The ad service and the runtime service must be registered.
  AppsFlyerService();

  static void trackAdViewEvent(const std::string& adType);
  static void trackAdClickEvent(const std::string& adType);

  void Connect(Model::Model& model) { _model = &model; }

  void UpdateTime(float deltaTime) override;
  bool Completed() const override { return _completed; }

 private:
  static void OnTokenReceived(const std::string& token);

  Model::Model* _model = nullptr;
  bool _completed = false;
};

}  // namespace Game::Core::Service::AppsFlyerService
