/*
 * Forwards playback to the mixer, which is first looked up in `Play`; until then a volume is
 * merely stored, and `Stop` does nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  if (_mixer) _mixer->ApplyVolume(*this);
}

void AudioSource::Play() {
  if (!ActiveAndEnabled()) return;
  _mixer = &AudioMixer::Instance();
  _mixer->Play(*this);
}

void AudioSource::Stop() {
  if (_mixer) _mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const { return _mixer && _mixer->IsPlaying(*this); }

}  // namespace Engine
