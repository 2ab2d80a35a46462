#pragma once

#include "engine/scene/scene_object.h"
#include "ui/input/input_controller.h"

namespace Veldra::Core::Controllers::InputController {

/// Gives every scene its input controller, and keeps the swipe lock, with which one of several
/// nested scroll views claims a drag.
class InputManager {
 public:
  InputManager() = delete;

  /// The active scene's controller. It goes with the scene, so ask for it anew each time.
  static InputController& Controller();
  static void ResetInputController();
  static InputController& SetController(Engine::SceneObject& object);

  /// Whether someone other than `owner` holds the lock. It is released when its holder is gone.
  static bool IsSwipeBlocked(const Engine::Tracked& owner);
  // These two give false, and change nothing, when the swipe is blocked for `owner`.
  static bool LockSwipe(const Engine::Tracked& owner);
  static bool UnlockSwipe(const Engine::Tracked& owner);
};

}  // namespace Veldra::Core::Controllers::InputController
