/*
 * Starts the whole game on its shipped data and checks that packs, settings, the rating prompt,
 * ads and reminders behave as that data says. A test first launches as a new player, which also
 * accepts the consent, then invokes actions taken from the game data and reads counters and
 * conditions back for the current user. Time passes on the test clock while the game runs, is
 * paused or is closed between two launches. Progress carries over when the same game object is
 * launched again. New packs are looked for in the menu step, so the tests repeat it before they
 * read which packs are open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/level_contexts.h"
#include "content/levels/levels.h"
#include "content/levels/picture.h"
#include "content/prompts/modal.h"
#include "engine/device/time_zone.h"
#include "engine/locale/localization.h"
#include "engine/sdk/ad_placeholders.h"
#include "engine/sdk/installed_sdk.h"
#include "engine/sdk/notification_sdk.h"
#include "game/menus/start_menu.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/settings.h"
#include "rules/items/items.h"
#include "support/game_data.h"
#include "support/launched_game.h"

namespace {

using namespace Veldra;
using Data::Pictures::Levels;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, the unit in which the test clock is advanced.
constexpr double HOUR = 3600;

/// Keeps the notifications that would be shown.
class ScheduledNotifications : public Engine::INotificationSdk {
 public:
  // Grows with each Schedule and is emptied by CancelAll, so it holds what is still due to appear
  // and not the whole history.
  std::vector<Engine::LocalNotification> pending;

  void Initialize() override {}
  bool AreEnabled() const override { return true; }
  bool AreAllowed() const override { return true; }
  void Schedule(Engine::LocalNotification notification) override {
    pending.push_back(std::move(notification));
  }
  void CancelAll() override { pending.clear(); }
};

/// The real application on the data it ships with, driven by that data's actions alone.
class ShippedDataTest : public testing::Test {
 protected:
  // Ownership of the recorder passes on with the unique_ptr, and _notifications merely points at
  // it. Consent is given through the data's own action once its button is in sight, without a
  // click.
  void LaunchAsNewPlayer() {
    _game.Begin();
    _notifications =
        &Engine::InstallSdk<Engine::INotificationSdk>(std::make_unique<ScheduledNotifications>());
    _game.AwaitSight("consent_accept");
    CurrentGameData().Gdrp()->Accept()->Invoke(CurrentUser());
  }

  // The ad unit ids have to be set ahead of the launch. A game launched without them grants hints
  // and extra time with no video, as a test below shows.
  void LaunchWithAds() {
    _game.settings.adUnits.INTERSTITIAL_AD_UNIT_ID.Android = "interstitial";
    _game.settings.adUnits.REWARDED_AD_UNIT_ID.Android = "video";
    LaunchAsNewPlayer();
    _game.Run(1);
  }

  /// Closes the ad on the screen after so many seconds, and tells whether there was one.
  bool WatchAd(double seconds) {
    // The seconds pass whether or not an ad is up, so a false result has still moved the game on
    // by that long.
    _game.Run(seconds);
    if (!Testing::Player::Sees("CloseAd")) return false;
    _game.Click("CloseAd");
    return true;
  }

  /// The hints and the extra times granted so far.
  static std::pair<int, int> Granted() {
    return {CurrentGameData().HintBooster()->Count().GetValue(CurrentUser()),
            CurrentGameData().TimeBooster()->Count().GetValue(CurrentUser())};
  }

  static Levels& Pack(const std::string& id) { return Testing::Find<Levels>(id); }

  // Counts levels as finished in the pack that is current, with nothing played on the screen. To
  // finish levels of a bonus pack, activate that pack first.
  static void Finish(int levels) {
    for (int level = 0; level < levels; ++level) {
      CurrentGameData().SetUserNotNew()->Invoke(CurrentUser());
      CurrentGameData().FinishLevel()->Invoke(
          std::make_shared<Data::Pictures::FinishLevelContext>(CurrentUser()));
    }
  }

  /// Does to the data what the start menu does as it opens, and gives the bonus packs then open.
  static std::vector<std::string> VisitMenu() {
    // The check for new packs comes first. The reset after it makes the main pack current again,
    // so a Finish that follows a visit counts for the main pack until another one is activated.
    SceneManagement::SceneController::Instance()
        .GetSceneModule<SceneManagement::Modules::StartMenu>()
        ->CheckAvailableNewLevelsPack();
    CurrentGameData().ResetLevelsPack()->Invoke(CurrentUser());
    std::vector<std::string> open;
    for (const Levels* pack : OfferedPacks()) {
      if (!pack->IsMain() && pack->Opened().GetValue(CurrentUser())) open.push_back(pack->Id());
    }
    return open;
  }

  // The clock jumps while the game is paused, so the game has to catch up when it resumes. The two
  // seconds run afterwards let its once-a-second timers tick.
  void StayPaused(double seconds) {
    _game.App().SetPaused(true);
    _game.Clock().Advance(seconds);
    _game.App().SetPaused(false);
    _game.Run(2);
  }

  Testing::LaunchedGame _game;
  ScheduledNotifications* _notifications = nullptr;
};

TEST_F(ShippedDataTest, DefaultsAreSetOnceAndThePlayersChoicesOutliveARelaunch) {
  LaunchAsNewPlayer();
  EXPECT_TRUE(CurrentGameData().IsNewUser().GetValue(CurrentUser()));
  EXPECT_EQ(&CurrentPack(), &Pack("main"));
  const std::vector<std::string> options{"Sound", "Music", "Vibration"};
  for (const auto& name : options) {
    EXPECT_TRUE(OptionIsOn(name)) << name;
    FindOption(name)->Uncheck()->Invoke(CurrentUser());
  }
  Finish(1);

  // Launching again without Begin starts from what the first run saved.
  _game.Launch();

  EXPECT_FALSE(CurrentGameData().IsNewUser().GetValue(CurrentUser()));
  EXPECT_TRUE(ConsentAccepted());
  EXPECT_EQ(CurrentPack().CurrentIndex(CurrentUser()), 1);
  for (const auto& name : options) {
    EXPECT_FALSE(OptionIsOn(name)) << name;
    FindOption(name)->Check()->Invoke(CurrentUser());
    EXPECT_TRUE(OptionIsOn(name)) << name;
  }
}

TEST_F(ShippedDataTest, EveryPackHasItsArtAndEveryPictureLoads) {
  LaunchAsNewPlayer();
  std::vector<int> levelCounts;
  for (const Levels* pack : OfferedPacks()) {
    SCOPED_TRACE(pack->Id());
    levelCounts.push_back(LevelCount(*pack));
    EXPECT_TRUE(pack->IconSprite() && pack->BackgroundImage());
    EXPECT_TRUE(Engine::Localization::Current().Translate(pack->Id() + ".name"));

    for (const auto* level : pack->ListFor(CurrentUser()).items) {
      std::set<Data::Pictures::Picture*> pictures;
      // Repeated draws bring out the different pictures a level can show. With two equally likely
      // pictures, 64 draws would all agree about once in 2^63 runs, so the check for two is
      // steady.
      for (int draw = 0; draw < 64; ++draw) pictures.insert(&level->ChoosePicture(CurrentUser()));
      EXPECT_GE(pictures.size(), pack->IsMain() ? 2U : 1U) << level->Id();
      for (auto* picture : pictures) {
        // Loading ends some time after the call, so the game runs until the result is no longer
        // pending. The next assertion then tells a loaded picture from a failed one.
        const auto loading = picture->GetData();
        ASSERT_TRUE(_game.RunUntil([&] { return !loading.IsPending(); })) << picture->Id();
        ASSERT_TRUE(loading.IsResolved()) << picture->Id();
        EXPECT_THAT(loading.Result()->Differences.size(),
                    testing::AllOf(testing::Ge(5U), testing::Le(8U)))
            << picture->Id();
      }
    }
  }
  EXPECT_THAT(levelCounts, ElementsAre(12, 3, 3));
}

// Three finished levels of the main pack open the first bonus pack, and a day's wait opens the
// second. The menu is visited after two levels as well, to show that nothing opens early.
TEST_F(ShippedDataTest, ANewPlayerWalksThroughEveryPack) {
  LaunchAsNewPlayer();
  Finish(2);
  EXPECT_THAT(VisitMenu(), IsEmpty());
  Finish(1);
  EXPECT_THAT(VisitMenu(), ElementsAre("faraway"));

  const auto playThrough = [](const Levels& pack) {
    EXPECT_TRUE(pack.NewBonusMarker().GetValue(CurrentUser()));
    pack.ResetNewBonusMarker()->Invoke(CurrentUser());
    EXPECT_FALSE(pack.NewBonusMarker().GetValue(CurrentUser()));
    pack.Activate()->Invoke(CurrentUser());
    pack.UpdateLastInteractionTimeToCurrent()->Invoke(CurrentUser());
    EXPECT_GT(pack.LastInteractionTime().GetValue(CurrentUser()), 0);
    Finish(LevelCount(pack));
    // Once a pack is played through, the counter stands one past the last index, for example at 3
    // in a pack of three levels.
    EXPECT_EQ(pack.Current().GetValue(CurrentUser()), LevelCount(pack));
  };
  playThrough(Pack("faraway"));
  EXPECT_THAT(VisitMenu(), ElementsAre("faraway"));

  // The day passes partly with the game closed and partly with it paused.
  _game.Clock().Advance(20 * HOUR);
  _game.Launch();
  // 20 hours closed and 3.9 paused make 23.9, just short of the day. The next 0.1 completes the 24
  // hours.
  StayPaused(3.9 * HOUR);
  EXPECT_THAT(VisitMenu(), ElementsAre("faraway"));
  StayPaused(0.1 * HOUR);
  EXPECT_THAT(VisitMenu(), ElementsAre("faraway", "fairytale"));
  playThrough(Pack("fairytale"));

  // Called for its reset to the main pack. The index there is still 3, so levels finished in the
  // bonus packs were not counted for it.
  VisitMenu();
  EXPECT_EQ(&CurrentPack(), &Pack("main"));
  EXPECT_EQ(CurrentPack().CurrentIndex(CurrentUser()), 3);
  // With the 3 from before this makes 12, the size of the main pack, and the index wraps round to
  // 0.
  Finish(9);
  EXPECT_EQ(CurrentPack().CurrentIndex(CurrentUser()), 0);
  EXPECT_FALSE(Testing::Find<Data::Condition::Condition>("packs_to_come").Validate(CurrentUser()));
}

TEST_F(ShippedDataTest, APackThatFellDueWhileTheGameWasClosedIsThereAfterTheLaunch) {
  LaunchAsNewPlayer();
  Finish(3);
  VisitMenu();

  // Far more than the day that is needed. The first bonus pack stays unplayed in this test, so the
  // second one does not depend on finishing it.
  _game.Clock().Advance(100 * HOUR);
  _game.Launch();
  _game.Run(1);  // Timers tick once a second.

  EXPECT_THAT(VisitMenu(), ElementsAre("faraway", "fairytale"));
}

TEST_F(ShippedDataTest, ARatingIsAskedForOnlyInABuildThatSaysSoAndUntilItIsAnswered) {
  const auto asks = [] {
    return CurrentGameData().LikeGame()->Available()->Validate(CurrentUser());
  };
  LaunchAsNewPlayer();
  Finish(5);
  EXPECT_FALSE(asks());

  // The parameter is set before the launch that is to see it, and the five levels finished earlier
  // still count. The prompt is due at 5 and at 15 finished levels but not at 6, and after Discard
  // it is no longer due at 15.
  _game.settings.defaultParamsArray = {{"rating_prompt", "true"}};
  _game.Launch();
  EXPECT_TRUE(asks());
  Finish(1);
  EXPECT_FALSE(asks());
  Finish(9);
  EXPECT_TRUE(asks());
  CurrentGameData().LikeGame()->Discard()->Invoke(CurrentUser());
  EXPECT_FALSE(asks());
}

TEST_F(ShippedDataTest, WithoutAdsHintsAndExtraTimeAreFree) {
  LaunchAsNewPlayer();
  _game.AwaitLevel();

  CurrentGameData().ShowHint()->Invoke(CurrentUser());
  EXPECT_EQ(Granted(), std::pair(1, 0));
  CurrentGameData().AddTime()->Invoke(CurrentUser());
  EXPECT_EQ(Granted(), std::pair(1, 1));
}

TEST_F(ShippedDataTest, AVideoEarnsWhatItWasShownForOnlyIfItIsWatchedToTheEnd) {
  constexpr double WHOLE_VIDEO = Engine::AdPlaceholder::VIDEO_SECONDS + 1;
  LaunchWithAds();

  CurrentGameData().ShowHint()->Invoke(CurrentUser());
  ASSERT_TRUE(WatchAd(1));
  EXPECT_EQ(Granted(), std::pair(0, 0));

  // The hint video that was closed early leaves nothing behind: the next full video grants extra
  // time alone.
  CurrentGameData().AddTime()->Invoke(CurrentUser());
  ASSERT_TRUE(WatchAd(WHOLE_VIDEO));
  EXPECT_EQ(Granted(), std::pair(0, 1));

  CurrentGameData().ShowHint()->Invoke(CurrentUser());
  ASSERT_TRUE(WatchAd(WHOLE_VIDEO));
  EXPECT_EQ(Granted(), std::pair(1, 1));
}

TEST_F(ShippedDataTest, AnInterstitialFollowsEveryThirdLevelUnlessTheLastWasTooRecent) {
  LaunchWithAds();
  std::vector<int> followedByAnAd;
  for (int level = 1; level <= 10; ++level) {
    // Each round lasts this long plus the second in WatchAd. Level 6 comes about 150 seconds after
    // the ad at level 3, which is too soon. The ad is then put off by one level and not by three:
    // level 7 follows some 250 seconds after the last ad, and level 10 is three levels and some
    // 300 seconds further on.
    _game.Clock().Advance(level <= 6 ? 50 : 100);
    Finish(1);
    if (WatchAd(1)) followedByAnAd.push_back(level);
  }
  EXPECT_THAT(followedByAnAd, ElementsAre(3, 7, 10));
}

TEST_F(ShippedDataTest, OneReminderComesOnceTheNextPackIsDueAndNeverAtNight) {
  using namespace std::chrono;
  // Leaves the game at the given local time and returns when the reminders would appear, also in
  // local time. The clock is set before pausing, because leaving is what fixes the reminder.
  // Pending reminders would add up over several calls, so the single-element lists below also show
  // that earlier ones were cancelled.
  const auto leaveAt = [this](local_seconds time) {
    _game.App().SetPaused(false);
    _game.Clock().SetUtc(Engine::FromLocalTime(time));
    _game.App().SetPaused(true);
    std::vector<local_seconds> times;
    for (const auto& reminder : _notifications->pending) {
      EXPECT_FALSE(reminder.title.empty() || reminder.body.empty());
      times.push_back(Engine::ToLocalTime(reminder.fireTime));
    }
    return times;
  };
  const local_days day(2026y / June / 20);

  LaunchAsNewPlayer();
  Finish(2);
  EXPECT_THAT(leaveAt(day + 12h), IsEmpty());

  Finish(1);
  VisitMenu();
  // The reminder comes a day after leaving. From 15:00 that is 15:00 on the next day, while 22:00
  // and 3:00 would fall at night and both move to one second past 9:00 on day two.
  EXPECT_THAT(leaveAt(day + 15h), ElementsAre(day + days(1) + 15h));
  EXPECT_THAT(leaveAt(day + 22h), ElementsAre(day + days(2) + 9h + 1s));
  EXPECT_THAT(leaveAt(day + days(1) + 3h), ElementsAre(day + days(2) + 9h + 1s));

  // After this day the visit opens the last pack, so there is nothing left to remind of.
  StayPaused(24 * HOUR);
  VisitMenu();
  EXPECT_THAT(leaveAt(day + days(3)), IsEmpty());
}

}  // namespace
