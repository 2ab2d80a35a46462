#include "framework/modules/load_scene_command.h"

#include <utility>

#include "framework/modules/milestones.h"

namespace Game::Core {

LoadSceneCommand::LoadSceneCommand(std::string sceneName, Engine::LoadSceneMode loadingMode)
    : _sceneName(std::move(sceneName)), _loadingMode(loadingMode) {}

void LoadSceneCommand::Execute() {
  TrackMilestone("on_load_scene_start");
  auto& scenes = Engine::Scenes::Instance();
  if (scenes.Active().Name() == _sceneName) {
    _scene = &scenes.Active();
    Complete();
    return;
  }
  scenes.Load(_sceneName, _loadingMode);
  scenes.Loaded.Add(this, &LoadSceneCommand::OnSceneLoaded);
}

void LoadSceneCommand::OnSceneLoaded(Engine::SceneObject& scene) {
  _scene = &scene;
  Engine::Scenes::Instance().Loaded.RemoveAll(this);
  TrackMilestone("load_scene_end");
  Complete();
}

}  // namespace Game::Core
