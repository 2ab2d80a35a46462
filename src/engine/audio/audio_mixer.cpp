#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <utility>

// The header leaves the handler of a thread's errors outside its own `extern "C"`.
extern "C" {
#include <alsa/error.h>
}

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
/// In seconds.
constexpr double LONG_PAUSE = 3;

/// Pauses one channel, or all. The library marks a paused channel with its clock in milliseconds,
/// and a mark of 0 reads as playing, so a pause in that clock's first millisecond (or in the one
/// where it wraps) waits for the next.
void Pause(int channel) {
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(channel);
}

/// Takes a line of the sound library's own, which it would otherwise print to standard error.
void LogSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* format, va_list arguments) {
  std::array<char, 512> text{};
  std::vsnprintf(text.data(), text.size(), format, arguments);
  Log::Debug("Sound library: {}", text.data());
}

/// While it lives, what the sound library has to say on this thread goes to the debug log. A
/// machine without a sound card makes it complain at length while SDL looks for one, and the game
/// says in one line that it plays without sound.
class QuietSoundLibrary {
 public:
  QuietSoundLibrary() : _before(snd_lib_error_set_local(&LogSoundLibrary)) {}
  QuietSoundLibrary(const QuietSoundLibrary&) = delete;
  QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
  ~QuietSoundLibrary() { snd_lib_error_set_local(_before); }

 private:
  snd_local_error_handler_t _before;
};

bool OpenDevice() {
  const QuietSoundLibrary quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

AudioMixer::AudioMixer() {
  Open();
  Frame::OnPause().Add(this, &AudioMixer::SetPaused);
}

AudioMixer::~AudioMixer() { Close(); }

AudioMixer& AudioMixer::Instance() { return Global<AudioMixer>(); }

std::vector<std::string> AudioMixer::Playing() const {
  std::vector<std::string> clips;
  for (int channel = 0; channel < std::ssize(_channels); ++channel) {
    if (_open ? Mix_Playing(channel) != 0 : _channels[channel].looping)
      clips.push_back(_channels[channel].clip);
  }
  return clips;
}

void AudioMixer::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void AudioMixer::Play(const AudioSource& source) {
  const int channel = ChannelOf(source);
  Load(source.Clip());  // One that is missing leaves the channel as it is.
  _channels[channel] = {&source, source.Clip(), source.Loop()};
  StartChannel(channel);
  ClipStarted(source.Clip());
}

void AudioMixer::Stop(const AudioSource& source) {
  const int channel = ChannelOf(source);
  _channels[channel].looping = false;
  Mix_HaltChannel(channel);
}

void AudioMixer::StartChannel(int channel) {
  const auto& [source, clip, looping] = _channels[channel];
  ApplyVolume(*source);
  Mix_PlayChannel(channel, &Load(clip), looping ? LOOP_FOR_EVER : 0);
  if (Application::Current().Paused()) Pause(channel);
}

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
  Open();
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
  _routines.StopAll();
  Open();
  if (paused) {
    Pause(ALL_CHANNELS);
    _routines.Start(CloseLater());
  } else {
    Mix_Resume(ALL_CHANNELS);
  }
}

Task<> AudioMixer::CloseLater() {
  co_await RealSeconds(LONG_PAUSE);
  Close();
}

void AudioMixer::Close() {
  if (!std::exchange(_open, false)) return;
  _clips.clear();  // They are in this device's format.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::Open() {
  if (_open) return;
  if (!OpenDevice()) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) throw std::runtime_error(fmt::format("Cannot mix audio: {}.", SDL_GetError()));
  }
  _open = true;
  if (!_channels.empty()) Mix_AllocateChannels(static_cast<int>(_channels.size()));
  for (int channel = 0; channel < std::ssize(_channels); ++channel) {
    if (_channels[channel].looping && _channels[channel].source) StartChannel(channel);
  }
}

}  // namespace Engine
