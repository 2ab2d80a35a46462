#pragma once

#include "engine/widgets/controls.h"
#include "ui/panels/base_ui_object.h"

namespace Veldra::UI {

/// A dialogue with a button to accept and one to discard, either of which may be absent. It never
/// hides itself: whoever hears its answer decides that.
class ModalWindow : public QuillonUI::Core::BaseUIObject {
 public:
  Engine::Handle<Engine::Button> acceptButton;
  Engine::Handle<Engine::Button> discardButton;

  Engine::Event<> OnAccept;
  Engine::Event<> OnDiscard;

 protected:
  void OnCreated() override {
    BaseUIObject::OnCreated();
    if (acceptButton) acceptButton->Clicked.Add(this, [this] { OnAccept(); });
    if (discardButton) discardButton->Clicked.Add(this, [this] { OnDiscard(); });
  }
};

}  // namespace Veldra::UI
