#pragma once

#include <string>
#include <utility>

#include "engine/widgets/controls.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::SceneManagement::Modules {
class Game;
}

namespace QuillonUI::Elements::ColorButton {

/// Makes its object's button sound and, if it is given a name, report its clicks under that.
class ButtonBehaviour : public Engine::Component {
 public:
  explicit ButtonBehaviour(std::string analyticsElementName = {})
      : _analyticsElementName(std::move(analyticsElementName)) {}

  void ClickHandler() const;

 protected:
  void OnCreated() override;
  /// Clicks the button if the back key has just gone down and a finger could click it too. One
  /// press of the key clicks one button at most.
  void ClickOnBackKey() const;

 private:
  std::string _analyticsElementName;
  Engine::Handle<Engine::Button> _button;
};

}  // namespace QuillonUI::Elements::ColorButton

/// A button that the back key presses while a menu is visible.
class BackButtonBehaviour : public QuillonUI::Elements::ColorButton::ButtonBehaviour {
 public:
  explicit BackButtonBehaviour(QuillonUI::Core::BaseUIObject& dependentMenu,
                               std::string analyticsElementName = {})
      : ButtonBehaviour(std::move(analyticsElementName)), _dependentMenu(&dependentMenu) {}

 private:
  void OnUpdate() override;

  Engine::Handle<QuillonUI::Core::BaseUIObject> _dependentMenu;
};

/// A button that the back key presses while the level's countdown runs.
class GameplayBackButtonBehaviour : public QuillonUI::Elements::ColorButton::ButtonBehaviour {
 public:
  explicit GameplayBackButtonBehaviour(Veldra::SceneManagement::Modules::Game& gameModule,
                                       std::string analyticsElementName = {});

 private:
  void OnUpdate() override;

  Engine::Handle<Veldra::SceneManagement::Modules::Game> _gameModule;
};
