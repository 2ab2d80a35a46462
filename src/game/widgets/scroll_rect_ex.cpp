/*
 * Shares drags between nested scroll views. The start of a drag compares its two directions to
 * choose between this view and its surroundings, and each later movement follows that choice
 * unless its direction is blocked here. Scrolling here takes the swipe lock, which is given up
 * when the drag ends, the blocking changes or the view is disabled.
 */
#include "game/widgets/scroll_rect_ex.h"

#include <cmath>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/input/input_manager.h"

using Engine::IDragHandler;
using Engine::PointerEvent;
using Veldra::Core::Controllers::InputController::InputManager;

namespace {

/// Every `T` above the object, the nearest first.
template <class T>
std::vector<T*> Around(const Engine::SceneObject& object) {
  // Walks up the parents, so handlers are told from the innermost outwards.
  std::vector<T*> all;
  for (const auto* above = object.Parent(); above; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  return all;
}

}  // namespace

void ScrollRectEx::OnPotentialDrag(const PointerEvent& event) {
  PassToSurroundings(&IDragHandler::OnPotentialDrag, event);
  ScrollView::OnPotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
  // For a view that scrolls along y, a delta of (8, 3) goes to the surroundings and (3, 8) stays
  // here, as does a tie.
  _routeToParent =
      std::abs(event.delta[Across(ScrollAxis())]) > std::abs(event.delta[ScrollAxis()]);
  // Sent whatever the route, because a blocked direction can hand over movements halfway through a
  // drag, and the handlers around must have seen its beginning.
  PassToSurroundings(&IDragHandler::OnBeginDrag, event);
  ScrollView::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
  if (_routeToParent || IsDragBlocked(event)) {
    // The block is tested per movement, so one drag can scroll here one way and be handed on the
    // other way.
    PassToSurroundings(&IDragHandler::OnDrag, event);
  } else if (!InputManager::IsSwipeBlocked(*this)) {
    ScrollView::OnDrag(event);
    InputManager::LockSwipe(*this);
  }
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
  PassToSurroundings(&IDragHandler::OnEndDrag, event);
  ScrollView::OnEndDrag(event);
  _routeToParent = false;
  InputManager::UnlockSwipe(*this);
}

bool ScrollRectEx::IsDragBlocked(const PointerEvent& event) const {
  // A delta of zero counts with the positive direction.
  return event.delta[ScrollAxis()] < 0 ? _isBlocked.first : _isBlocked.second;
}

void ScrollRectEx::SetBlocked(Blocked isBlocked) {
  _isBlocked = isBlocked;
  InputManager::UnlockSwipe(*this);
  // An outer view may have taken the lock itself while drags were being passed to it.
  for (const auto* outer : Around<ScrollRectEx>(Object())) InputManager::UnlockSwipe(*outer);
}

void ScrollRectEx::UpdateContentStartPosition() {
  _contentStartPosition = Content().AnchoredPosition();
}

void ScrollRectEx::OnDisabled() {
  ScrollView::OnDisabled();
  // It will not hear of the end of a drag that is under way.
  InputManager::UnlockSwipe(*this);
}

void ScrollRectEx::PassToSurroundings(DragEvent handle, const PointerEvent& event) const {
  for (auto* handler : Around<IDragHandler>(Object())) (handler->*handle)(event);
}
