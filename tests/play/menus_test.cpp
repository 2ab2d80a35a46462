/*
 * Plays the menus through a launched game: the tests press named controls, let the game's clock
 * run, and then read both what is on the screen and what the current user's data holds. The
 * fixture finishes one level of the main pack first, so "Level 2" is the starting point and two
 * more levels reach the third. Levels are started, finished and left again through PlayLevel,
 * while Listed and Shows read the packs page from its scene objects. The tests that wait for a
 * pack move the clock and then run some frames, as the game has to notice the new time before its
 * page is read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/bonuses/bonus_rewards.h"
#include "content/levels/levels.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/app_info.h"
#include "engine/device/url_opener.h"
#include "game/menus/logo_switch.h"
#include "game/menus/settings.h"
#include "game/widgets/button_behaviours.h"
#include "rules/game/game_actions.h"
#include "support/game_data.h"
#include "support/launched_game.h"

namespace Veldra {
namespace {

using Data::Pictures::Levels;
using Engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LaunchedGame;

// In seconds, the unit in which the clock is advanced.
constexpr int DAY = 24 * 60 * 60;

// Gives a reference into the game data, so a test can also write a user's progress through it, as
// with Current() and Opened().
Levels& Pack(const std::string& id) { return Testing::Find<Levels>(id); }

/// A player who has finished the first level, at the start menu.
class MenusTest : public testing::Test {
 protected:
  // The member game is already built when this body runs, and googletest builds a new fixture for
  // each test, so the tests share no LaunchedGame.
  MenusTest() { game.LaunchPastTutorial(); }

  // The control must be on the page that is open: "play" starts the main pack, and a pack's own
  // name starts that pack from the packs page. The way out is "complete_menu", which leads back to
  // the page the level was started from.
  void PlayLevel(std::string_view control = "play") {
    game.StartLevel(control);
    game.FinishLevel();
    game.Click("complete_menu");
  }

  /// The packs under one header of the packs page.
  static std::vector<std::string> Listed(std::string_view header) {
    std::vector<std::string> packs;
    for (const auto& child : LaunchedGame::Require(header).Children()) {
      // Children without a button are no packs and are skipped. The order of the scene is kept,
      // and the tests compare it with ElementsAre.
      if (child->Get<Engine::Button>()) packs.push_back(child->Name());
    }
    return packs;
  }

  static bool Shows(std::string_view pack, std::string_view part) {
    // The part has to exist under the pack even while it is hidden, since the result of Find is
    // dereferenced.
    return LaunchedGame::Require(pack).Find(part)->ActiveInScene();
  }

  LaunchedGame game;
};

TEST_F(MenusTest, TheStartMenuShowsTheNextLevelAndTheVersion) {
  EXPECT_TRUE(game.Reads("Level 2"));
  EXPECT_THAT(game.Texts(), Contains(HasSubstr(Engine::AppInfo::Current().version)));

  // After the last level the pack starts over.
  Pack("main").Current().SetValue(CurrentUser(), LevelCount(Pack("main")) + 4);
  // Current counts finished levels, and the menu shows the next one. With n levels in the pack the
  // count goes from n + 4 to n + 5 here, which is five into the second round, hence "Level 6".
  PlayLevel();
  EXPECT_TRUE(game.Reads("Level 6"));
}

TEST_F(MenusTest, TheSettingsWorkAtOnceAndLast) {
  const auto isOn = [](std::string_view name) {
    return LaunchedGame::Require(name).Require<Engine::Toggle>().IsOn();
  };
  ASSERT_THAT(Engine::AudioMixer::Instance().Playing(), Contains("start_menu_ambient"));
  game.Click("settings");
  game.Click("option_music");
  game.Click("option_vibration");
  game.Run(1);
  EXPECT_THAT(Engine::AudioMixer::Instance().Playing(), IsEmpty());

  // Launching again shows that the choices were stored and did not merely live in the running
  // game.
  game.Launch();
  EXPECT_THAT(Engine::AudioMixer::Instance().Playing(), IsEmpty());
  game.StartLevel();
  game.Click("pause");
  // The switches are read from the pause popup this time, though they were set on the settings
  // page. Sound was not touched and has to stay on.
  EXPECT_THAT((std::vector{isOn("option_sound"), isOn("option_music"), isOn("option_vibration")}),
              ElementsAre(true, false, false));
}

TEST_F(MenusTest, TheSettingsLinkToThePoliciesAndToTheStoreIfThereIsOne) {
  game.Click("settings");
  EXPECT_FALSE(game.Sees("settings_rate"));

  // The host is set before the launch, because the first launch ran without one and offered no
  // rating button.
  game.settings.storeHost = "store.example.org";
  game.Launch();
  std::vector<std::string> opened;
  Engine::UrlOpener::Instance().SetLauncher([&](const std::string& url) { opened.push_back(url); });
  game.Click("settings");
  for (const char* link : {"privacy_policy", "terms_of_use", "settings_rate"}) game.Click(link);
  EXPECT_THAT(opened, ElementsAre(HasSubstr("privacy"), HasSubstr("terms"),
                                  "https://store.example.org/store/apps/details?id=" +
                                      Engine::AppInfo::Current().identifier));
}

TEST_F(MenusTest, ABonusPackUnlocksAfterTheThirdLevelAndIsNewForOneShowing) {
  game.Click("tab_packs");
  EXPECT_THAT(Listed("packs.open"), IsEmpty());
  EXPECT_FALSE(game.Reads("Your packs"));
  EXPECT_THAT(Listed("packs.next"), ElementsAre("faraway"));
  game.Click("faraway");
  EXPECT_TRUE(Shows("faraway", "Locked"));

  game.Click("tab_play");
  // With the level of the fixture these two make three, which is what the first bonus pack waits
  // for.
  PlayLevel();
  PlayLevel();
  game.Click("tab_packs");
  EXPECT_THAT(Listed("packs.open"), ElementsAre("faraway"));
  EXPECT_THAT(Listed("packs.next"), ElementsAre("fairytale"));
  EXPECT_TRUE(Shows("faraway", "Locked")) << "The padlock is still rattling";
  // The padlock has to be checked before this second runs, as its animation is over afterwards.
  game.Run(1);
  EXPECT_FALSE(Shows("faraway", "Locked"));
  EXPECT_TRUE(Shows("faraway", "New"));
  EXPECT_TRUE(game.Reads("0/3"));

  game.Tap("tab_packs");
  EXPECT_FALSE(Shows("faraway", "Locked"));
  EXPECT_FALSE(Shows("faraway", "New"));
}

TEST_F(MenusTest, TheNextPackOpensADayLaterEvenIfThePlayerNeverLeftTheMenu) {
  PlayLevel();
  PlayLevel();
  game.Clock().Advance(DAY);
  // The start menu stays open while the day passes, so the pack has to open without the menu being
  // entered again.
  game.Run(2);
  game.Click("tab_packs");

  EXPECT_THAT(Listed("packs.open"), ElementsAre("faraway", "fairytale"));
  EXPECT_THAT(Listed("packs.next"), IsEmpty());
  EXPECT_FALSE(Shows("faraway", "Locked")) << "Two new packs open without the animation";
  EXPECT_EQ(UI::LogoSwitch::TryGetLastBonusPack(), &Pack("fairytale"));

  PlayLevel("faraway");
  // Playing a pack moves it behind the one not yet played: before this level "faraway" stood
  // first.
  EXPECT_THAT(Listed("packs.open"), ElementsAre("fairytale", "faraway"));
}

TEST_F(MenusTest, OpeningThePacksWhileAnActionRunsHandsOutOnePack) {
  PlayLevel();
  PlayLevel();
  game.Clock().Advance(DAY);
  game.Run(2);
  const auto& gifts = Testing::Find<Data::Bonus::PresetBonusList>("pack_gifts");
  // Next is the index of the gift to come: 0 was "faraway", already handed out, and 1 is
  // "fairytale". One gift more makes it 2, while a gift handed out twice over would take it past
  // that.
  ASSERT_EQ(gifts.Next().GetValue(CurrentUser()), 1);

  // What the tab asks for waits behind the running action, so nothing it does has come into force.
  CurrentGameData().ResetLevelsPack()->Invoke(CurrentUser(), [](bool /*available*/) {
    LaunchedGame::Require("tab_packs").Require<Engine::Button>().Clicked();
  });
  game.Run(LaunchedGame::SETTLE);

  EXPECT_TRUE(Pack("fairytale").Opened().GetValue(CurrentUser()));
  EXPECT_EQ(gifts.Next().GetValue(CurrentUser()), 2) << "No gift is passed over";
}

