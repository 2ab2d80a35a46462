#pragma once

#include <map>

#include "engine/input/touch.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/pointer_events.h"

namespace Engine {

/// Turns each frame's touches into presses, clicks and drags on the objects under them. It runs
/// before any component's update.
class PointerRouter {
 public:
  /// How far a finger moves, in design units, before its press becomes a drag.
  static constexpr float DRAG_THRESHOLD = 12;

  /// Whether there is a touchable object under a finger or, for a negative id, under the pointer.
  static bool IsOverWidget(int fingerId = -1);

  void Route();

 private:
  struct Press {
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
    bool pressed = false;
    bool dragging = false;
  };

  static Press Begin(const PointerEvent& event);
  static void Move(Press& press, const PointerEvent& event);
  static void End(Press& press, const PointerEvent& event, bool cancelled);
  static void SetPressed(Press& press, bool pressed);
  static void RouteWheel();

  std::map<int, Press> _presses;
};

}  // namespace Engine
