/*
 * Builds tracks by pairing a curve with a handler tied to the target, which receives the curve's
 * value whenever a clip is posed.
 */
#include "engine/animation/tracks.h"

#include <utility>

#include "engine/widgets/canvas.h"

namespace Engine::Tracks {

AnimationTrack Scale(SceneObject& object, AnimationCurve scale) {
  return {{&object, [&object](float value) { object.SetLocalScale(value); }}, std::move(scale)};
}

AnimationTrack Rotation(SceneObject& object, AnimationCurve degrees) {
  return {{&object, &SceneObject::SetRotation}, std::move(degrees)};
}

AnimationTrack Move(SceneObject& object, Axis axis, AnimationCurve offset) {
  // `home` is read once, when the track is made, so offsets do not pile up: from 100, a value of 5
  // gives 105 on every call.
  const auto move = [&object, axis, home = object.AnchoredPosition()[axis]](float value) {
    // Reading the position afresh leaves the other axis alone, so a horizontal and a vertical
    // track can run together.
    Vec2 position = object.AnchoredPosition();
    position[axis] = home + value;
    object.SetAnchoredPosition(position);
  };
  return {{&object, move}, std::move(offset)};
}

AnimationTrack Alpha(SceneObject& object, AnimationCurve alpha) {
  auto* group = object.Get<Group>();
  // A missing `Group` is added while the track is being built, before any clip plays.
  return {{group ? group : &object.Add<Group>(), &Group::SetAlpha}, std::move(alpha)};
}

}  // namespace Engine::Tracks
