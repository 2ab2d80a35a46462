#pragma once

#include <memory>
#include <vector>

#include "engine/core/handler.h"
#include "engine/tween/scale_function.h"

namespace Engine {

/// A number that runs from one value to another.
struct Tween {
  float from = 0;
  float to = 1;
  float seconds = 0;
  Easing easing = GetScaleFunction(ScaleFunction::Linear);
  /// Gets the first value as the tween starts, and then one in every frame.
  Handler<float> onStep;
  /// Runs after the last step; not for a tween that was stopped or replaced.
  Handler<> onComplete;
};

/// The running tweens, which advance after the components' updates. Each has an object for its key:
/// a key has one tween at a time, and takes it along when it is destroyed.
class Tweens : public Tracked {
 public:
  Tweens();
  static Tweens& Instance();

  void Start(const Tracked& key, Tween tween);
  /// Leaves the value where it stands.
  void Stop(const Tracked& key);
  bool Running(const Tracked& key) const;

  /// Multiplies the frame time for every tween.
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float timeScale) { _timeScale = timeScale; }

 private:
  struct Run {
    Handle<const Tracked> key;  ///< Null once the tween is over.
    Tween tween;
    float elapsed = 0;

    void Step() const;
    void Advance(float seconds);
  };

  void Advance();

  std::vector<std::shared_ptr<Run>> _runs;
  float _timeScale = 1;
};

}  // namespace Engine
