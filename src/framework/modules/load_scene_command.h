#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "framework/commands/command.h"

namespace Game::Core {

/// Loads a scene by name, unless it is the active one already. It completes with the next scene
/// that is loaded, so only one load should be under way at a time.
class LoadSceneCommand : public AbstractCommand {
 public:
  LoadSceneCommand(std::string sceneName, Engine::LoadSceneMode loadingMode);

  void Execute() override;

  /// The scene's root, from the command's completion until the scene is unloaded.
  Engine::SceneObject* Scene() const { return _scene.Get(); }

 private:
  void OnSceneLoaded(Engine::SceneObject& scene);

  std::string _sceneName;
  Engine::LoadSceneMode _loadingMode;
  Engine::Handle<Engine::SceneObject> _scene;
};

}  // namespace Game::Core
