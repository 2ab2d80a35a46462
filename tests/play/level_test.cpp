/*
 * Plays a level without lessons and checks finds, misses, the clock, hints, pausing, leaving and
 * the ending. Every test starts from the class constructor, in the first level, and acts by touch
 * or by calling the current level directly. Results are read from the picture, the sounds, the
 * effects and the contexts that the rule actions keep from their last run. How long a test runs
 * the game before it looks is part of what it checks, since marks, fades and popups take time to
 * come and go.
 */
#include <functional>
#include <vector>

#include "engine/device/haptics.h"
#include "play/level_fixture.h"
#include "rules/game/consent.h"
#include "support/log_capture.h"

namespace Testing {
namespace {

using Engine::Impact;
using testing::ElementsAre;

class InALevelTest : public LevelFixture {
 protected:
  InALevelTest() { LaunchIntoLevel(); }

  // A find that does not lower the count is a non-fatal failure, so HasFailure is what ends the
  // loop; without it a broken find would repeat for ever. An earlier failed expectation likewise
  // stops it before the first find.
  void FindAll() {
    while (Picture().DifferencesLeft() > 0 && !HasFailure()) {
      const int left = Picture().DifferencesLeft();
      FindOne();
      EXPECT_LT(Picture().DifferencesLeft(), left);
    }
  }

