#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Engine {

enum class Impact { Medium, Heavy };

/// Short jolts, on the first device that can rumble. Without one they go unfelt.
class Haptics {
 public:
  Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;
  ~Haptics();
  static Haptics& Instance();

  /// Raised for every impact, felt or not.
  Event<Impact> Played;

  bool Supported() const { return _device != nullptr; }
  void Play(Impact impact);

 private:
  class Device;

  std::unique_ptr<Device> _device;
};

}  // namespace Engine