TEST_F(MenusTest, ABonusPackIsPlayedThroughAndLeavesTheMainPackAlone) {
  // Opens the pack directly in the user's data, so the main pack stays at its second level and the
  // last line can tell whether it was touched.
  Pack("faraway").Opened().SetValue(CurrentUser(), true);
  game.Click("tab_packs");
  PlayLevel("faraway");
  EXPECT_TRUE(game.Reads("1/3"));

  game.StartLevel("faraway");
  game.FinishLevel();
  // This is the third of the pack's three levels, so no button to continue may follow it.
  game.StartLevel("complete_continue");
  game.FinishLevel();
  EXPECT_FALSE(game.Sees("complete_continue"));
  game.Click("complete_menu");
  ASSERT_THAT(Listed("packs.finished"), ElementsAre("faraway"));
  EXPECT_TRUE(Shows("faraway", "Completed"));

  game.Tap(*game.Require("packs.finished").Find("faraway"));
  game.AwaitSight("pack_finished_ok");
  game.PressBack();
  EXPECT_FALSE(game.Sees("pack_finished_ok"));
  EXPECT_TRUE(game.Sees("PacksPage"));

  game.PressBack();
  EXPECT_TRUE(game.Reads("Level 2"));
}

TEST_F(MenusTest, EachPressOfTheBackKeyTakesOneStepAndNeverLosesALevelUnasked) {
  // Both sights are needed: a popup can lie over a screen that still counts as seen, and a press
  // that goes two steps would show the wrong one of them.
  const auto backShows = [this](std::string_view shown, std::string_view gone) {
    game.PressBack();
    return game.Sees(shown) && !game.Sees(gone);
  };
  game.Click("settings");
  EXPECT_TRUE(backShows("play", "Settings"));
  EXPECT_TRUE(backShows("play", "Paused"));

  game.StartLevel();
  // One difference found here serves as a mark: it must still be counted after the pauses, the
  // time running out and the extra time.
  game.FindOne();
  EXPECT_TRUE(backShows("Paused", "Leave"));
  EXPECT_TRUE(backShows("TopPicture", "Paused"));
  EXPECT_FALSE(game.CurrentLevel().Paused());

  game.Click("pause");
  game.Click("pause_leave");
  // Going back from the question skips the pause popup beneath it and returns straight to the
  // picture.
  EXPECT_TRUE(backShows("TopPicture", "Leave"));
  EXPECT_FALSE(game.Sees("Paused"));

  game.Run(LaunchedGame::Level::LEVEL_SECONDS);
  // With the time up, the back key asks before leaving, and a second press returns to the offer of
  // more time.
  EXPECT_TRUE(backShows("Leave", "play"));
  EXPECT_TRUE(backShows("TimeUp", "Leave"));

  game.Click("time_up_more");
  EXPECT_EQ(game.CurrentLevel().Picture()->DifferencesFound(), 1);
  game.FinishLevel();
  EXPECT_TRUE(backShows("play", "Medal"));
}

