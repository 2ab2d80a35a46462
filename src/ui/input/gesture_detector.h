#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace QuillonUI::Core {

/// Reports the presses that begin on its own object, and the horizontal swipes that follow.
class GestureDetector : public Engine::Component {
 public:
  // Both with the finger's position on the screen.
  Engine::Event<Engine::Vec2> OnTapDown;
  Engine::Event<Engine::Vec2> OnTapUp;
  /// With the frame's movement to the right, in screen heights.
  Engine::Event<float> OnHorizontalSwipe;

  /// Whether something was hit, and nothing but this object or those below it.
  bool IsPointerOver(std::span<Engine::SceneObject* const> hits) const;

 protected:
  void OnUpdate() override;

 private:
  bool _tapped = false;
};

}  // namespace QuillonUI::Core
