#pragma once

#include <vector>

#include "framework/commands/command.h"
#include "framework/modules/module.h"
#include "framework/services/service_initializers.h"
#include "rules/game/model.h"

// The six stages of start-up, in the order they run.

namespace Game::Core::App {

/// The id of the game data's root object.
inline constexpr const char* GAME_DATA_ID = "game";

/// Creates every service and registers it.
class InitServicesCmd : public AbstractCommand {
 public:
  explicit InitServicesCmd(Model::Model& model) : _model(model) {}
  void Execute() override;

 private:
  Model::Model& _model;
};

/// Hands the model to the modules, and the modules to their activator.
class InitModulesCmd : public AbstractCommand {
 public:
  InitModulesCmd(Model::Model& model, std::vector<ModuleBase*> modules)
      : _model(model), _modules(std::move(modules)) {}
  void Execute() override;

 private:
  Model::Model& _model;
  std::vector<ModuleBase*> _modules;
};

/// A stage that may be started from a finished request, where an exception would reach nobody who
/// can show it. It reports one as its error instead.
class LateStage : public AbstractCommand {
 public:
  explicit LateStage(Model::Model& model) : _model(model) {}
  void Execute() final;

 protected:
  virtual void Run() = 0;
  /// Starts the services; the stage completes or fails as they do.
  void Await(IInitializableService& services);

  Model::Model& _model;
};

/// Loads the configuration and the texts, then the profile, then the content service, and gives
/// the model its game data.
class LoadConfigsCmd : public LateStage {
 public:
  using LateStage::LateStage;

  /// Whether it was the profile that made the stage fail.
  bool ProfileFailed() const { return _profileFailed; }

 private:
  void Run() override;
  void Complete() override;

  ServiceParallelInitializer _configuration;
  ServiceQueueInitializer _steps;
  bool _profileFailed = false;
};

/// Starts the services that wrap outside SDKs. The ad service reads the game data as it starts.
class InitThirdPartyCmd : public LateStage {
 public:
  using LateStage::LateStage;

 private:
  void Run() override;

  ServiceParallelInitializer _services;
};

/// Runs the game data's login action, and goes on whether or not that was available.
class LoginCmd : public LateStage {
 public:
  using LateStage::LateStage;

 private:
  void Run() override;
};

/// Sets the user's timers, the triggers and the notifications going.
class StartAppCommand : public LateStage {
 public:
  using LateStage::LateStage;

 private:
  void Run() override;
  void Complete() override;

  ServiceQueueInitializer _notifications;
};

}  // namespace Game::Core::App
