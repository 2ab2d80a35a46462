/*
 * Plays a new player's first launches through the interface, from the consent popup and the three
 * lessons to the next level. Each test launches the game through the fixture, then alternates
 * input with looks at the screen and at what the rule actions were last told. The steps depend on
 * their order: the popup holds the clock, and the lessons on finding, hinting and zooming follow
 * one another, each ended by its own gesture or by a plain find.
 */
#include <string>
#include <vector>

#include "engine/device/url_opener.h"
#include "play/level_fixture.h"
#include "rules/game/consent.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class FirstLaunchTest : public LevelFixture {
 protected:
  // Needs a click to have been reported already, as Told reads the context of the last run; a
  // click without an element name gives an empty string.
  static std::string LastClick() {
    return Told<Veldra::Data::Common::UiClickContext>(Rules().UiClick())
        .UiElementName()
        .value_or("");
  }
};

TEST_F(FirstLaunchTest, LeadsThroughConsentTutorialAndALevelToTheNextLaunch) {
  Begin();
  AwaitSight("consent_accept");
  AwaitLevel();
  FindOne();
  Run(5);
  EXPECT_EQ(Picture().DifferencesFound(), 0) << "The popup covers the pictures";
  EXPECT_TRUE(Reads("02:00"));

  Click("consent_accept");
  EXPECT_FALSE(Sees("consent_accept"));
  EXPECT_TRUE(ClockRuns());
  EXPECT_TRUE(Sees("tutorial.find"));
  EXPECT_TRUE(Sees("HintMarker"));
  Tap("hint");
  PressBack();
  EXPECT_FALSE(Sees("Paused"));
  EXPECT_TRUE(Sees("tutorial.find"));

  Tap(Require("Sign").WorldPosition());
  Run(SETTLE);
  EXPECT_EQ(Picture().DifferencesFound(), 1) << "The hand points at a difference";
  EXPECT_EQ(LastClick(), "tutorial_step_0");
  EXPECT_TRUE(Sees("tutorial.hint"));
  EXPECT_FALSE(Sees("HintMarker"));

  Click("hint");
  EXPECT_EQ(LastClick(), "tutorial_step_1");
  EXPECT_TRUE(Sees("HintMarker"));
  EXPECT_FALSE(Sees("Dimmer"));

  Click("hint");  // A second hint would block the pinch again, and count.
  ZoomIn(0.5F);
  EXPECT_TRUE(Sees("tutorial.zoom")) << "Closing the fingers is not the lesson";
  ZoomIn();
  Run(SETTLE);
  EXPECT_EQ(LastClick(), "tutorial_step_2");
  EXPECT_GT(Zoom(), 1);
  EXPECT_FALSE(Sees("Sign"));

  TurnWheel(MiddleOf(Require("TopPicture")), -20);
  FinishLevel();
  EXPECT_TRUE(Reads("Level 1"));
  EXPECT_GT(Require("Confetti").Require<Engine::ParticleEffect>().ParticleCount(), 0);
  EXPECT_EQ(Source(Sounds::LEVEL_COMPLETE).Clip(), "level_complete");
  EXPECT_FALSE(Hears(Sounds::GAME_AMBIENT));
  // The hint button was pressed three times, but the tap during the first lesson does not count:
  // only the two clicks that followed do.
  EXPECT_EQ(Told<Pictures::FinishLevelContext>(Rules().FinishLevel()).HintsUseCount(), 2);

  Launch();
  StartLevel();
  EXPECT_TRUE(Reads("LEVEL 2"));
  EXPECT_TRUE(ClockRuns());
  EXPECT_FALSE(Sees("consent_accept"));
  EXPECT_FALSE(Sees("Sign"));
}

TEST_F(FirstLaunchTest, TheConsentPopupOpensBothDocuments) {
  Begin();
  AwaitSight("consent_accept");
  std::vector<std::string> opened;
  Engine::UrlOpener::Instance().SetLauncher([&](const std::string& url) { opened.push_back(url); });

  Click("privacy_policy");
  Click("terms_of_use");

  const auto& consent = *Rules().Gdrp();
  EXPECT_THAT(opened, ElementsAre(consent.PrivacyPolicyLink(), consent.TermsOfUseLink()));
  EXPECT_FALSE(Veldra::ConsentAccepted());
}

TEST_F(FirstLaunchTest, AnyFindOrMissEndsALessonEvenThroughTheDimmer) {
  LaunchIntoTutorial();

  Miss();
  Run(2);
  // From 120 seconds the miss takes 30, leaving 90, and the clock must have run on from there to
  // be below that.
  EXPECT_LT(SecondsLeft(), 90);
  ASSERT_TRUE(Sees("Dimmer"));
  FindOne();
  Run(SETTLE);
  ASSERT_TRUE(Sees("tutorial.zoom"));
  FindOne();
  Run(SETTLE);

  EXPECT_EQ(Picture().DifferencesFound(), 2);
  Click("pause");
  EXPECT_TRUE(Sees("Paused"));
}

TEST_F(FirstLaunchTest, TheTutorialBeginsAgainWithTheLevelAndEndsWithItsPicture) {
  LaunchIntoTutorial();
  FindOne();
  Dawdle();
  StartLevel("time_up_restart");
  EXPECT_TRUE(Sees("tutorial.find"));
  EXPECT_FALSE(Sees("tutorial.hint"));
  EXPECT_FALSE(Sees("Dimmer"));

  // This time no new tutorial follows to put things right.
  Veldra::InvokeAction(Rules().SetUserNotNew(), "set_user_not_new");
  // Time runs out during the first lesson, so the restart has to clear its sign and free the hint
  // and pause buttons without a tutorial starting.
  Dawdle();
  StartLevel("time_up_restart");
  EXPECT_FALSE(Sees("Sign"));
  Click("hint");
  EXPECT_TRUE(Sees("HintMarker"));
  Click("pause");
  EXPECT_TRUE(Sees("Paused"));
}

}  // namespace
}  // namespace Testing
