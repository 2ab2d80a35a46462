#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int STEREO = 2;
/// About 23 ms: a tap still sounds at once, and a busy machine does not crackle.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ALL_CHANNELS = -1;
constexpr int LOOP_FOR_EVER = -1;

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

AudioMixer::AudioMixer() {
  if (!OpenDevice()) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) throw std::runtime_error(fmt::format("Cannot mix audio: {}.", SDL_GetError()));
  }
  Frame::OnPause().Add(this, &AudioMixer::SetPaused);
}

AudioMixer::~AudioMixer() {
  _clips.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioMixer& AudioMixer::Instance() { return Global<AudioMixer>(); }

std::vector<std::string> AudioMixer::Playing() const {
  std::vector<std::string> clips;
  for (int channel = 0; channel < std::ssize(_channels); ++channel) {
    if (Mix_Playing(channel) != 0) clips.push_back(_channels[channel].clip);
  }
  return clips;
}

void AudioMixer::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void AudioMixer::Play(const AudioSource& source) {
  Mix_Chunk& chunk = Load(source.Clip());
  const int channel = ChannelOf(source);
  _channels[channel].clip = source.Clip();
  ApplyVolume(source);
  Mix_PlayChannel(channel, &chunk, source.Loop() ? LOOP_FOR_EVER : 0);
  if (Application::Current().Paused()) Mix_Pause(channel);
  ClipStarted(source.Clip());
}

void AudioMixer::Stop(const AudioSource& source) { Mix_HaltChannel(ChannelOf(source)); }

void AudioMixer::ApplyVolume(const AudioSource& source) {
  Mix_Volume(ChannelOf(source), static_cast<int>(std::lround(source.Volume() * MIX_MAX_VOLUME)));
}

bool AudioMixer::IsPlaying(const AudioSource& source) {
  return Mix_Playing(ChannelOf(source)) != 0;
}

Mix_Chunk& AudioMixer::Load(const std::string& clip) {
  auto& chunk = _clips[clip];
  if (!chunk) {
    const auto file = AppInfo::Current().assetsPath / "sounds" / (clip + ".wav");
    chunk.reset(Mix_LoadWAV(file.c_str()));
  }
  if (!chunk) {
    throw std::runtime_error(
        fmt::format("Cannot load the sound \"{}\": {}.", clip, Mix_GetError()));
  }
  return *chunk;
}

int AudioMixer::ChannelOf(const AudioSource& source) {
  auto channel = std::ranges::find(_channels, Handle(&source), &Channel::source);
  if (channel == _channels.end()) {
    channel = std::ranges::find_if(_channels, [](const Channel& other) { return !other.source; });
  }
  if (channel == _channels.end()) {
    channel = _channels.emplace(channel);
    Mix_AllocateChannels(static_cast<int>(_channels.size()));
  }
  channel->source = &source;
  return static_cast<int>(channel - _channels.begin());
}

void AudioMixer::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(ALL_CHANNELS);
  } else {
    Mix_Resume(ALL_CHANNELS);
  }
}

}  // namespace Engine
