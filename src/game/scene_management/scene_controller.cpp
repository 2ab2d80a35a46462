/*
 * Builds a scene from templates and passes control between its modules. On creation the controller
 * clears away the other root objects and registers itself as the global instance. Boot then
 * instantiates the templates, collects the modules found in them, initialises these and activates
 * the first. A later switch waits for the promise of the module that is hiding before it activates
 * the next.
 */
#include "game/scene_management/scene_controller.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/scene_management/scene_module.h"

namespace Veldra::SceneManagement {

SceneController& SceneController::Instance() {
  return *Engine::Global<Engine::Handle<SceneController>>();
}

void SceneController::Boot() {
  for (const auto& prefab : bootstrapObjects) Bootstrap(prefab);
  RegisterModules();
  AfterBoot();
  for (const auto& module : _sceneModules) module->Init(*this);
  AfterModulesInit();

  // The subclass's choice comes first, then the handle, then the module registered first. With no
  // modules and no choice, none is active.
  if (const auto* moduleClass = DefaultActiveModule()) {
    Activate(RequireModule(*moduleClass));
  } else if (const auto* module = defaultActiveModule.Get()) {
    Activate(RequireModule(typeid(*module)));
  } else if (!_sceneModules.empty()) {
    Activate(*_sceneModules.front());
  }
}

void SceneController::Init(::Game::Core::Model::Model& model) {
  SetModel(model);
  Boot();
}

void SceneController::SwitchModuleTo(const std::type_info& moduleClass) {
  // Looked up before anything is hidden, so a missing class throws while the old module is still
  // active.
  const Engine::Handle<SceneModule> next = &RequireModule(moduleClass);
  if (_activeModule) {
    _activeModule->SetActive(false).Done({this, [this, next] { Activate(*next); }});
  } else {
    Activate(*next);
  }
}

void SceneController::SwitchModuleTo(const SceneModule& module) { SwitchModuleTo(typeid(module)); }

SceneModule* SceneController::GetSceneModule(const std::type_info& moduleClass) const {
  for (const auto& handle : _sceneModules) {
    // The exact class is compared, so asking for a base class does not find a module derived from
    // it.
    if (auto* module = handle.Get(); module && typeid(*module) == moduleClass) return module;
  }
  return nullptr;
}

Engine::SceneObject* SceneController::GetSceneObject(const std::string& name) const {
  const auto cached = _cachedSceneObjects.find(name);
  return cached == _cachedSceneObjects.end() ? nullptr : cached->second.Get();
}

void SceneController::OnCreated() {
  // All that the scene shows comes from the bootstrap templates.
  for (const auto& root : Engine::Scenes::Instance().Active().Children()) {
    if (!root->Get<SceneController>()) root->Destroy();
  }
  Engine::Global<Engine::Handle<SceneController>>() = this;
}

void SceneController::Bootstrap(const Prefab& prefab) {
  if (_cachedSceneObjects.contains(prefab.name)) return;
  std::string name = prefab.name;
  auto* object = &Engine::Scenes::Instance().Active().Instantiate(name, prefab.build);
  if (auto* selector = object->Get<PrefabSelector>()) object = &selector->GetInstance(name);
  // A selector has changed `name` by now: "Menu_Phone" is cached as "Menu".
  _cachedSceneObjects[name] = object;
}

void SceneController::RegisterModules() {
  for (auto* module : Engine::Scenes::Instance().Active().GetAllInChildren<SceneModule>()) {
    // Modules on inactive objects are passed over, and the first of each class wins.
    if (module->Object().ActiveInScene() && !GetSceneModule(typeid(*module))) {
      _sceneModules.emplace_back(module);
    }
  }
}

SceneModule& SceneController::RequireModule(const std::type_info& moduleClass) const {
  if (auto* module = GetSceneModule(moduleClass)) return *module;
  throw std::logic_error(fmt::format("The scene has no {}.", Engine::TypeName(moduleClass)));
}

void SceneController::Activate(SceneModule& module) {
  _activeModule = &module;
  module.SetActive(true);
}

}  // namespace Veldra::SceneManagement
