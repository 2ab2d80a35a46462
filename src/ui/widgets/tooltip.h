#pragma once

#include "ui/panels/base_ui_object.h"

namespace QuillonUI::Elements::Tooltip {

/// A note that goes away when its object's button is clicked, or after a while.
class Tooltip : public Core::BaseUIObject {
 public:
  bool autoHide = true;
  float autoHideTime = 5;

  using BaseUIObject::Hide;
  using BaseUIObject::Show;

  // These two only switch the object: no transition, no events. Showing restarts the countdown.
  void Show();
  void Hide();

 protected:
  void OnCreated() override;

 private:
  Engine::Task<> HideLater();
};

}  // namespace QuillonUI::Elements::Tooltip
