#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "game/scene_management/prefab_selector.h"

namespace Game::Core::Model {
class Model;
}

namespace Veldra::SceneManagement {

class SceneModule;

/// Runs a scene: it builds the scene's objects from templates, finds the screens among them (the
/// scene modules), and has one of those active at a time.
class SceneController : public Engine::Component {
 public:
  Engine::Handle<SceneModule> defaultActiveModule;
  std::vector<Prefab> bootstrapObjects;

  /// The controller of the running scene; throws if there is none.
  static SceneController& Instance();

  ::Game::Core::Model::Model* Model() const { return _model; }
  void SetModel(::Game::Core::Model::Model& model) { _model = &model; }

  /// Builds the bootstrap objects, initialises the modules and activates the default one.
  void Boot();
  void Init(::Game::Core::Model::Model& model);

  /// Deactivates the active module and, when it has finished hiding, activates the other.
  void SwitchModuleTo(const std::type_info& moduleClass);
  void SwitchModuleTo(const SceneModule& module);
  template <class T>
  void SwitchModuleTo() {
    SwitchModuleTo(typeid(T));
  }

  // These give null for what is not there.
  SceneModule* GetSceneModule(const std::type_info& moduleClass) const;
  template <class T>
  T* GetSceneModule() const {
    return dynamic_cast<T*>(GetSceneModule(typeid(T)));
  }
  Engine::SceneObject* GetSceneObject(const std::string& name) const;
  template <class T = SceneModule>
  T* GetActiveModule() const {
    return dynamic_cast<T*>(_activeModule.Get());
  }

 protected:
  SceneController() = default;

  /// The class of the module to activate first, in preference to `defaultActiveModule`.
  virtual const std::type_info* DefaultActiveModule() const { return nullptr; }
  void OnCreated() override;
  virtual void AfterBoot() {}
  virtual void AfterModulesInit() {}

 private:
  void Bootstrap(const Prefab& prefab);
  void RegisterModules();
  SceneModule& RequireModule(const std::type_info& moduleClass) const;
  void Activate(SceneModule& module);

  ::Game::Core::Model::Model* _model = nullptr;
  std::map<std::string, Engine::Handle<Engine::SceneObject>> _cachedSceneObjects;
  std::vector<Engine::Handle<SceneModule>> _sceneModules;  ///< One of each class.
  Engine::Handle<SceneModule> _activeModule;
};

}  // namespace Veldra::SceneManagement
