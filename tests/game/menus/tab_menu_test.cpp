/*
 * Taps through a small tab menu and records each switch in the diary as the tab's name and index,
 * such as "C1". The fixture initialises the menu with tab A alone; AddTabC brings in a second tab
 * and initialises the menu again, as happens when a tab becomes available later.
 */
#include "game/menus/tab_menu.h"

#include "engine/widgets/layout.h"
#include "game/game_stage.h"

namespace Veldra::UI {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using Testing::Player;

/// A menu with the tabs A, B and C, of which only A is there at first.
class TabMenuTest : public Testing::GameStage {
 protected:
  TabMenuTest() {
    menu.OnSwitch.Add(
        [this](NavItem& item) { Note(item.Object().Name() + std::to_string(item.Index()))(); });
    menu.Init();
  }

  static void BuildMenu(SceneObject& object) {
    auto& bar = object.AddChild("Bar").Dock(Engine::Anchor::BOTTOM, 100);
    bar.Add<Engine::Row>();
    object.Add<TabMenu>().navigationView = &bar.Add<NavigationView>();
    for (const std::string name : {"A", "B", "C"}) {
      auto& page = object.AddChild("Page " + name);
      page.Add<Engine::Text>(name);
      page.SetActive(false);
      auto& tab = bar.AddChild(name);
      auto& driver = tab.Add<ButtonNavItemDriver>();
      driver.button = &tab.Add<Engine::Button>();
      driver.buttonImage = &tab.Add<Engine::Image>();
      tab.Add<NavItem>(page.Add<PageView>(), driver);
      tab.SetActive(name == "A");
    }
  }

  // Init has to run again for the menu to take in the new tab. The last line empties the diary, so
  // that a test sees its own switches alone.
  void AddTabC() {
    menu.Object().Find("C")->SetActive(true);
    menu.Init();
    menu.Show(/*immediate=*/true);
    _app.Step();
    ReadDiary();
  }

  TabMenu& menu = Build("Menu", BuildMenu).Require<TabMenu>();
};

TEST_F(TabMenuTest, TheBarShowsOnlyWhenThereIsAChoice) {
  menu.Show(/*immediate=*/true);
  EXPECT_THAT(Player::Texts(), ElementsAre("A"));
  EXPECT_FALSE(Player::Sees("Bar"));

  AddTabC();
  EXPECT_TRUE(Player::Sees("Bar"));
}

TEST_F(TabMenuTest, EachTapSwitchesOnceHoweverOftenTheMenuWasInitialised) {
  AddTabC();
  _player.Tap("C");
  EXPECT_THAT(Player::Texts(), ElementsAre("C"));
  // The active tab is marked by switching its button image off, and the others keep theirs.
  EXPECT_FALSE(Player::Require("C").Require<Engine::Image>().Enabled());
  EXPECT_TRUE(Player::Require("A").Require<Engine::Image>().Enabled());

  _player.Tap("C");
  _player.Tap("A");
  // Three taps give three entries, so the second Init has not doubled the handlers, and a tap on
  // the active tab still counts. C has index 1 because the inactive B is not numbered.
  EXPECT_THAT(ReadDiary(), ElementsAre("C1", "C1", "A0"));
}

TEST_F(TabMenuTest, TheActiveTabIsActivatedAnewWhenTheMenuShowsAgain) {
  AddTabC();
  _player.Tap("C");
  menu.Hide(/*immediate=*/true);
  menu.Show(/*immediate=*/true);

  // The second entry comes from Show: the menu returns to C, not to the first tab, and reports it
  // again.
  EXPECT_THAT(ReadDiary(), ElementsAre("C1", "C1"));
  EXPECT_THAT(Player::Texts(), ElementsAre("C"));
}

}  // namespace
}  // namespace Veldra::UI
