#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/random/random.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// A swarm of short-lived shapes, drawn at its object's place in the tree. It does nothing until it
/// is played, and is wiped when it is disabled.
///
///     auto& confetti = sky.Add<ParticleEffect>(ParticleSettings::Confetti({MINT, SUN, CORAL}));
class ParticleEffect : public Widget {
 public:
  explicit ParticleEffect(ParticleSettings settings) : _settings(std::move(settings)) {}

  /// Starts over; particles that are still in the air stay.
  void Play();
  /// Makes no more particles, and lets the others live out their time.
  void Stop() { _emitting = false; }
  /// From `Play` until the last particle has gone.
  bool Playing() const { return _playing; }
  std::size_t ParticleCount() const { return _particles.size(); }

  /// For how long it makes particles, at a simulation speed of 1.
  float Duration() const { return _settings.duration; }

  void Draw(Painter& painter) override;

 protected:
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  struct Particle {
    Vec2 position;  ///< About the object's pivot.
    Vec2 velocity;
    Color color;
    float width = 0;
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    float lifetime = 0;
    float age = 0;
  };

  void Advance(float seconds, Vec2 drift);
  void Emit(float seconds, Vec2 drift);
  void Spawn(Vec2 position, float direction);
  float Pick(Spread spread);
  void Finish();

  ParticleSettings _settings;
  RandomGenerator _random;  ///< Its own, so that effects leave the game's draws alone.
  std::vector<Particle> _particles;
  std::shared_ptr<const Bitmap> _picture;  ///< Keeps a drawing's rendering from being made anew.
  std::optional<Vec2> _lastWorldPosition;
  float _elapsed = 0;
  float _owed = 0;  ///< The part of a particle that the rate has earned so far.
  bool _burstDue = false;
  bool _emitting = false;
  bool _playing = false;
};

}  // namespace Engine
