/*
 * Opens a rumbling device when the haptics are first asked for and keeps it until the globals are
 * released. An impact picks one of two fixed rumbles, is played if a device was found, and is then
 * announced through the event.
 */
#include "engine/device/haptics.h"

#include <SDL.h>

#include "engine/core/global.h"

namespace Engine {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

constexpr Rumble MEDIUM{.strength = 0.5F, .milliseconds = 40};
constexpr Rumble HEAVY{.strength = 1, .milliseconds = 80};

}  // namespace

/// The system's haptics, with the first device among them that can rumble, if there is one.
class Haptics::Device {
 public:
  Device() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    // Stops at the first device that stays open. One that opens but cannot rumble is closed again,
    // and the search goes on.
    for (int index = 0; _started && !_haptic && index < SDL_NumHaptics(); ++index) {
      _haptic.reset(SDL_HapticOpen(index));
      if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) _haptic.reset();
    }
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // The device must be closed before its subsystem shuts down; left to the member's own
    // destructor, it would be closed after.
    _haptic.reset();
    if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool Found() const { return _haptic != nullptr; }
  void Play(Rumble rumble) {
    SDL_HapticRumblePlay(_haptic.get(), rumble.strength, rumble.milliseconds);
  }

 private:
  bool _started;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _haptic{nullptr, SDL_HapticClose};
};

// Dropping an empty `Device` also shuts the subsystem down, and leaves the null pointer that
// `Supported` and `Play` test.
Haptics::Haptics() : _device(std::make_unique<Device>()) {
  if (!_device->Found()) _device.reset();
}

// Defined here because destroying `_device` needs the complete `Device`, which the header only
// declares.
Haptics::~Haptics() = default;

Haptics& Haptics::Instance() { return Global<Haptics>(); }

void Haptics::Play(Impact impact) {
  if (_device) _device->Play(impact == Impact::Heavy ? HEAVY : MEDIUM);
  Played(impact);
}

}  // namespace Engine
