#pragma once

#include "engine/scene/scene_object.h"
#include "ui/animators/base_ui_animator.h"

namespace QuillonUI::Core::Animations {

/// Glides an object to a point of the screen, slowing as it nears it. It runs on an animator, and
/// ends with it.
class BaseUIAnimation {
 public:
  explicit BaseUIAnimation(BaseUIAnimator& animator) : _animator(&animator) {}

  /// `time` sets the pace: the whole way takes about 2.4 times as long. `iterationHook` follows
  /// every step.
  void Start(Engine::SceneObject& transform, Engine::Vec2 destination, float time,
             Engine::Handler<> callback, Engine::Handler<> iterationHook = {});
  /// Leaves the object where it is, and does not call back.
  void Stop() { _routine.Stop(); }

  /// One step by hand. A negative `interpolation` measures the way back from the destination.
  static void Manual(Engine::Transform& transform, Engine::Vec2 startPosition,
                     Engine::Vec2 destination, float interpolation,
                     const Engine::Handler<>& iterationHook = {});

 private:
  Engine::Handle<BaseUIAnimator> _animator;
  Engine::Routine _routine;
};

}  // namespace QuillonUI::Core::Animations
