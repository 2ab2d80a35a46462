#pragma once

#include "framework/promise/deferred.h"
#include "game/scene_management/scene_controller.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::SceneManagement {

/// One screen's logic. Its promises are resolved when it has finished appearing or disappearing.
class SceneModule : public Engine::Component {
 public:
  void Init(SceneController& sceneController);

  bool IsActive() const { return _isActive; }
  /// Called directly, it leaves the controller's active module as it is: so a popup can be active
  /// beside a screen.
  Core::IPromise<> SetActive(bool isActive);

  // A module that is not active cannot switch.
  void SwitchTo(const SceneModule& module) {
    if (_isActive) _sceneController->SwitchModuleTo(module);
  }
  template <class T>
  void SwitchTo() {
    if (_isActive) _sceneController->SwitchModuleTo<T>();
  }

 protected:
  SceneModule() = default;

  /// Once, when the scene has booted.
  virtual void OnInit() {}
  virtual Core::IPromise<> OnSetActive() { return _isActive ? Activate() : Deactivate(); }
  virtual Core::IPromise<> Activate() { return Core::Deferred<>().Resolve(); }
  virtual Core::IPromise<> Deactivate() { return Core::Deferred<>().Resolve(); }

  Engine::Handle<SceneController> _sceneController;

 private:
  bool _isActive = false;
};

/// A module that shows the panel on its own object while it is active.
class SceneUIModule : public SceneModule {
 public:
  QuillonUI::Core::BaseUIObject& View() const { return *_view; }
  /// Has the first activation show the panel without its animation.
  void SetImmediateFirstActivation(bool immediate) { _immediateFirstActivation = immediate; }

 protected:
  SceneUIModule() = default;

  Core::IPromise<> Activate() override;
  Core::IPromise<> Deactivate() override;
  void OnCreated() override;

 private:
  Engine::Handle<QuillonUI::Core::BaseUIObject> _view;
  bool _firstActivation = true;
  bool _immediateFirstActivation = false;
};

}  // namespace Veldra::SceneManagement
