/*
 * Starts named sounds through SoundManager's static calls and judges them by the AudioSource
 * behind each name: its clip, whether it plays and its volume. The fixture has to launch a game
 * first, as it then adds a manager with four sounds to the active scene. The tests of fades move
 * time on with _game.Run.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/sound/sound_manager.h"
#include "rules/game/settings.h"
#include "support/launched_game.h"
#include "support/log_capture.h"

namespace Veldra::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NamedSoundsTest : public testing::Test {
 protected:
  NamedSoundsTest() {
    _game.LaunchIntoTutorial();
    constexpr auto MUSIC = SoundType::Music;
    const std::vector<std::string> three{"fail", "hint", "tick"};
    // Round names no sequence type, so it shows the default order. Waltz and March share one clip,
    // so only their names tell them apart.
    Engine::Scenes::Instance().Active().AddChild("Sounds").Add<SoundManager>(
        std::vector<SoundSettings>{
            {.name = "Round", .audioClips = three, .loop = true},
            {.name = "Lot", .audioClips = three, .playSequenceType = PlaySequenceType::Random},
            {.name = "Waltz", .audioClips = {"game_ambient"}, .type = MUSIC, .loop = true},
            {.name = "March", .audioClips = {"game_ambient"}, .type = MUSIC, .loop = true}});
  }

  static const Engine::AudioSource& Source(std::string_view name) {
    return SoundManager::Sound(name)->Source();
  }
  static std::vector<std::string> ClipsOf(std::string_view name, int plays) {
    std::vector<std::string> clips;
    while (plays-- > 0) {
      SoundManager::Play(name);
      clips.push_back(Source(name).Clip());
    }
    return clips;
  }
  static void Switch(std::string_view option, bool on) {
    const auto& setting = *FindOption(option);
    on ? setting.Check()->Invoke(CurrentUser()) : setting.Uncheck()->Invoke(CurrentUser());
  }

  Testing::LaunchedGame _game;
};

TEST_F(NamedSoundsTest, ChooseTheirClipsInTurnOrByLot) {
  SoundManager::Play("Round", 2);
  EXPECT_THAT(ClipsOf("Round", 4), ElementsAre("fail", "hint", "tick", "fail"));
  // An even draw from three clips misses one of them in 100 plays less than once in 10^16 runs.
  EXPECT_THAT(ClipsOf("Lot", 100), testing::IsSupersetOf({"fail", "hint", "tick"}));
}

TEST_F(NamedSoundsTest, ObeyTheirSwitches) {
  Switch("Sound", false);
  for (const auto* name : {"Round", "Waltz", "March"}) SoundManager::Play(name);
  EXPECT_FALSE(Source("Round").IsPlaying());
  EXPECT_TRUE(Source("Waltz").IsPlaying());

  Switch("Sound", true);
  SoundManager::Play("Round");
  // Switching Music off is expected to silence Round too, though it was started with Sound on.
  Switch("Music", false);
  for (const auto* name : {"Round", "Waltz", "March"})
    EXPECT_FALSE(Source(name).IsPlaying()) << name;

  Switch("Music", true);
  EXPECT_FALSE(Source("Waltz").IsPlaying());
  EXPECT_TRUE(Source("March").IsPlaying()) << "It was the last";
}

TEST_F(NamedSoundsTest, FadeInAThirdOfASecondAndKeepTheVolumeThatLeaves) {
  bool faded = false;
  SoundManager::StopFade("Waltz", [&] { faded = true; });
  _game.Run(0.15);
  // 0.15 s of a third of a second leaves about 0.55, and 0.37 s in all is past the end.
  EXPECT_NEAR(Source("Waltz").Volume(), 0.5, 0.06);
  EXPECT_FALSE(faded);
  _game.Run(0.22);
  EXPECT_TRUE(faded);

  SoundManager::Play("Waltz");
  EXPECT_EQ(Source("Waltz").Volume(), 0);
}

TEST_F(NamedSoundsTest, TheNewestFadeWinsAndNoCallbackIsLost) {
  int callbacks = 0;
  SoundManager::PlayFade("Waltz");
  _game.Run(0.2);
  SoundManager::StopFade("Waltz", [&] { ++callbacks; });
  _game.Run(1);
  EXPECT_FALSE(Source("Waltz").IsPlaying());

  SoundManager::Play("March");
  SoundManager::StopFade("March", [&] { ++callbacks; });
  _game.Run(0.2);
  // Overtakes the stop after 0.2 s. The callback of that stop still counts, which makes two.
  SoundManager::PlayFade("March");
  _game.Run(1);
  EXPECT_TRUE(Source("March").IsPlaying());
  EXPECT_EQ(Source("March").Volume(), 1);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(NamedSoundsTest, WhatIsMissingIsLoggedAndHoldsNobodyUp) {
  const Testing::LogCapture log;
  bool faded = false;

  // Three clips end at index 2.
  SoundManager::Play("Round", 3);
  // No sound has this name, and no frame follows, so the callback must run within the call.
  SoundManager::StopFade("Polka", [&] { faded = true; });

  EXPECT_TRUE(faded);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no clip 3"), HasSubstr("Polka")));
}

}  // namespace
}  // namespace Veldra::Core
