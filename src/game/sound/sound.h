#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handler.h"

namespace Veldra::Core {

/// Each kind is switched by the settings option of the same name.
enum class SoundType { Sound, Music };

/// How a sound chooses its clip when none is asked for.
enum class PlaySequenceType { Random, Cyclic };

/// What a scene says of one named sound.
struct SoundSettings {
  std::string name;
  std::vector<std::string> audioClips;
  SoundType type = SoundType::Sound;
  PlaySequenceType playSequenceType = PlaySequenceType::Cyclic;
  bool loop = false;
};

/// One named sound, with an audio source of its own. Its volume stays where the last fade left it.
/// A new fade replaces a running one, whose callback then runs at once, so none is ever lost.
class Sound : public SoundSettings {
 public:
  /// As a clip index: the sound's own choice.
  static constexpr int NEXT_CLIP = -1;
  /// Fades take one over this, in seconds.
  static constexpr float FADE_SPEED = 3;

  explicit Sound(SoundSettings settings) : SoundSettings(std::move(settings)) {}

  void Init(Engine::AudioSource& audioSource) { _audioSource = &audioSource; }
  void Reset() { _current = NEXT_CLIP; }

  /// Does nothing while its kind is switched off. A missing clip is logged.
  Sound& Play(int index);
  void PlayFade(int index, Engine::Handler<> callback = {});
  Sound& Stop();
  void StopFade(Engine::Handler<> callback);

  /// Throws `std::out_of_range` for a clip that it does not have.
  const std::string& GetClip(int index);
  bool EnabledInSettings() const;
  const Engine::AudioSource& Source() const { return *_audioSource; }

 private:
  void StartFade(float volume, Engine::Handler<> callback);
  Engine::Task<> Fade(float volume);

  Engine::Handle<Engine::AudioSource> _audioSource;
  int _current = NEXT_CLIP;
  Engine::Routine _fade;
  Engine::Handler<> _onFaded;
};

}  // namespace Veldra::Core
