/*
 * Plays levels of a launched game with placeholder ads, and checks where the banner lies and what
 * a rewarded video gives. The fixture sets the ad units before it launches, then starts a level,
 * so each test begins in play.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "engine/sdk/ad_placeholders.h"
#include "support/launched_game.h"

namespace Veldra {
namespace {

using Engine::AdPlaceholder::VIDEO_SECONDS;
using Testing::LaunchedGame;

/// A build with ad units, in its second level.
class AdsTest : public testing::Test {
 protected:
  AdsTest() {
    auto& units = game.settings.adUnits;
    units.BANNER_AD_UNIT_ID.Android = "banner";
    units.INTERSTITIAL_AD_UNIT_ID.Android = "interstitial";
    units.REWARDED_AD_UNIT_ID.Android = "video";
    game.LaunchPastTutorial();
    game.StartLevel();
  }

  /// In screen pixels.
  static float EdgeOf(std::string_view name, Engine::Vec2 side) {
    // Maps a side of the object's rectangle to the screen, so that objects under different scales
    // compare. Heights grow upwards from 0 at the bottom.
    const auto placement = LaunchedGame::Require(name).WorldPlacement();
    return placement.toScreen.MapPoint(placement.rect.PointAt(side)).y;
  }

  LaunchedGame game;
};

TEST_F(AdsTest, TheBannerCoversNothingInALevelAndIsGoneInTheMenu) {
  const auto expectAboveBanner = [](std::string_view name) {
    EXPECT_GE(EdgeOf(name, Engine::Anchor::BOTTOM), EdgeOf("BannerAd", Engine::Anchor::TOP))
        << name;
  };
  for (const Engine::Vec2Int screen : {Engine::Vec2Int{540, 960}, {720, 1600}, {768, 1024}}) {
    SCOPED_TRACE(screen.x);
    // Starts the game anew for each shape of screen, from 9:20 to 3:4, and so without a banner at
    // first.
    game.Launch(screen);
    EXPECT_FALSE(game.Sees("BannerAd"));
    game.StartLevel();
    expectAboveBanner("BottomPicture");
    expectAboveBanner("hint");
    game.Click("pause");
    expectAboveBanner("Card");
  }

  game.Click("pause_leave");
  game.Click("leave_confirm");
  EXPECT_FALSE(game.Sees("BannerAd"));
  EXPECT_NEAR(EdgeOf("Footer", Engine::Anchor::BOTTOM), 0, 0.1);
}

TEST_F(AdsTest, AHintCostsAVideoButNoTimeOnTheClock) {
  const auto clock = [] { return LaunchedGame::Require("Time").Require<Engine::Text>().GetText(); };
  game.Click("hint");
  ASSERT_TRUE(game.Reads("Rewarded video"));
  EXPECT_FALSE(game.Sees("HintMarker"));
  const auto before = clock();

  game.Run(VIDEO_SECONDS);
  // The video has run its full length while the level stood still. The hint shows once the ad is
  // closed.
  EXPECT_EQ(clock(), before);
  game.Click("CloseAd");
  EXPECT_TRUE(game.Sees("HintMarker"));
  game.FindOne();
  EXPECT_EQ(game.CurrentLevel().Picture()->DifferencesFound(), 1);
}

TEST_F(AdsTest, TheBackKeyClosesAVideoWhichThenEarnsNothing) {
  game.Click("hint");
  game.PressBack();

  EXPECT_FALSE(game.Sees("FullScreenAd"));
  EXPECT_FALSE(game.Sees("HintMarker"));
  // One press closes the video and must not also pause the level.
  EXPECT_FALSE(game.Sees("Paused"));
}

}  // namespace
}  // namespace Veldra