TEST_F(MenusTest, EveryButtonSoundsAndReportsItsClick) {
  game.Click("tab_packs");
  auto& scene = Engine::Scenes::Instance().Active();
  for (const auto* button : scene.GetAllInChildren<Engine::Button>()) {
    const SceneObject& object = button->Object();
    // Buttons inside the game view are exempt, since touching the picture is not a menu click.
    const bool isPartOfPicture = object.GetInParents<Core::Gameplay::GameView>() != nullptr;
    EXPECT_TRUE(isPartOfPicture || object.Get<QuillonUI::Elements::ColorButton::ButtonBehaviour>())
        << object.Name();
  }

  std::vector<std::string> heard;
  Engine::AudioMixer::Instance().ClipStarted.Add(&scene,
                                                 [&](const auto& clip) { heard.push_back(clip); });
  game.Click("settings");
  EXPECT_THAT(heard, ElementsAre("button_tap"));
  // The handler refers to the local list, and the mixer outlives this test, so it has to be
  // removed before the list goes.
  Engine::AudioMixer::Instance().ClipStarted.RemoveAll(&scene);
}

TEST_F(MenusTest, PausingHidesThePuzzle) {
  // The strongest contrast between neighbouring pixels, in the picture's strip beside the card.
  const auto sharpness = [this] {
    const auto screen = game.Screenshot();
    int strongest = 0;
    for (int row = 300; row < 1000; ++row) {
      for (int x = 20; x < 50; ++x) {
        // Compares the green channel alone. The window must reach at least column 50 and row 999,
        // the furthest pixel read.
        strongest = std::max(strongest, std::abs(screen.At(x, row).g - screen.At(x + 1, row).g));
      }
    }
    return strongest;
  };
  game.StartLevel();
  EXPECT_GT(sharpness(), 30);
  game.Click("pause");
  EXPECT_LT(sharpness(), 4);

  game.Click("pause_continue");
  EXPECT_GT(sharpness(), 30);
  game.App().SetPaused(true);  // As when the window loses focus: no frame follows.
  ASSERT_TRUE(game.Sees("Paused"));
  EXPECT_LT(sharpness(), 4);
}

}  // namespace
}  // namespace Veldra
