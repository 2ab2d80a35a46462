/*
 * Builds ready-made settings by naming only the fields that differ from the struct's defaults. The
 * names must keep the struct's declaration order, or the initialisers do not compile.
 */
#include "engine/particles/particle_settings.h"

#include <utility>

namespace Engine {

ParticleSettings ParticleSettings::Confetti(std::vector<Color> colors) {
  return {.burst = 45,
          .rate = 60,
          .duration = 1.5F,
          .fromWholeRect = true,
          .lifetime = {2.4F, 3.6F},
          .speed = {100, 900},
          .direction = {240, 300},
          .gravity = 420,
          .drag = 1.5F,
          .spin = {-240, 240},
          .flutter = {0.6F, 2},
          .width = {20, 28},
          .aspect = 0.55F,
          .roundness = 0.45F,
          .colors = std::move(colors),
          .alpha = {{0.8F, 1}, {1, 0}}};
}

// `duration` stays at 0 here, so `loop` alone keeps the rate going.
ParticleSettings ParticleSettings::Trail(std::vector<Color> colors) {
  return {.rate = 240,
          .loop = true,
          .trail = true,
          .lifetime = {0.2F, 0.45F},
          .speed = {10, 110},
          .width = {14, 34},
          .colors = std::move(colors),
          .scale = {{0, 1}, {1, 0, ScaleFunction::QuadraticEaseOut}}};
}

// A radius of 100 gives speeds from 420 to 700, which at a drag of 7 carry the dots 60 to 100
// units. The rate stays at 0, so nothing follows the first burst.
ParticleSettings ParticleSettings::Burst(std::vector<Color> colors, float radius) {
  constexpr float DRAG = 7;  // A particle comes to rest `speed / drag` from where it started.
  return {.burst = 16,
          .lifetime = {0.4F, 0.65F},
          .speed = {radius * DRAG * 0.6F, radius * DRAG},
          .drag = DRAG,
          .width = {radius * 0.12F, radius * 0.22F},
          .colors = std::move(colors),
          .scale = {{0.3F, 1}, {1, 0.2F}}};
}

}  // namespace Engine
