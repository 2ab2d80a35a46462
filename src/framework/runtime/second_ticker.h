#pragma once

namespace Game::Core {

/// Turns frame times into one beat a second. After a long frame it catches up by a beat a frame.
/// It keeps only what is left over, so it is as exact after months as at launch.
class SecondTicker {
 public:
  /// Whether a beat falls in this frame.
  bool Advance(float deltaTime) {
    _sinceBeat += deltaTime;
    if (_sinceBeat <= 1) return false;
    _sinceBeat -= 1;
    return true;
  }

 private:
  double _sinceBeat = 0;
};

}  // namespace Game::Core
