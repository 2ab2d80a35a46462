/*
 * Turns a module's activation into a promise; where there is a panel, the callbacks of its Show
 * and Hide resolve it.
 */
#include "game/scene_management/scene_module.h"

#include <utility>

namespace Veldra::SceneManagement {

void SceneModule::Init(SceneController& sceneController) {
  _sceneController = &sceneController;
  OnInit();
}

Core::IPromise<> SceneModule::SetActive(bool isActive) {
  // Set first, because OnSetActive reads it to choose between Activate and Deactivate.
  _isActive = isActive;
  return OnSetActive();
}

Core::IPromise<> SceneUIModule::Activate() {
  const Core::Deferred<> shown;
  // The exchange clears the flag whatever the setting, so a later showing is animated.
  const bool immediate = std::exchange(_firstActivation, false) && _immediateFirstActivation;
  _view->Show([shown] { shown.Resolve(); }, immediate);
  return shown.Promise();
}

Core::IPromise<> SceneUIModule::Deactivate() {
  const Core::Deferred<> hidden;
  _view->Hide([hidden] { hidden.Resolve(); });
  return hidden.Promise();
}

void SceneUIModule::OnCreated() { _view = &Object().Require<QuillonUI::Core::BaseUIObject>(); }

}  // namespace Veldra::SceneManagement
