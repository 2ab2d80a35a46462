#pragma once

#include "engine/widgets/pointer_events.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// A window onto a larger child, moved by dragging or with the wheel. The content coasts when it is
/// let go and springs back when pulled past an end; while it is too small to scroll, it rests at
/// the top or the left. The view clips to its own rectangle.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  /// `content` is a child of the view's object.
  explicit ScrollView(SceneObject& content, Axis axis = Axis::Vertical);

  SceneObject& Content() const { return *_content; }
  Axis ScrollAxis() const { return _axis; }

  void Affect(Scope& scope) const override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnLateUpdate() override;
  void OnDisabled() override;

  /// The content's anchored position as the current drag began.
  Vec2 _contentStartPosition;

 private:
  float Position() const { return _content->AnchoredPosition()[_axis]; }
  void MoveTo(float position);
  /// The allowed position that is nearest to `position`.
  float Confined(float position) const;

  Handle<SceneObject> _content;
  Axis _axis;
  std::optional<int> _draggingFinger;
  float _pointerStart = 0;
  float _lastPosition = 0;
  float _velocity = 0;  ///< Units a second.
};

}  // namespace Engine
