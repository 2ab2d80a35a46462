/*
 * Lets the monkey loose on the game and checks at intervals that what it leaves behind can still
 * be played. After each stretch of moves the fixture lifts the fingers, restores a normal window,
 * looks for contradictions on the screen, finds its way to the start menu and finishes one level.
 * The count of finished levels is carried from check to check, so lost progress shows up. The test
 * runs once with ad units and once without, and prints the last moves on failure.
 */
#include "play/monkey.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "content/levels/levels.h"

// For a longer run, or another one: VELDRA_MONKEY_FRAMES=1000000 VELDRA_MONKEY_SEED=7 play_tests
// --gtest_filter='*Monkey*'

namespace {

using Testing::LaunchedGame;
using Testing::Monkey;

constexpr int FRAMES_BETWEEN_CHECKS = 3000;

// A value that is no number makes std::stoi throw.
int FromEnvironment(const char* name, int byDefault) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : byDefault;
}

int LevelsPassed() {
  int passed = 0;
  for (const auto* pack : Veldra::OfferedPacks()) {
    passed += pack->Current().GetValue(Veldra::CurrentUser());
  }
  return passed;
}

bool InReach(std::string_view name) {
  return std::ranges::any_of(Monkey::ControlsInReach(),
                             [name](const auto* control) { return control->Name() == name; });
}

class MonkeyTest : public testing::TestWithParam<bool> {
 protected:
  // Only settings are made here; the launch is left to the monkey, which must come after them.
  MonkeyTest() {
    game.settings.defaultParamsArray.push_back({"rating_prompt", "true"});
    game.settings.storeHost = "store.example.org";
    if (GetParam()) {
      game.settings.adUnits = {
          {.Android = "banner"}, {.Android = "interstitial"}, {.Android = "rewarded"}};
    }
  }

  /// Takes whichever way out each screen offers, until `arrived`.
  void HeadFor(const std::function<bool()>& arrived) {
    constexpr int MOST_STEPS = 60;
    constexpr std::array WAYS_OUT{"CloseAd", "consent_accept", "leave_confirm", "pause_leave",
                                  "time_up_leave"};
    for (int step = 0; step < MOST_STEPS; ++step) {
      game.Run(LaunchedGame::SETTLE);
      if (arrived()) return;
      // The list is in order of preference: an ad is closed before anything under it is tried, and
      // a question about leaving is confirmed before the popups that lead to it.
      if (const auto* way = std::ranges::find_if(WAYS_OUT, InReach); way != WAYS_OUT.end()) {
        game.Tap(*way);
      } else if (Monkey::NextDifference() && LaunchedGame::CurrentLevel().tutorial->IsActive()) {
        // A tutorial is left by finding its differences, not with the back key.
        game.FindOne();
      } else {
        game.Press(Engine::Key::Escape);
      }
    }
    FAIL() << fmt::format("Stuck at: {}", fmt::join(LaunchedGame::Texts(), " | "));
  }

  /// With nothing over the pictures the countdown runs, and under a popup it stands.
  void ExpectCountdownToMatchTheScreen() {
    if (!Monkey::NextDifference()) return;
    const bool covered = !InReach("pause");
    // Covered means that the pause button is out of reach. If something other than these three
    // popups covers it, such as an ad, nothing is claimed about the countdown.
    if (InReach("pause_continue") || InReach("leave_confirm") || InReach("time_up_more") ||
        !covered) {
      EXPECT_EQ(LaunchedGame::CurrentLevel().Paused(), covered);
    }
  }

  void ExpectOneScreen() {
    constexpr std::array SCREENS{"settings", "TopPicture", "Medal"};
    EXPECT_LE(std::ranges::count_if(SCREENS, LaunchedGame::Sees), 1);
  }

  void ExpectGameToBePlayable() {
    monkey.LetGo();
    // The monkey may have left the window at a single pixel, where no control could be tapped
    // reliably.
    game.Resize(540, 960);
    game.Run(2);
    ExpectOneScreen();
    ExpectCountdownToMatchTheScreen();

    // A fatal failure ends HeadFor alone, so it has to be passed on here, or a level would be
    // started from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(HeadFor([] { return InReach("play"); }));
    const int passed = LevelsPassed();
    // The monkey may have finished levels of its own, so more is fine and fewer is not.
    EXPECT_GE(passed, levelsPassed) << "Progress was lost";

    game.StartLevel();
    game.FinishLevel();
    levelsPassed = LevelsPassed();
    EXPECT_EQ(levelsPassed, passed + 1);
  }

  LaunchedGame game;
  Monkey monkey{game, FromEnvironment("VELDRA_MONKEY_SEED", 1)};
  int levelsPassed = 0;
};

TEST_P(MonkeyTest, LeavesAGameThatCanBePlayed) {
  const int frames = FromEnvironment("VELDRA_MONKEY_FRAMES", 6000);
  monkey.Launch();
  while (monkey.Frames() < frames && !HasFailure()) {
    // Frames run by the checks count as well, so the default of 6000 gives at most two rounds.
    const auto until = monkey.Frames() + FRAMES_BETWEEN_CHECKS;
    while (monkey.Frames() < until && !HasFailure()) EXPECT_NO_THROW(monkey.Move());
    // The check would add a line to the trail and push out an older move that led to the failure.
    if (HasFailure()) break;
    EXPECT_NO_THROW(ExpectGameToBePlayable());
  }
  EXPECT_FALSE(HasFailure()) << "After these moves:\n" << monkey.Trail();
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyTest, testing::Bool(),
                         [](const auto& ads) { return ads.param ? "WithAds" : "WithoutAds"; });

}  // namespace
