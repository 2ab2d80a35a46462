#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, so that code says only what has happened and the scene says what that
/// looks like. A trigger, or a boolean that changes, cuts the current clip short and starts its
/// own.
///
///     mark.Add<AnimationController>()
///         .AddTrigger("Found", {{Tracks::Scale(mark, {{0, 0}, {0.2F, 1.2F}, {0.3F, 1}})}})
///         .AddBool("Alert", {.tracks = {Tracks::Rotation(mark, {{0, 0}, {1, 360}})}, .loop =
///         true},
///                  {{Tracks::Rotation(mark, 0)}});
///
/// While the controller is inactive or disabled, a clip skips to its end, so nobody is left waiting
/// for one. A loop just waits.
class AnimationController : public Component {
 public:
  /// Plays whenever the controller is enabled with nothing else to play.
  AnimationController& SetDefault(AnimationClip clip);
  AnimationController& AddTrigger(std::string name, AnimationClip clip);
  /// The boolean starts out false, and the scene should look so.
  AnimationController& AddBool(std::string name, AnimationClip whenTrue, AnimationClip whenFalse);

  // These three throw `std::invalid_argument` for a name that was not added.
  void SetTrigger(std::string_view name);
  /// Before the controller's first frame this is the state to start in, so the clip is skipped.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  bool Playing() const { return _clip != nullptr; }

 protected:
  void OnEnabled() override;
  void OnFirstFrame() override { _seen = true; }
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  struct Bool {
    AnimationClip whenTrue;
    AnimationClip whenFalse;
    bool value = false;
  };

  void Play(const AnimationClip& clip);
  void SkipToEnd();

  AnimationClip _default;
  std::map<std::string, AnimationClip, std::less<>> _triggers;
  std::map<std::string, Bool, std::less<>> _bools;
  const AnimationClip* _clip = nullptr;
  float _time = 0;
  bool _seen = false;
};

}  // namespace Engine
