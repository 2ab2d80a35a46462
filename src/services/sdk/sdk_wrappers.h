#pragma once

#include <queue>
#include <string>

#include "content/bundles/crash_log.h"
#include "engine/sdk/event_parameters.h"
#include "framework/services/service.h"

namespace Game::Core::Model {
class Model;
}

namespace Game::Core::Service {

/// The game's way to the crash-reporting SDK. It takes log lines and analytics events at any time,
/// and keeps each kind in order until the SDK is ready for it.
class FirebaseService : public IInitializableService, public ICrashLog {
 public:
  FirebaseService();

  /// Writes the line straight to the SDK. If the SDK fails, the line is lost and no more happens.
  static void SendCrashlyticsLog(const std::string& message);

  void Connect(Model::Model& model) { _model = &model; }
  void Init() override { OnCompletedEvent(*this); }
  void setReady() { _ready = true; }

  void SendEvent(std::string name, Engine::EventParameters parameters);
  void CrashlyticsLog(const std::string& message) override;

 private:
  struct FirebaseEventData {
    std::string name;
    Engine::EventParameters parameters;
  };

  void ProcessFirebaseEventsQueue();
  void ProcessCrashlyticsQueue();

  Model::Model* _model = nullptr;
  std::queue<std::string> _crashlyticsQueue;
  std::queue<FirebaseEventData> _firebaseEventQueue;
  bool _ready = false;
};

namespace FacebookService {

/// The game's way to the social SDK. It queues nothing: an action runs at once, and finds out for
/// itself whether the SDK is ready.
class FacebookService : public IInitializableService {
 public:
  void Connect(Model::Model& model) { _model = &model; }
  void Init() override { OnCompletedEvent(*this); }

  void DoAction(const Engine::Handler<>& action) const { action(); }

 private:
  Model::Model* _model = nullptr;
};

}  // namespace FacebookService
}  // namespace Game::Core::Service
