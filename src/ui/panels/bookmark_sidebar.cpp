/*
 * Works out an open and a closed x position from the first frame's layout, and slides between them
 * whenever the tab is pressed.
 */
#include "ui/panels/bookmark_sidebar.h"

namespace Quillon {

void BookmarkSidebar::Toggle() {
  _opened = !_opened;
  AnimateTranslation(Object(), RestingPosition(), [this] { SetOpened(_opened); });
  (_opened ? OnOpen : OnClose)();
}

void BookmarkSidebar::SetOpened(bool opened) {
  auto& tab = toggleButton->Object();
  tab.SetLocalScale({opened ? 1.0F : -1.0F, tab.LocalScale().y});
  (opened ? OnAfterOpen : OnAfterClose)();
}

void BookmarkSidebar::OnFirstFrame() {
  const float hiddenWidth = Object().Size().x - toggleButton->Object().Size().x;
  // Read before the panel is moved below, since the layout shows it open.
  _openedX = Object().WorldPosition().x;
  // Sizes are local and positions are in the world, hence the scale: a panel 300 wide with a tab
  // of 40 at scale 2 closes 520 to the left.
  _closedX = _openedX - hiddenWidth * Object().WorldScale().x;
  Object().SetWorldPosition(RestingPosition());
  SetOpened(_opened);
  toggleButton->Clicked.Add(this, &BookmarkSidebar::Toggle);
}

Engine::Vec2 BookmarkSidebar::RestingPosition() const {
  return {_opened ? _openedX : _closedX, Object().WorldPosition().y};
}

}  // namespace Quillon
