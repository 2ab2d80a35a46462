/*
 * Moves numbers over time and hands each value to its tween's handler. `Start` replaces a key's
 * old tween and steps the new one at once; `Advance` carries on from there in each animation
 * phase. A run is over when its key is null, but it stays in the list until the end of `Advance`.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {

Tweens::Tweens() { Frame::On(Phase::Animate).Add(this, &Tweens::Advance); }

Tweens& Tweens::Instance() { return Global<Tweens>(); }

void Tweens::Start(const Tracked& key, Tween tween) {
  Stop(key);
  const auto run = std::make_shared<Run>(Run{.key = &key, .tween = std::move(tween)});
  _runs.push_back(run);
  run->Step();
}

void Tweens::Stop(const Tracked& key) {
  for (const auto& run : _runs) {
    if (run->key.Get() == &key) run->key = nullptr;
  }
}

bool Tweens::Running(const Tracked& key) const {
  return std::ranges::any_of(_runs, [&](const auto& run) { return run->key.Get() == &key; });
}

void Tweens::Advance() {
  const float seconds = Time::Delta() * _timeScale;
  // A copy, since a handler may start a tween and so grow `_runs`. The key is checked at each turn
  // because an earlier handler may have stopped this run.
  for (const auto& run : std::vector(_runs)) {
    if (run->key) Guarded("Tween", [&] { run->Advance(seconds); });
  }
  std::erase_if(_runs, [](const auto& run) { return !run->key; });
}

void Tweens::Run::Step() const {
  // A tween of 0 seconds takes 1 here without a division, so its first step already gives `to`.
  const float progress = elapsed < tween.seconds ? elapsed / tween.seconds : 1;
  tween.onStep(std::lerp(tween.from, tween.to, tween.easing(progress)));
}

void Tweens::Run::Advance(float seconds) {
  elapsed = std::max(0.0F, elapsed + seconds);
  if (elapsed < tween.seconds) {
    Step();
    return;
  }
  // Over before its handlers run, so that it ends even if they throw, and they may start the next.
  const auto owner = std::exchange(key, nullptr);
  Step();
  if (owner) tween.onComplete();
}

}  // namespace Engine
