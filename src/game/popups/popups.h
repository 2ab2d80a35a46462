#pragma once

#include "engine/widgets/controls.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// A popup over the panel on its own object, which may link to the two consent documents.
class MainPopup : public Engine::Component {
 public:
  Engine::Handle<Engine::Button> privacyPolicyButton;
  Engine::Handle<Engine::Button> termsOfUseButton;

  QuillonUI::Core::BaseUIObject& View() const {
    return Object().Require<QuillonUI::Core::BaseUIObject>();
  }
  void Show(bool immediate = false) const { View().Show(immediate); }
  void Hide(bool immediate = false) const { View().Hide(immediate); }

 protected:
  void OnFirstFrame() override;
};

/// The level's pause popup. Either answer is announced, and then hides it.
class GamePausePopup : public MainPopup {
 public:
  Engine::Handle<Engine::Button> continueButton;
  Engine::Handle<Engine::Button> exitButton;

  Engine::Event<> OnContinue;
  Engine::Event<> OnExit;

  void Continue() const;
  void Exit() const;

 private:
  void OnFirstFrame() override;
};

/// The start menu's settings popup.
class StartMenuPopup : public MainPopup {
 public:
  Engine::Handle<Engine::Button> doneButton;

 private:
  void OnFirstFrame() override;
};

}  // namespace Veldra::UI
