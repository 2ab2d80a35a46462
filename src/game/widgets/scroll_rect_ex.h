#pragma once

#include <utility>

#include "engine/widgets/scroll_view.h"

/// A scroll view for nesting. It hands the drags that are not its own to the drag handlers around
/// it, and holds the swipe lock while it scrolls.
class ScrollRectEx : public Engine::ScrollView {
 public:
  /// Whether drags towards negative coordinates are handed on, and whether the others are.
  using Blocked = std::pair<bool, bool>;

  using ScrollView::ScrollView;

  void OnPotentialDrag(const Engine::PointerEvent& event) override;
  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

  Blocked IsBlocked() const { return _isBlocked; }
  bool IsDragBlocked(const Engine::PointerEvent& event) const;
  void SetBlocked(bool isBlocked) { _isBlocked = {isBlocked, isBlocked}; }
  /// Also gives up the swipe lock, for this view and those around it.
  void SetBlocked(Blocked isBlocked);

  void UpdateContentStartPosition();
  void AdjustContentStartPosition(Engine::Vec2 position) { _contentStartPosition += position; }

 private:
  using DragEvent = void (Engine::IDragHandler::*)(const Engine::PointerEvent&);

  void OnDisabled() override;
  void PassToSurroundings(DragEvent handle, const Engine::PointerEvent& event) const;

  Blocked _isBlocked{false, false};
  bool _routeToParent = false;
};
