#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/graphics/color.h"
#include "engine/scene/scene_object.h"

/// The usual things for a clip to animate. A track stops when its target is destroyed.
namespace Engine::Tracks {

AnimationTrack Scale(SceneObject& object, AnimationCurve scale);
AnimationTrack Rotation(SceneObject& object, AnimationCurve degrees);
/// Moves the object from where it is anchored now, in design units.
AnimationTrack Move(SceneObject& object, Axis axis, AnimationCurve offset);
/// Fades the object and all below it, giving it a `Group` if it has none.
AnimationTrack Alpha(SceneObject& object, AnimationCurve alpha);

/// Colours an image or a text: `from` where the curve is 0, `to` where it is 1.
template <class Colored>
AnimationTrack Tint(Colored& widget, Color from, Color to, AnimationCurve blend) {
  return {{&widget, [&widget, from, to](float t) { widget.SetColor(Lerp(from, to, t)); }},
          std::move(blend)};
}

}  // namespace Engine::Tracks
