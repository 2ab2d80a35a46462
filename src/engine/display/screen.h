#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/math/geometry.h"

namespace Engine {

class Texture;

/// The surface that the game is drawn on: the window's, or one out of sight when there is no
/// window. Screens are laid out for `DESIGN_SIZE`, which is scaled to fit; a screen of other
/// proportions has more design units along one side.
class Screen {
 public:
  static constexpr Vec2Int DESIGN_SIZE{720, 1280};

  /// In pixels.
  static Vec2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// Width over height.
  static float Aspect();
  /// Pixels to a design unit.
  static float Scale();
  /// The whole screen in design units.
  static Vec2 DesignSize() { return Size().ToVec2() / Scale(); }
  /// Called by the window, or by a test that has none.
  static void Resize(Vec2Int size);

  static float Dpi();
  static void SetDpi(float dpi);

  /// The most frames a second that the real-time loop runs.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Draws the scenes as they stand now into a new texture of the screen's size.
  static std::shared_ptr<Texture> Capture();

  /// Raised when a new frame has been put in the window.
  static Event<>& Drawn();

 private:
  Vec2Int _size = DESIGN_SIZE;
  float _dpi = 96;
  int _targetFrameRate = 60;
  Event<> _drawn;
};

}  // namespace Engine
