#pragma once

#include <map>

#include "engine/tasks/routines.h"
#include "framework/modules/module.h"
#include "framework/runtime/runtime_client.h"
#include "framework/services/service.h"

namespace Game::Core {

/// Knows the modules by type, switches between them and ticks the active one. It does not own
/// them. A type without a module is a `std::out_of_range`.
class IModuleActivator : public virtual IService, public IRuntimeClient {
 public:
  Engine::Event<ModuleType> ModulePrepared;
  /// Raised, with true, when a module that was being activated reports that it is active.
  Engine::Event<ModuleType, bool> ModuleChanged;

  /// The module of the last activation, or null.
  virtual IModule* CurrentModule() const = 0;

  /// Replaces an earlier module of the same type.
  virtual void InitModule(IModule& module) = 0;
  /// Loads the module's resources but not its scene. `showLoading` makes no difference here.
  virtual void PrepareModule(ModuleType moduleType, bool showLoading, ModuleParams param) = 0;
  /// Deactivates the current module, loads the new one's scene and activates it. With
  /// `showLoading` the loading waits a moment, in which a loading canvas can appear.
  virtual void ActivateModule(ModuleType moduleType, bool showLoading, ModuleParams param) = 0;
  /// Does nothing unless that is the current module.
  virtual void DeactivateModule(ModuleType type) = 0;
  virtual IModule& GetModule(ModuleType type) const = 0;
};

/// The module activator.
class ModuleActivator : public IModuleActivator {
 public:
  IModule* CurrentModule() const override { return _currentModule.Get(); }

  void InitModule(IModule& module) override;
  void PrepareModule(ModuleType moduleType, bool showLoading, ModuleParams param) override;
  void ActivateModule(ModuleType moduleType, bool showLoading, ModuleParams param) override;
  void DeactivateModule(ModuleType type) override;
  IModule& GetModule(ModuleType type) const override;

  void UpdateTime(float deltaTime) override;
  bool Completed() const override { return false; }

 private:
  Engine::Task<> ActivateAfterDelay(ModuleType moduleType, ModuleParams param);
  void OnResourcesLoaded(IModule& module);
  void OnSceneLoaded(IModule& module);
  void OnActivityChanged(IModule& module, bool active);

  std::map<ModuleType, Engine::Handle<IModule>> _modules;
  Engine::Handle<IModule> _currentModule;
  Engine::Routines _routines{"ModuleActivator"};
};

}  // namespace Game::Core
