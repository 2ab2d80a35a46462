#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/graphics/color.h"
#include "engine/math/geometry.h"

namespace Engine {

class Sprite;

/// The range from which each particle draws a value of its own.
struct Spread {
  float min = 0;
  float max = min;
};

/// What a particle effect looks like, in design units, seconds and degrees anticlockwise.
struct ParticleSettings {
  /// How many particles appear at once as the effect starts.
  int burst = 0;
  /// How many more appear each second, for `duration` seconds or, in a loop, until it is stopped.
  float rate = 0;
  float duration = 0;
  bool loop = false;
  /// Whether they appear all over the object's rectangle, and not just at its pivot.
  bool fromWholeRect = false;
  /// Whether they stay behind when the object moves.
  bool trail = false;

  Spread lifetime{1};
  Spread speed;
  Spread direction{0, 360};
  /// How fast they gather speed downwards.
  float gravity = 0;
  /// How quickly the air slows them: they fall at `gravity / drag` in the end.
  float drag = 0;
  /// Degrees a second. Those that spin start at any angle.
  Spread spin;
  /// How many times a second they flip over, as scraps of paper do.
  Spread flutter;

  Spread width{16};
  /// Height over width.
  float aspect = 1;
  /// From 0 for sharp corners to 1 for a disc.
  float roundness = 1;
  /// Each particle takes one of these, which tints the sprite if there is one.
  std::vector<Color> colors{WHITE};
  std::shared_ptr<Sprite> sprite;
  // These two run from 0 to 1 over a particle's lifetime.
  AnimationCurve scale = 1;
  AnimationCurve alpha{{0.6F, 1}, {1, 0}};

  float simulationSpeed = 1;
  bool destroyWhenFinished = false;

  /// Paper that rains from the object's rectangle; dock that above the top of the screen.
  static ParticleSettings Confetti(std::vector<Color> colors);
  /// A comet's tail behind a moving object, until it is stopped.
  static ParticleSettings Trail(std::vector<Color> colors);
  /// Dots that fly out from the pivot, about as far as `radius`.
  static ParticleSettings Burst(std::vector<Color> colors, float radius);
};

}  // namespace Engine
