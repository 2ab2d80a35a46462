#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "framework/modules/module_type.h"

namespace Game::Core {

namespace Model {
class Model;
}

class ICommand;

using Data::Client::ModuleType;

/// Whatever the caller of a module wants it to know, by name; may be null.
using ModuleParams = std::shared_ptr<std::map<std::string, std::any>>;

/// Something that can be switched on and off.
class IActivateable {
 public:
  IActivateable() = default;
  IActivateable(const IActivateable&) = delete;
  IActivateable& operator=(const IActivateable&) = delete;
  virtual ~IActivateable() = default;

  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual bool IsActive() const = 0;
};

/// A large piece of the application with a scene of its own. It loads its resources, then its
/// scene, and then becomes active.
class IModule : public IActivateable, public virtual Engine::Tracked {
 public:
  Engine::Event<IModule&> EventResourcesLoaded;
  Engine::Event<IModule&> EventSceneLoaded;
  Engine::Event<IModule&, bool> ActivityChanged;

  virtual ModuleType Type() const = 0;
  /// Whether its resources are loaded.
  virtual bool Loaded() const = 0;
  virtual const ModuleParams& Params() const = 0;
  virtual void SetParams(ModuleParams params) = 0;
  virtual std::string SceneName() const = 0;

  /// Loads the resources, unless they are loaded, and then the scene if `sceneLoad` is set.
  virtual void LoadModule(bool sceneLoad) = 0;
};

/// The base of the modules.
class ModuleBase : public IModule {
 public:
  explicit ModuleBase(ModuleType moduleType) : _type(moduleType) {}

  void Connect(Model::Model& model) { _model = &model; }

  ModuleType Type() const override { return _type; }
  bool Loaded() const override { return _loaded; }
  const ModuleParams& Params() const override { return _params; }
  void SetParams(ModuleParams params) override { _params = std::move(params); }

  void LoadModule(bool sceneLoad) override;

  /// An override may put off calling this until the module is really ready.
  void Activate() override;
  void Deactivate() override;
  bool IsActive() const override { return _isActive; }

  /// Called every tick while this is the current module and active.
  virtual void UpdateTime(float /*deltaTime*/) {}

 protected:
  /// An override calls `OnResourcesLoaded` when it is done; until then the module is not prepared.
  virtual void LoadResources(bool /*sceneLoad*/) {}
  void OnResourcesLoaded(bool sceneLoad);
  virtual void LoadScene();
  virtual void OnSceneLoaded();
  void DispatchActivityChanged(bool active);

  Model::Model* _model = nullptr;

 private:
  ModuleType _type;
  bool _loaded = false;
  bool _isActive = false;
  ModuleParams _params;
  std::shared_ptr<ICommand> _loadScene;
};

/// The base of a module's controllers, which form a chain.
class ModuleControllerBase {
 public:
  virtual ~ModuleControllerBase() = default;

  /// `controller` is the one above this one, if any.
  void Connect(Core::Model::Model& model, ModuleControllerBase* controller) {
    _model = &model;
    _controller = controller;
  }

  Core::Model::Model* Model() const { return _model; }
  ModuleControllerBase* Controller() const { return _controller; }

 protected:
  ModuleControllerBase() = default;

 private:
  Core::Model::Model* _model = nullptr;
  ModuleControllerBase* _controller = nullptr;
};

}  // namespace Game::Core
