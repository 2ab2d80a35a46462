#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/scene_object.h"
#include "framework/promise/deferred.h"

namespace Veldra::UI {

/// Flies its object across the screen on another layer, and then puts it back as it was.
class Flight : public Engine::Component {
 public:
  /// Places the object, given where it set off, in screen pixels, and the progress from 0 to 1.
  using Step = std::function<void(Engine::Vec2 start, float progress)>;

  /// The promise is resolved on arrival, just before the object goes back. A flight that is under
  /// way is called off, and its promise stays pending.
  static Core::IPromise<> Start(Engine::SceneObject& object, Engine::SceneObject& layer,
                                float seconds, Step step);

 private:
  void TakeOff(Engine::SceneObject& layer);
  void GoHome();

  Engine::Handle<Engine::SceneObject> _homeParent;  ///< Null while the object is at home.
  std::size_t _homeIndex = 0;
  Engine::Vec2 _homeAnchorMin;
  Engine::Vec2 _homeAnchorMax;
  Engine::Vec2 _homeOffsetMin;
  Engine::Vec2 _homeOffsetMax;
};

}  // namespace Veldra::UI
