/*
 * Measures the shipped sounds without playing them. Load reads a WAV file through SDL and splits
 * it into two channels; Peak and Decibels turn these into a loudness, and the tests hold effects,
 * loops and the series of finds to their limits.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/app_info.h"

namespace {

constexpr double RATE = 44100;

using Channel = std::vector<double>;

/// The left and right channels of a shipped sound, full scale being 1.
std::array<Channel, 2> Load(const std::string& name) {
  const auto path = Engine::DefaultAssetsPath() / "sounds" / (name + ".wav");
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  SDL_LoadWAV(path.c_str(), &format, &bytes, &size);
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, &SDL_FreeWAV);
  // `owned` must be tested first: if the load failed, the format was never filled in.
  if (!owned || format.format != AUDIO_S16 || format.channels != 2 || format.freq != RATE) {
    throw std::runtime_error(path.string() + " is not 16-bit stereo at 44.1 kHz");
  }
  std::array<Channel, 2> channels;
  std::size_t index = 0;
  // The size is in bytes, two to a sample, and left and right take turns. Dividing by 32768 maps
  // the lowest sample to exactly -1.
  for (const Sint16 sample : std::span(reinterpret_cast<const Sint16*>(bytes), size / 2)) {
    channels[index++ % 2].push_back(sample / 32768.0);
  }
  return channels;
}

// The farthest from silence on either side. There must be at least one sample.
double Peak(const Channel& samples) {
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

double Peak(const std::string& name) {
  const auto [left, right] = Load(name);
  return std::max(Peak(left), Peak(right));
}

// Full scale gives 0, half of it about -6, and silence minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

std::string Find(int number) { return "found_difference_" + std::to_string(number); }

std::vector<std::string> Effects() {
  std::vector<std::string> names = {"button_tap", "fail", "hint", "level_complete", "time_is_up"};
  for (int number = 1; number <= 8; ++number) names.push_back(Find(number));
  return names;
}

TEST(SoundsTest, EffectsAreShortAndSoftAndBeginAndEndInSilence) {
  for (const std::string& name : Effects()) {
    SCOPED_TRACE(name);
    // Between -16 and -6 decibels, which is a peak of about 0.16 to 0.5.
    EXPECT_NEAR(Decibels(Peak(name)), -11, 5);
    for (const Channel& samples : Load(name)) {
      EXPECT_LT(samples.size() / RATE, 2.5);
      EXPECT_NEAR(samples.front(), 0, 1e-3);
      EXPECT_NEAR(samples.back(), 0, 1e-3);
    }
  }
}

TEST(SoundsTest, AllThatALevelCanPlayAtOnceDoesNotClip) {
  // The sum supposes that all four peaks fall on the same moment, the worst case for a mix at full
  // volume.
  EXPECT_LT(Peak("game_ambient") + Peak("tick") + Peak("fail") + Peak(Find(8)), 1);
}

TEST(SoundsTest, LoopsAreQuietAndJoinWithoutAClick) {
  for (const std::string name : {"game_ambient", "start_menu_ambient", "tick"}) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(Decibels(Peak(name)), -19, 3);
    for (Channel samples : Load(name)) {
      // Soft tones barely bend from one sample to the next; a click is a kink.
      std::ranges::rotate(samples, samples.end() - 2);
      // The last two samples now stand before the first two, so both sums span the join. Evenly
      // spaced samples give 0, while 0.1, 0.2, 0.4 give 0.1.
      EXPECT_NEAR(samples[0] - (2 * samples[1]) + samples[2], 0, 3e-4);
      EXPECT_NEAR(samples[1] - (2 * samples[2]) + samples[3], 0, 3e-4);
    }
  }
}

TEST(SoundsTest, EachFindIsAtLeastASemitoneAboveTheLast) {
  constexpr double SEMITONE = 1.059;
  int previous = 0;
  for (int number = 1; number <= 8; ++number) {
    const Channel samples = Load(Find(number))[0];
    int cycles = 0;
    // Counts the upward crossings of zero in 0.2 seconds, so 440 Hz gives about 88, and the next
    // find then needs at least 94. The sound must last longer than 0.3 seconds.
    for (auto i = static_cast<std::size_t>(0.1 * RATE); i < 0.3 * RATE; ++i) {
      cycles += samples[i] < 0 && samples[i + 1] >= 0 ? 1 : 0;
    }
    EXPECT_GT(cycles, previous * SEMITONE) << number;
    previous = cycles;
  }
}

}  // namespace
