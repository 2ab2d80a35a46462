#include "framework/modules/module_activator.h"

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/util/canvas_utils.h"

namespace Game::Core {
namespace {

constexpr double LOADING_CANVAS_DELAY = 0.1;

}  // namespace

void ModuleActivator::InitModule(IModule& module) { _modules[module.Type()] = &module; }

void ModuleActivator::PrepareModule(ModuleType moduleType, bool /*showLoading*/,
                                    ModuleParams param) {
  IModule& module = GetModule(moduleType);
  module.SetParams(std::move(param));
  module.EventResourcesLoaded.Add(this, &ModuleActivator::OnResourcesLoaded);
  module.LoadModule(false);
}

void ModuleActivator::ActivateModule(ModuleType moduleType, bool showLoading, ModuleParams param) {
  IModule& module = GetModule(moduleType);
  if (_currentModule && _currentModule->IsActive()) DeactivateModule(_currentModule->Type());
  if (showLoading) {
    _routines.Start(ActivateAfterDelay(moduleType, std::move(param)));
    return;
  }
  _currentModule = &module;
  module.SetParams(std::move(param));
  // A module that is asked for again while its scene loads is still activated only once.
  module.EventSceneLoaded.RemoveAll(this);
  module.EventSceneLoaded.Add(this, &ModuleActivator::OnSceneLoaded);
  module.LoadModule(true);
}

void ModuleActivator::DeactivateModule(ModuleType type) {
  if (_currentModule && _currentModule->Type() == type) _currentModule->Deactivate();
}

IModule& ModuleActivator::GetModule(ModuleType type) const {
  if (const auto module = _modules.find(type); module != _modules.end()) return *module->second;
  throw std::out_of_range(
      fmt::format("There is no module \"{}\".", EnumIds(type).at(static_cast<std::size_t>(type))));
}

void ModuleActivator::UpdateTime(float deltaTime) {
  auto* module = dynamic_cast<ModuleBase*>(CurrentModule());
  if (module && module->IsActive()) module->UpdateTime(deltaTime);
}

Engine::Task<> ModuleActivator::ActivateAfterDelay(ModuleType moduleType, ModuleParams param) {
  co_await Engine::Seconds(LOADING_CANVAS_DELAY);
  ActivateModule(moduleType, false, std::move(param));
}

void ModuleActivator::OnResourcesLoaded(IModule& module) {
  module.EventResourcesLoaded.RemoveAll(this);
  ModulePrepared(module.Type());
}

void ModuleActivator::OnSceneLoaded(IModule& module) {
  module.EventSceneLoaded.RemoveAll(this);
  if (&module != CurrentModule()) return;
  module.ActivityChanged.Add(this, &ModuleActivator::OnActivityChanged);
  module.Activate();
}

void ModuleActivator::OnActivityChanged(IModule& module, bool active) {
  if (!active) return;
  module.ActivityChanged.RemoveAll(this);
  ModuleChanged(module.Type(), true);
  if (auto* canvas = Util::CanvasUtils::GetLoadingCanvas()) canvas->SetActive(false);
}

}  // namespace Game::Core
