#pragma once

#include "engine/widgets/controls.h"
#include "ui/panels/animated_ui_object.h"

namespace Quillon {

/// A side panel that slides away to the left, leaving only its tab in view, and back when the tab
/// is pressed. Lay it out as it stands when open.
class BookmarkSidebar : public AnimatedUIObject {
 public:
  BookmarkSidebar(Engine::Button& tab, bool opened) : toggleButton(&tab), _opened(opened) {}

  Engine::Handle<Engine::Button> toggleButton;

  // Raised as a slide starts.
  Engine::Event<> OnOpen;
  Engine::Event<> OnClose;
  // Raised when a slide has ended, and for the state that the panel starts in.
  Engine::Event<> OnAfterOpen;
  Engine::Event<> OnAfterClose;

  void Toggle();
  /// Turns the tab to match, and announces the state. It does not move the panel.
  void SetOpened(bool opened);

 protected:
  void OnFirstFrame() override;

 private:
  Engine::Vec2 RestingPosition() const;

  bool _opened;
  float _openedX = 0;
  float _closedX = 0;
};

}  // namespace Quillon
