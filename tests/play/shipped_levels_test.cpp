
/*
 * Plays each offered pack from its first level to its last through the game's own buttons, and
 * checks by pixels that the pictures of each level are fair. The test restarts a level until as
 * many pictures have come up as it can draw, and inspects each once. An inspection takes a
 * screenshot, finds where the top and bottom pictures differ, and hit-tests those places.
 */
#include <cstdlib>
#include <set>
#include <string>

#include "play/level_fixture.h"

namespace Testing {
namespace {

using Engine::Vec2;

class ShippedLevelsTest : public LevelFixture {
 protected:
  static constexpr int DRAWS = 60;

  /// A level draws one of its pictures by lot, so it is restarted until each has come up.
  void InspectEveryPicture() {
    const auto& user = Veldra::CurrentUser();
    // Only the size of this set is used, as the number of different pictures to wait for.
    std::set<const Pictures::Picture*> pictures;
    for (int draw = 0; draw < DRAWS; ++draw) {
      pictures.insert(&Veldra::CurrentPack().CurrentLevel(user).ChoosePicture(user));
    }

    std::set<std::string> seen;
    for (int draw = 0; draw < DRAWS; ++draw) {
      // Two pictures whose differences had the same x positions in the same order would count as
      // one, and the loop would run out into the failure below.
      if (seen.insert(Fingerprint()).second) Inspect();
      if (seen.size() == pictures.size()) return;
      CurrentLevel().Reload();
      AwaitLevel();
    }
    ADD_FAILURE() << "A picture never came up";
  }

 private:
  static std::string Fingerprint() {
    std::string places;
    for (const auto& difference : Picture().Differences()) {
      places += std::to_string(difference.TopView().Object().LocalPosition().x) + ' ';
    }
    return places;
  }

  /// Each difference can be seen and tapped, and the pictures differ nowhere else.
  static void Inspect() {
    constexpr int VISIBLE = 24;  // In the sum of the three channels.
    constexpr int INSET = 8;     // Clear of the rounded corners.
    const auto screen = Screenshot();
    const auto [toScreen, rect] = Require("TopPicture").WorldPlacement();
    const Vec2 from = toScreen.MapPoint(rect.Min());
    const Vec2 to = toScreen.MapPoint(rect.Max());
    const auto drop =
        static_cast<int>(MiddleOf(Require("TopPicture")).y - MiddleOf(Require("BottomPicture")).y);

    std::set<const Engine::SceneObject*> tapped;
    for (int y = static_cast<int>(from.y) + INSET; y < to.y - INSET; y += 3) {
      for (int x = static_cast<int>(from.x) + INSET; x < to.x - INSET; x += 3) {
        // The screenshot counts rows from the top and the scene from the bottom, so y is turned
        // over, and adding the drop leads down to the bottom picture.
        const auto top = screen.At(x, screen.Height() - 1 - y);
        const auto bottom = screen.At(x, screen.Height() - 1 - y + drop);
        // Channels that are 10, 8 and 5 apart sum to 23 and pass as alike; a sum of 24 is
        // hit-tested.
        if (std::abs(top.r - bottom.r) + std::abs(top.g - bottom.g) + std::abs(top.b - bottom.b) <
            VISIBLE)
          continue;
        const auto* hit =
            Engine::View::HitTest(Engine::Vec2Int{x, y}.ToVec2() + Vec2{0.5F, 0.5F}).at(0);
        ASSERT_EQ(hit->Name(), "Hitbox")
            << "A tap on what differs would miss at " << x << ", " << y;
        tapped.insert(hit);
      }
    }
    // The set counts a hitbox once however many pixels lead to it.
    EXPECT_EQ(tapped.size(), Picture().Differences().size());
  }
};

TEST_F(ShippedLevelsTest, EachIsFairAndCanBePlayedToItsEnd) {
  LaunchIntoLevel();
  for (auto* pack : Veldra::OfferedPacks()) {
    Rules().Levels().SetValue(Veldra::CurrentUser(), pack);
    Click("pause");
    StartLevel("pause_restart");

    const int count = Veldra::LevelCount(*pack);
    for (int number = 1; number <= count; ++number) {
      SCOPED_TRACE(pack->CurrentLevel(Veldra::CurrentUser()).Id());
      ASSERT_TRUE(Reads("LEVEL " + std::to_string(number)));
      InspectEveryPicture();
      FinishLevel();
      EXPECT_TRUE(Reads("Level " + std::to_string(number)));
      // In a pack of five, the button shows after levels 1 to 4 and is gone after 5.
      ASSERT_EQ(Sees("complete_continue"), number < count);
      if (number < count) StartLevel("complete_continue");
    }
    EXPECT_EQ(LevelsPassed(), count);
    Click("complete_menu");
    StartLevel();
  }
  EXPECT_FALSE(Ran(Rules().DifferenceFail()));
}

}  // namespace
}  // namespace Testing
