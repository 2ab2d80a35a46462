#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tasks/routines.h"

struct Mix_Chunk;

namespace Engine {

class AudioSource;

/// The sound card, with the clips that have been loaded for it. A clip is the file
/// `sounds/<name>.wav` of the assets. Nothing sounds while the application is paused; without a
/// sound card everything plays as usual, unheard. An open device costs time even in silence, so a
/// long pause closes it; loops then begin again on resuming.
class AudioMixer : public Tracked {
 public:
  AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();
  static AudioMixer& Instance();

  /// Raised with the name of each clip as it starts.
  Event<const std::string&> ClipStarted;

  /// The names of the clips that have started and have not ended or been stopped.
  std::vector<std::string> Playing() const;

 private:
  friend class AudioSource;

  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  struct Channel {
    Handle<const AudioSource> source;
    std::string clip;
    bool looping = false;
  };

  void Play(const AudioSource& source);
  void Stop(const AudioSource& source);
  void ApplyVolume(const AudioSource& source);
  bool IsPlaying(const AudioSource& source);

  void StartChannel(int channel);
  Mix_Chunk& Load(const std::string& clip);
  /// The source's own channel; it is given one if it has none.
  int ChannelOf(const AudioSource& source);
  void SetPaused(bool paused);
  Task<> CloseLater();
  void Close();
  /// Does nothing if the device is open.
  void Open();

  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> _clips;
  std::vector<Channel> _channels;
  bool _open = false;
  Routines _routines{"AudioMixer"};
};

}  // namespace Engine
