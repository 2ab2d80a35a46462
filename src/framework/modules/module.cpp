#include "framework/modules/module.h"

#include "framework/modules/load_scene_command.h"

namespace Game::Core {

void ModuleBase::LoadModule(bool sceneLoad) {
  if (_loaded) {
    OnResourcesLoaded(sceneLoad);
  } else {
    LoadResources(sceneLoad);
  }
}

void ModuleBase::Activate() {
  _isActive = true;
  DispatchActivityChanged(true);
}

void ModuleBase::Deactivate() {
  _isActive = false;
  DispatchActivityChanged(false);
}

void ModuleBase::OnResourcesLoaded(bool sceneLoad) {
  _loaded = true;
  EventResourcesLoaded(*this);
  if (sceneLoad) LoadScene();
}

void ModuleBase::LoadScene() {
  _loadScene = std::make_shared<LoadSceneCommand>(SceneName(), Engine::LoadSceneMode::Single);
  _loadScene->OnCompletedEvent.Add([this](ICommand&) { OnSceneLoaded(); });
  _loadScene->Execute();
}

void ModuleBase::OnSceneLoaded() { EventSceneLoaded(*this); }

void ModuleBase::DispatchActivityChanged(bool active) { ActivityChanged(*this, active); }

}  // namespace Game::Core
