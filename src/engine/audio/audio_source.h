#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace Engine {

class AudioMixer;

/// Plays one clip at a time. It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  // The clip, by name, and whether it repeats take effect with the next `Play`.
  const std::string& Clip() const { return _clip; }
  void SetClip(std::string clip) { _clip = std::move(clip); }
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  /// From 0 to 1. It takes effect at once, and stays from one clip to the next.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// Starts the clip from its beginning, unless the source is disabled. A clip that cannot be
  /// loaded is an exception.
  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnDisabled() override { Stop(); }

 private:
  Handle<AudioMixer> _mixer;  ///< Null until the first `Play`.
  std::string _clip;
  bool _loop = false;
  float _volume = 1;
};

}  // namespace Engine
