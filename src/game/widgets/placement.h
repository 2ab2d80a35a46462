#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"

namespace Veldra::UI {

/// Keeps its object over another, as that moves or the window is resized.
class Pin : public Engine::Component {
 public:
  /// Moves `object` there at once, too.
  static void To(Engine::SceneObject& object, Engine::SceneObject& target);

 private:
  void OnLateUpdate() override;

  Engine::Handle<Engine::SceneObject> _target;
};

/// Scales its object, which has a fixed size, to be as large as its parent has room for. What is
/// inside can then be laid out once, in units that never change.
class ScaleToFit : public Engine::Widget {
 public:
  void Arrange() override;
};

}  // namespace Veldra::UI
