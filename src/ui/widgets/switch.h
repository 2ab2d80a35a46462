#pragma once

#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/text.h"

namespace QuillonUI::Elements {

/// Keeps a boolean of its object's animation controller equal to its object's toggle.
class Switch : public Engine::Component {
 public:
  /// The boolean's name.
  std::string isActive = "On";

 protected:
  void OnCreated() override;

 private:
  void Follow(bool isOn);
};

/// Colours a text by the state of a toggle.
class SwitchTextColorSelector : public Engine::Component {
 public:
  SwitchTextColorSelector(Engine::Toggle& watchToggle, Engine::Text& text, Engine::Color onColor,
                          Engine::Color offColor)
      : _watchToggle(&watchToggle), _text(&text), _onColor(onColor), _offColor(offColor) {}

  void ChangeTextStatus(bool isOn) { _text->SetColor(isOn ? _onColor : _offColor); }

 protected:
  void OnFirstFrame() override;

 private:
  Engine::Handle<Engine::Toggle> _watchToggle;
  Engine::Handle<Engine::Text> _text;
  Engine::Color _onColor;
  Engine::Color _offColor;
};

}  // namespace QuillonUI::Elements