  static int FilledSlots() {
    int filled = 0;
    for (const auto* slot : Require("Progress").GetAllInChildren<Engine::Toggle>()) {
      filled += slot->IsOn() ? 1 : 0;
    }
    return filled;
  }
  static bool SeesEffects() { return !Require("Effects").Children().empty(); }
};

TEST_F(InALevelTest, AFindOnEitherPictureIsMarkedAtOnceAndFliesToItsSlot) {
  const auto& first = Picture().Differences().at(0);
  const auto& last = Picture().Differences().back();

  Tap(last.BottomView().Object().WorldPosition());
  EXPECT_TRUE(last.TopView().foundMark->Active());
  EXPECT_TRUE(last.BottomView().foundMark->Active());
  EXPECT_EQ(Source(Sounds::FOUND_DIFFERENCE).Clip(), "found_difference_1");
  EXPECT_EQ(Told<Pictures::DifferenceFoundContext>(Rules().DifferenceFound()).Screen(), 0);
  // The marks are there, but the slot fills only once the find has flown to it; the count reaches
  // two after the wait below.
  EXPECT_EQ(FilledSlots(), 0);

  Tap(first.TopView().Object().WorldPosition());
  EXPECT_EQ(Source(Sounds::FOUND_DIFFERENCE).Clip(), "found_difference_2");
  const auto& find = Told<Pictures::DifferenceFoundContext>(Rules().DifferenceFound());
  EXPECT_EQ(find.Screen(), 1);
  EXPECT_EQ(find.DifferenceIndex(), first.Index());

  Tap(first.BottomView().Object().WorldPosition());
  Run(2);
  EXPECT_FALSE(Ran(Rules().DifferenceFail())) << "A found difference is no miss";
  EXPECT_EQ(FilledSlots(), 2);
  EXPECT_FALSE(SeesEffects());
}

TEST_F(InALevelTest, AMissCostsThirtySecondsAndShowsOnBothPictures) {
  const float before = SecondsLeft();

  Miss();

  EXPECT_NEAR(SecondsLeft(), before - 30, 0.1);
  EXPECT_TRUE(Sees("Penalty"));
  EXPECT_EQ(Source(Sounds::MISS).Clip(), "fail");
  const auto& crosses = Require("Effects").Children();
  ASSERT_EQ(crosses.size(), 2);
  // Moves a point on the bottom picture to the same spot on the top one. With middles at heights 3
  // and -3 the offset is 6, so a cross at -4 below must match one at 2 above.
  const auto apart = MiddleOf(Require("TopPicture")) - MiddleOf(Require("BottomPicture"));
  EXPECT_LT(Engine::Distance(crosses[0]->WorldPosition(), crosses[1]->WorldPosition() + apart),
            0.1);

  Run(2.1);
  EXPECT_FALSE(SeesEffects());
  EXPECT_FALSE(Sees("Penalty"));
}

TEST_F(InALevelTest, FindsAndMissesAreFeltUntilVibrationIsSwitchedOff) {
  std::vector<Impact> felt;
  Engine::Haptics::Instance().Played.Add([&](Impact impact) { felt.push_back(impact); });

  FindOne();
  Miss();
  Click("pause");
  Click("option_vibration");
  Click("pause_continue");
  FindOne();
  Miss();

  // One find and one miss come from before the switch; the same pair after it must add nothing.
  EXPECT_THAT(felt, ElementsAre(Impact::Medium, Impact::Heavy));
}

TEST_F(InALevelTest, TimeRunsOutAndExtraTimeGoesOnFromThere) {
  FindOne();
  // The ticking starts when the shown time, which is rounded down, reaches 00:30: 31.2 less 0.1 is
  // 31.1 and still silent, less another 0.2 is 30.9 and ticks.
  SkipTo(31.2F);
  Run(0.1);
  EXPECT_FALSE(Hears(Sounds::TICK));
  Run(0.2);
  EXPECT_TRUE(Reads("00:30"));
  EXPECT_TRUE(Hears(Sounds::TICK));
  Click("pause");
  EXPECT_FALSE(Hears(Sounds::TICK));
  Click("pause_continue");
  EXPECT_TRUE(Hears(Sounds::TICK));

  Miss();
  // The miss takes 30 from at most 30.9, so less than a second is left, shown as 00:00 before the
  // time is really up.
  EXPECT_TRUE(Reads("00:00"));
  AwaitSight("TimeUp");
  EXPECT_FALSE(Hears(Sounds::TICK));
  EXPECT_FALSE(Hears(Sounds::GAME_AMBIENT));
  EXPECT_EQ(Source(Sounds::TIME_IS_UP).Clip(), "time_is_up");
  FindOne(/*onTopPicture=*/true);
  EXPECT_EQ(Picture().DifferencesFound(), 1);

  Tap("time_up_more");
  EXPECT_NEAR(SecondsLeft(), 60, 0.1);
  Run(3);
  EXPECT_FALSE(Sees("TimeUp"));
  EXPECT_TRUE(Hears(Sounds::GAME_AMBIENT));
  FinishLevel();

  const auto& finish = Told<Pictures::FinishLevelContext>(Rules().FinishLevel());
  EXPECT_EQ(finish.AddTimeCount(), 1);
  EXPECT_EQ(finish.LevelTime(), 3) << "It counts from the extra time to the last find";
}

TEST_F(InALevelTest, StartingAgainAtOnceSparesThePlayerTheSoundOfTimeUp) {
  SkipTo(0.1F);
  Run(0.2);
  ASSERT_TRUE(Sees("TimeUp"));

  CurrentLevel().Reload();
  AwaitLevel();

  EXPECT_EQ(Source(Sounds::TIME_IS_UP).Clip(), "");
  EXPECT_TRUE(Hears(Sounds::GAME_AMBIENT));
  EXPECT_EQ(Source(Sounds::GAME_AMBIENT).Volume(), 1);
}

TEST_F(InALevelTest, RestartingAndLeavingAreReportedAndCostNoProgress) {
  Click("hint");
  FindOne();
  Click("pause");
  StartLevel("pause_restart");

  // Looks the context up on each call, so that the later checks see the second failure. It returns
  // the address because a plain return would copy the context.
  const auto failure = [] { return &Told<Pictures::FailLevelContext>(Rules().FailLevel()); };
  EXPECT_EQ(failure()->Force(), 0);
  EXPECT_EQ(failure()->HintsUseCount(), 1);
  EXPECT_EQ(FilledSlots(), 0);
  EXPECT_GT(SecondsLeft(), 118);
  EXPECT_FALSE(Sees("Paused"));

  Click("pause");
  Click("pause_leave");
  Click("leave_confirm");
  EXPECT_EQ(failure()->Force(), 1);
  EXPECT_EQ(failure()->HintsUseCount(), 0);
  EXPECT_FALSE(Hears(Sounds::GAME_AMBIENT));

  StartLevel();
  EXPECT_TRUE(Reads("LEVEL 1"));
  EXPECT_FALSE(Sees("Leave"));
}

TEST_F(InALevelTest, ThinkingBetterOfLeavingGoesBackToWhereThePlayerWas) {
  Click("pause");
  const float paused = SecondsLeft();
  Click("pause_leave");
  Run(5);
  EXPECT_EQ(SecondsLeft(), paused);
  Click("leave_cancel");
  // Cancelling lets a paused level run on, but after the time is up it brings back that popup with
  // the clock still stopped.
  EXPECT_TRUE(ClockRuns());

  Dawdle();
  Click("time_up_leave");
  Click("leave_cancel");
  EXPECT_FALSE(ClockRuns());
  EXPECT_TRUE(Sees("TimeUp"));
  EXPECT_FALSE(Ran(Rules().FailLevel()));
}

TEST_F(InALevelTest, ThePlayerComesBackToAPausedLevel) {
  App().SetPaused(true);
  // This is longer than the 120 seconds of the level, which would be over had the absence counted.
  Clock().Advance(200);
  Step();
  App().SetPaused(false);
  Step();

  EXPECT_TRUE(Sees("Paused"));
  EXPECT_GT(SecondsLeft(), 118);
}

TEST_F(InALevelTest, AHintHoldsThePicturesStillOnlyWhileItShows) {
  const std::vector<std::function<void()>> waysToEndIt{[this] { FindOne(); },
                                                       [this] {
                                                         Click("pause");
                                                         Click("pause_continue");
                                                       },
                                                       [this] {
                                                         Dawdle();
                                                         Click("time_up_more");
                                                       },
                                                       [] { CurrentLevel().Reload(); }};

  // Each round begins zoomed in, so the zoom of 1 checked below shows both that the hint resets it
  // and that the pinch under the hint does nothing.
  ZoomIn();
  for (const auto& endIt : waysToEndIt) {
    Click("hint");
    ZoomIn();
    EXPECT_EQ(Zoom(), 1);
    ASSERT_FALSE(Ran(Rules().DifferenceFail())) << "The pinch was taken for taps";
    EXPECT_LT(
        Engine::Distance(Require("HintMarker").WorldPosition(),
                         Picture().GetNotFoundDifference()->TopView().Object().WorldPosition()),
        0.1);

    endIt();
    AwaitLevel();
    EXPECT_FALSE(Sees("HintMarker"));
    ZoomIn();
    EXPECT_GT(Zoom(), 1);
  }
}

TEST_F(InALevelTest, NothingSpoilsALevelOnceItsLastDifferenceIsFound) {
  FindAll();
  const float secondsLeft = SecondsLeft();

  Miss();
  Tap("hint");
  Tap("pause");
  App().SetPaused(true);
  App().SetPaused(false);
  EXPECT_EQ(SecondsLeft(), secondsLeft);
  EXPECT_FALSE(Sees("Paused"));
  AwaitSight("Medal");

  EXPECT_FALSE(Ran(Rules().DifferenceFail()));
  EXPECT_FALSE(Ran(Rules().ShowHint()));
  EXPECT_EQ(LevelsPassed(), 1);
}

TEST_F(InALevelTest, ALevelGivenUpAtAnyMomentOfItsEndingIsNotAlsoFinished) {
  // While the last find flies, during the salute, and while the music fades.
  for (const double share : {0.0, 0.5, 1.0}) {
    for (const bool leave : {false, true}) {
      FindAll();
      if (share == 1) {
        // Full volume is awaited first, so that the second wait catches the music fading and not a
        // volume that was low already.
        ASSERT_TRUE(RunUntil([] { return Source(Sounds::GAME_AMBIENT).Volume() == 1; }));
        ASSERT_TRUE(RunUntil([] { return Source(Sounds::GAME_AMBIENT).Volume() < 1; }));
      } else {
        Run(2 * share);
      }
      leave ? CurrentLevel().BackToMenu() : CurrentLevel().Reload();
      // Leaves the abandoned ending time to report a finish, were it still under way.
      Run(4);
      if (leave) StartLevel();
      AwaitLevel();

      ASSERT_FALSE(Ran(Rules().FinishLevel())) << share << ' ' << leave;
      EXPECT_EQ(FilledSlots(), 0);
      EXPECT_TRUE(ClockRuns());
    }
  }
}

TEST_F(InALevelTest, TheFinishSurvivesWhateverBecomesOfTheSound) {
  FindAll();
  ASSERT_TRUE(RunUntil([] { return Source(Sounds::GAME_AMBIENT).Volume() < 1; }));
  // Starts the music again in the middle of its fade; the ending must come even so.
  Veldra::Core::SoundManager::PlayFade(Sounds::GAME_AMBIENT);
  AwaitSight("Medal");

  StartLevel("complete_continue");
  const LogCapture log;
  // The only sound of this manager has a clip that ends up in the error log, and the level must
  // still finish.
  Engine::Scenes::Instance().Active().AddChild("Silence").Add<Veldra::Core::SoundManager>(
      std::vector<Veldra::Core::SoundSettings>{
          {.name = Sounds::FOUND_DIFFERENCE, .audioClips = {"lost"}}});
  FinishLevel();

  EXPECT_EQ(LevelsPassed(), 2);
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("lost")));
}

TEST_F(InALevelTest, ConsentAndBoostersThatComeInTheMenuStartNothing) {
  // User and rules are looked up inside, so the second call, after another launch, works with the
  // current ones.
  const auto grantEverything = [this] {
    auto& user = Veldra::CurrentUser();
    Rules().Gdrp()->Accept()->Invoke(user);
    Rules().ShowHint()->Invoke(user);
    Rules().AddTime()->Invoke(user);
    Run(SETTLE);
    EXPECT_FALSE(ClockRuns());
    EXPECT_FALSE(CurrentLevel().tutorial->IsActive());
    EXPECT_TRUE(Hears(Sounds::START_MENU_AMBIENT));
  };

  CurrentLevel().BackToMenu();
  AwaitSight("play");
  grantEverything();

  Launch();  // Now there has never been a picture.
  grantEverything();
}

}  // namespace
}  // namespace Testing
