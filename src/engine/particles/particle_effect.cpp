/*
 * Simulates and draws a burst or stream of particles in the coordinates of its object. `Play` arms
 * it; each late update then moves the living particles, emits new ones and finishes once emission
 * has ended and the last particle is gone. `Draw` derives size, colour and facing from each
 * particle's age and changes no particle.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr Spread ANY_ANGLE{0, 360};
/// The share of its height that a fluttering particle keeps when seen edge on.
constexpr float EDGE_ON = 0.25F;

}  // namespace

// Particles left from a run still under way are kept and live on beside the new ones.
void ParticleEffect::Play() {
  _elapsed = 0;
  _owed = 0;
  _burstDue = true;
  _emitting = true;
  _playing = true;
}

void ParticleEffect::OnLateUpdate() {
  if (!_playing) return;
  // The position is stored on every playing frame, even without a trail. On the first frame after
  // `Finish` there is no earlier one, so the drift is zero.
  const auto last = std::exchange(_lastWorldPosition, Object().WorldPosition());
  // Seen from a moving object, what it leaves behind drifts the other way.
  const Vec2 drift = _settings.trail && last ? Object().ToLocal(*last) : Vec2{};
  const float seconds = Time::Delta() * _settings.simulationSpeed;

  // Old particles move before new ones are made, because `Emit` already places the new ones along
  // the drift and they must not get it twice.
  Advance(seconds, drift);
  if (_emitting) Emit(seconds, drift);
  if (!_emitting && _particles.empty()) Finish();
}

void ParticleEffect::OnDisabled() {
  // The check matters: finishing an idle effect could destroy its object.
  if (_playing) Finish();
}

void ParticleEffect::Advance(float seconds, Vec2 drift) {
  // Exponential slowing does not depend on the frame rate: with a drag of 1, two steps of half a
  // second leave the same 37% of the speed as one step of a second.
  const float slowing = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.position += drift + particle.velocity * seconds;
    particle.velocity = particle.velocity * slowing - Vec2{0, _settings.gravity * seconds};
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::Emit(float seconds, Vec2 drift) {
  if (std::exchange(_burstDue, false)) _owed += static_cast<float>(_settings.burst);
  // Without a loop, time past the end does not count. With a duration of 1 s, 0.9 s elapsed and a
  // frame of 0.25 s, a rate of 20 adds 2 particles and not 5. This needs `_elapsed` as it was
  // before the frame.
  _owed += _settings.rate * (_settings.loop ? seconds : std::min(seconds, Duration() - _elapsed));
  _elapsed += seconds;
  _emitting = _settings.loop || _elapsed < Duration();

  // They are spaced along the way that the object has come, and over the range of directions, so
  // that neither a fast trail nor a burst has gaps.
  const int count = static_cast<int>(_owed);
  // The fraction is carried over: at a rate of 10, a frame of 0.25 s owes 2.5, so 2 appear now and
  // 0.5 counts towards the next frame.
  _owed -= static_cast<float>(count);
  for (int behind = count - 1; behind >= 0; --behind) {
    const float step = 1 / static_cast<float>(count);
    // With a count of 4 the shares are 0.75, 0.5, 0.25 and 0, from farthest behind to where the
    // object is now. The directions use the same quarters, each with a random place inside its
    // own.
    const float share = static_cast<float>(behind) * step;
    const float turn = share + step * _random.Fraction();
    Spawn(drift * share, Lerp(_settings.direction.min, _settings.direction.max, turn));
  }
}

void ParticleEffect::Spawn(Vec2 position, float direction) {
  if (_settings.fromWholeRect) {
    position += Object().LocalRect().PointAt({_random.Fraction(), _random.Fraction()});
  }
  const int color = _random.Range(0, static_cast<int>(_settings.colors.size()));
  // Picked first because the starting angle depends on it: a particle that does not spin starts
  // upright.
  const float spin = Pick(_settings.spin);
  _particles.push_back({.position = position,
                        .velocity = Direction(ToRadians(direction)) * Pick(_settings.speed),
                        .color = _settings.colors.at(static_cast<std::size_t>(color)),
                        .width = Pick(_settings.width),
                        .rotation = spin == 0 ? 0 : Pick(ANY_ANGLE),
                        .spin = spin,
                        .flutter = Pick(_settings.flutter),
                        .lifetime = Pick(_settings.lifetime)});
}

float ParticleEffect::Pick(Spread spread) {
  return Lerp(spread.min, spread.max, _random.Fraction());
}

void ParticleEffect::Finish() {
  _particles.clear();
  _lastWorldPosition.reset();
  _emitting = false;
  // Cleared before `Destroy`, so that if this leads to `OnDisabled`, the effect does not finish
  // twice.
  _playing = false;
  if (_settings.destroyWhenFinished) Object().Destroy();
}

void ParticleEffect::Draw(Painter& painter) {
  if (_settings.sprite && !_particles.empty()) {
    // One picture serves all particles, so it is chosen for the greatest width in the settings, in
    // screen units and rounded up.
    const float widest = _settings.width.max * painter.ToScreen().Scale().x;
    _picture = _settings.sprite->PictureFor(static_cast<int>(std::ceil(widest)));
  }
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // Goes from 1 (face on) to 0 (edge on) and back: with a flutter of 1 it is 0 at half a second
    // and 1 again at a full one. A flutter of 0 stays face on.
    const float facing = std::abs(std::cos(PI * particle.flutter * particle.age));
    const Vec2 size = Vec2{1, _settings.aspect * Lerp(EDGE_ON, 1.0F, facing)} * particle.width *
                      _settings.scale(life);
    const Affine place = Affine::Of(particle.position, particle.rotation, {1, 1});
    // Pictures keep square corners. Otherwise a 10 by 6 particle with a roundness of 1 gets a
    // radius of 3, half its shorter side.
    const float radius = _picture ? 0 : std::min(size.x, size.y) / 2 * _settings.roundness;
    painter.Draw({.outline = {painter.ToScreen() * place, Rect::Around({}, size), radius},
                  .colors = Solid(particle.color * WHITE.WithAlpha(_settings.alpha(life))),
                  .picture = _picture});
  }
}

}  // namespace Engine
