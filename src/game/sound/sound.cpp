/*
 * Plays the clips of one named sound and fades its volume. `PlayFade` and `StopFade` both go
 * through `StartFade`, which keeps the callback in `_onFaded` until the `Fade` routine ends or
 * another fade takes over. `Init` has to supply the audio source before anything is played or
 * stopped.
 */
#include "game/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "game/current_game.h"

namespace Veldra::Core {

Sound& Sound::Play(int index) {
  if (!EnabledInSettings()) return *this;
  // `GetClip` throws before the source is touched, so a missing clip leaves it as it was.
  Engine::Guarded(name, [&] {
    _audioSource->SetClip(GetClip(index));
    _audioSource->SetLoop(loop);
    _audioSource->Play();
  });
  return *this;
}

void Sound::PlayFade(int index, Engine::Handler<> callback) {
  if (!EnabledInSettings()) return;
  _audioSource->SetVolume(0);
  Play(index);
  StartFade(1, std::move(callback));
}

Sound& Sound::Stop() {
  _audioSource->Stop();
  return *this;
}

void Sound::StopFade(Engine::Handler<> callback) { StartFade(0, std::move(callback)); }

const std::string& Sound::GetClip(int index) {
  const int count = static_cast<int>(audioClips.size());
  // The count is an int so that -1 compares as less than it. An empty list is refused even for -1,
  // or the remainder below would divide by zero.
  if (index >= count || count == 0) {
    throw std::out_of_range(fmt::format("There is no clip {}.", index));
  }
  if (index < 0) {
    // Cyclic play starts from -1, so three clips give 0, 1, 2 and then 0 again.
    _current = playSequenceType == PlaySequenceType::Random ? Engine::SharedRandom().Range(0, count)
                                                            : (_current + 1) % count;
    index = _current;
  }
  return audioClips[static_cast<std::size_t>(index)];
}

bool Sound::EnabledInSettings() const {
  return OptionIsOn(type == SoundType::Music ? "Music" : "Sound");
}

void Sound::StartFade(float volume, Engine::Handler<> callback) {
  _fade.Stop();
  const auto replaced = std::exchange(_onFaded, std::move(callback));
  // A fade that ends at once may already have been followed by another.
  const auto fade = _audioSource->StartRoutine(Fade(volume));
  if (fade.Running()) _fade = fade;
  // Runs last, when the new fade is fully set up, since this callback may start a fade itself.
  replaced();
}

Engine::Task<> Sound::Fade(float volume) {
  const float from = _audioSource->Volume();
  // A fade takes a third of a second whatever the distance. If the volume is already right, the
  // loop is skipped and the fade ends without waiting for a frame.
  for (float progress = 0; from != volume && progress < 1;) {
    progress = std::min(progress + Engine::Time::Delta() * FADE_SPEED, 1.0F);
    _audioSource->SetVolume(std::lerp(from, volume, progress));
    co_await Engine::NextFrame();
  }
  if (volume == 0) Stop();
  std::exchange(_onFaded, {})();
}

}  // namespace Veldra::Core
