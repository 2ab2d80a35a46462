#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "framework/commands/macro_commands.h"
#include "framework/modules/module_activator.h"
#include "game/main/start_up_failure_view.h"

namespace Game::Core::App {

/// The root of the running application. It owns the modules, runs the stages of start-up, and then
/// prepares and activates the module that its subclass names.
class GameApp : public Engine::Tracked {
 public:
  explicit GameApp(std::vector<std::unique_ptr<ModuleBase>> modules)
      : _modules(std::move(modules)) {}
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  virtual ~GameApp() = default;

  /// Raised once, when the start-up module is prepared and `Start` may be called.
  Engine::Event<> OnInitEvent;
  /// Raised in its place when a stage fails. Start-up then goes no further.
  Engine::Event<Veldra::Core::App::StartUpFailure> OnFailedEvent;

  /// Returns when the first stage that has to wait is under way. The tracking pipeline must exist.
  void Init();
  void Start();

 protected:
  virtual ModuleType GetStartupModule() const = 0;

 private:
  void OnGameInit(ICommand& startUp);
  void OnModulePrepared(ModuleType type);
  void OnModuleChanged(ModuleType type, bool active);

  std::vector<std::unique_ptr<ModuleBase>> _modules;
  std::shared_ptr<MacroCommandQueued> _startUp;
  Engine::Handle<IModuleActivator> _moduleActivator;
};

}  // namespace Game::Core::App

namespace Veldra::Core::App {

/// The game's application, which starts with its main module.
class VeldraApp : public ::Game::Core::App::GameApp {
 public:
  using GameApp::GameApp;

 protected:
  ::Game::Core::ModuleType GetStartupModule() const override {
    return ::Game::Core::ModuleType::MAIN;
  }
};

}  // namespace Veldra::Core::App
