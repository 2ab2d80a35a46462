#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::ScopedEnvironment;

constexpr std::int16_t LEVEL = 8000;

/// A WAV file, 16-bit stereo at 44.1 kHz, that holds one level for a few milliseconds.
std::string SteadyClip() {
  std::string file;
  const auto put = [&](auto... fields) {
    (file.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
  };
  constexpr std::uint32_t BYTES = 1000;
  file += "RIFF";
  put(BYTES + 36);
  file += "WAVEfmt ";
  put(16U, std::uint16_t{1}, std::uint16_t{2}, 44'100U, 176'400U, std::uint16_t{4},
      std::uint16_t{16});
  file += "data";
  put(BYTES);
  for (std::uint32_t i = 0; i < BYTES / sizeof LEVEL; ++i) put(LEVEL);
  return file;
}

/// Plays to a driver that writes what would be heard to a file.
class AudioTest : public testing::Test {
 protected:
  AudioTest() { WriteFile(_assets / "sounds/hum.wav", SteadyClip()); }

  static AudioSource& NewSource(bool loop) {
    auto& source = Scenes::Instance().Active().Add<AudioSource>();
    source.SetClip("hum");
    source.SetLoop(loop);
    return source;
  }

  /// Waits until the output holds this level for longer than one playing of the clip. The driver
  /// writes in real time, so the test's clock stands still meanwhile: a long pause must not end
  /// before the device has played its silence.
  bool Hear(int level) {
    return _app.AwaitReal([&] {
      const auto output = ReadFile(_assets / "output.raw");
      std::vector<std::int16_t> latest(2000);
      const auto bytes = latest.size() * sizeof LEVEL;
      if (output.size() < bytes) return false;
      std::memcpy(latest.data(), &output[output.size() - bytes], bytes);
      return std::ranges::count(latest, level) == std::ssize(latest);
    });
  }

  Testing::TempFolder _assets;
  ScopedEnvironment _driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnvironment _output{"SDL_DISKAUDIOFILE", _assets / "output.raw"};
  Testing::TestApp _app{_assets.Path()};
};

TEST_F(AudioTest, MixesLoopsAtTheirVolumesUntilTheyStop) {
  auto& loud = NewSource(true);
  auto& quiet = NewSource(true);
  quiet.SetVolume(0.25F);
  loud.Play();
  quiet.Play();
  EXPECT_TRUE(Hear(LEVEL + LEVEL / 4));

  loud.Destroy();
  quiet.SetVolume(0.5F);
  EXPECT_TRUE(Hear(LEVEL / 2));
  EXPECT_THAT(AudioMixer::Instance().Playing(), ElementsAre("hum"));

  quiet.Stop();
  EXPECT_TRUE(Hear(0));
}

TEST_F(AudioTest, IsSilentDuringAPauseEvenIfStartedThen) {
  NewSource(true).Play();
  ASSERT_TRUE(Hear(LEVEL));

  _app.App().SetPaused(true);
  NewSource(true).Play();
  EXPECT_TRUE(Hear(0));

  _app.App().SetPaused(false);
  EXPECT_TRUE(Hear(2 * LEVEL));
}

TEST_F(AudioTest, ALongPauseLetsGoOfTheDeviceAndOnlyLoopsComeBack) {
  NewSource(true).Play();
  auto& stopped = NewSource(true);
  stopped.Play();
  stopped.Stop();

  _app.App().SetPaused(true);
  _app.Run(4);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0);

  _app.App().SetPaused(false);
  EXPECT_THAT(AudioMixer::Instance().Playing(), ElementsAre("hum"));
  EXPECT_TRUE(Hear(LEVEL));
}

TEST_F(AudioTest, PlaysAClipToItsEndWithoutASoundCard) {
  const ScopedEnvironment noCard("SDL_AUDIODRIVER", "none");
  std::vector<std::string> started;
  AudioMixer::Instance().ClipStarted.Add([&](const std::string& clip) { started.push_back(clip); });
  auto& source = NewSource(false);

  source.Play();

  EXPECT_THAT(started, ElementsAre("hum"));
  EXPECT_TRUE(_app.RunUntil([&] { return !source.IsPlaying(); }));
}

TEST_F(AudioTest, NamesAClipThatIsMissing) {
  auto& source = NewSource(false);
  source.SetClip("absent");

  EXPECT_THAT([&] { source.Play(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"absent\"")));
}

}  // namespace
}  // namespace Engine
