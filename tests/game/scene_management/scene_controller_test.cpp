/*
 * Boots a scene controller with templates and follows which screen is active, which is visible and
 * which objects are left in the scene. Screens are built with timed popup transitions, so the
 * tests step the clock by parts of TRANSITION to catch the moment between two screens. Modules are
 * looked up by type, which is why the empty classes below exist.
 */
#include "game/scene_management/scene_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/display/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "game/scene_management/scene_module.h"
#include "support/player.h"
#include "support/test_app.h"
#include "ui/panels/transitions.h"

namespace Veldra::SceneManagement {
namespace {

using Engine::SceneObject;
using Testing::Player;

constexpr float TRANSITION = 1;

class Stage : public SceneController {};
class Hall : public SceneUIModule {};
class Garden : public SceneUIModule {};
class Cellar : public SceneUIModule {};

template <class Module>
void BuildScreen(SceneObject& object) {
  object.Add<Engine::Canvas>();
  auto& panel = object.Add<QuillonUI::Core::BaseUIObject>();
  panel.hiddenByDefault = true;
  AddPopupTransitions(panel, object.AddChild("Card"), TRANSITION);
  // Skips the transition the first time the module is activated; later activations play it in
  // full.
  object.Add<Module>().SetImmediateFirstActivation(true);
}

class SceneControlTest : public testing::Test {
 protected:
  Stage& Boot(std::vector<Prefab> objects) {
    auto& stage = Engine::Scenes::Instance().Active().AddChild("Controller").Add<Stage>();
    stage.bootstrapObjects = std::move(objects);
    stage.Boot();
    return stage;
  }

  Testing::TestApp _app;
};

TEST_F(SceneControlTest, OneScreenIsGoneBeforeTheNextAppears) {
  auto& stage = Boot({{"Hall", BuildScreen<Hall>}, {"Garden", BuildScreen<Garden>}});
  auto& hall = *stage.GetSceneModule<Hall>();
  auto& garden = *stage.GetSceneModule<Garden>();
  EXPECT_TRUE(hall.View().IsVisible()) << "The first time it shows at once";

  // Hall is the active module after booting, so this request from the inactive garden is ignored
  // without an error.
  garden.SwitchTo<Garden>();
  EXPECT_TRUE(hall.IsActive()) << "Only the active module may switch";
  // Cellar is declared but was not among the booted objects, so there is nothing to switch to.
  EXPECT_THROW(hall.SwitchTo<Cellar>(), std::logic_error);

  hall.SwitchTo<Garden>();
  _app.Run(TRANSITION / 2);
  EXPECT_TRUE(Player::Sees("Hall"));
  // During the changeover neither module is active: hall has given up its turn and garden waits
  // until hall is out of sight.
  EXPECT_FALSE(hall.IsActive() || garden.IsActive());
  _app.Run(TRANSITION / 2);
  EXPECT_FALSE(Player::Sees("Hall"));
  EXPECT_EQ(stage.GetActiveModule(), &garden);

  garden.SwitchTo(hall);
  ASSERT_TRUE(_app.RunUntil([&] { return hall.IsActive(); }));
  EXPECT_FALSE(hall.View().IsVisible()) << "The second time it takes its time";
}

TEST_F(SceneControlTest, TheSceneHoldsOnlyItsTemplatesAndEachOnce) {
  auto& scene = Engine::Scenes::Instance().Active();
  scene.AddChild("Leftover");
  auto& stage = Boot({{"Hall", BuildScreen<Hall>}, {"Annex", BuildScreen<Hall>}});
  stage.Boot();
  _app.Step();

  // The three are the controller, Hall and Annex: the leftover is gone, and the second Boot
  // replaced the templates instead of adding to them. Hall and Annex carry the same module type,
  // and the lookup by type gives the one listed first.
  EXPECT_EQ(scene.Children().size(), 3);
  EXPECT_EQ(&stage.GetSceneModule<Hall>()->Object(), stage.GetSceneObject("Hall"));
}

TEST_F(SceneControlTest, AScreenWiderThanNineteenToThirtyTwoGetsTheTabletVariant) {
  const auto select = [](SceneObject& object) {
    object.Add<PrefabSelector>(Prefab{"Popups_Phone", BuildScreen<Hall>},
                               Prefab{"Popups_Tablet", BuildScreen<Garden>});
  };
  // At a height of 1600, a width of 950 is exactly 19/32 and still counts as a phone; 951 is just
  // above it and gets the tablet variant.
  for (const auto& [width, variant] : {std::pair{950, "Popups_Phone"}, {951, "Popups_Tablet"}}) {
    _app.Relaunch();
    Engine::Screen::Resize({width, 1600});
    const auto& stage = Boot({{"Selector", select}});
    _app.Step();

    // The chosen variant is found under "Popups", the part of its name before the underscore, so
    // callers need not know which one was picked.
    EXPECT_EQ(stage.GetSceneObject("Popups")->Name(), variant);
    EXPECT_FALSE(Player::Sees("Selector"));
  }
}

}  // namespace
}  // namespace Veldra::SceneManagement
