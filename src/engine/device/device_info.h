#pragma once

#include <optional>
#include <string>

namespace Engine {

/// What the machine says of itself. What it does not say reads "unknown", or 0.
struct DeviceInfo {
  std::string model;
  std::string name;
  /// Such as "Linux 6.1.0 Debian GNU/Linux 12 (bookworm)".
  std::string operatingSystem;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  int processorFrequency = 0;  ///< In MHz.
  int systemMemorySize = 0;    ///< In MB.

  static const DeviceInfo& Current();
};

/// From 0 to 1; absent without a battery.
std::optional<float> BatteryLevel();

/// Tells this installation from others. It is drawn at random on first use and kept with the
/// preferences, so it says nothing about the machine.
std::string DeviceUniqueIdentifier();

}  // namespace Engine
