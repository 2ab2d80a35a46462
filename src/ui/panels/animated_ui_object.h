#pragma once

#include "ui/panels/base_ui_object.h"

namespace Quillon {

/// A panel that can slide objects across the screen.
class AnimatedUIObject : public QuillonUI::Core::BaseUIObject {
 public:
  /// The time that a slide would take if it did not snap over its last fifth.
  float animationTimeSeconds = 0.3F;

  /// Leaves running slides alone: two slides of one object both move it.
  void AnimateTranslation(Engine::SceneObject& transform, Engine::Vec2 destination,
                          Engine::Handler<> callback = {});

 protected:
  Engine::Task<> ProcessAnimateTranslation(Engine::Handle<Engine::SceneObject> transform,
                                           Engine::Vec2 destination, Engine::Handler<> callback);
};

}  // namespace Quillon
