/*
 * Checks that a toggle and a boolean option of the rules stay in step, whichever of them moves
 * first. A tap goes through the option's check or uncheck action, while Apply sets the value
 * directly, past both actions and their count.
 */
#include "game/menus/settings.h"

#include "game/game_stage.h"

namespace Veldra::UI {
namespace {

using namespace Testing;
using namespace Testing::Markup;

std::string SetSound(const std::string& value) {
  return R"(<user_operation_set_bool object="sound" param_bool="value" value=")" + value + "\"/>";
}

/// A "Sound" option that counts the changes asked of it, and that only a key switches on.
class SettingsTest : public GameStage {
 protected:
  SettingsTest() {
    // Switching on needs a key and switching off needs nothing. No test here gives a key, so a tap
    // that asks for "on" is refused.
    const auto check = Does(Steps({SetSound("true"), Add("asked")}), Has("key", "gt", 0));
    const auto uncheck = Does(Steps({SetSound("false"), Add("asked")}));
    LoadGame(R"(<game_data id="game" settings="settings"/><item id="asked"/><item id="key"/>
                <settings id="settings"><options><element>sound</element></options></settings>)" +
             Tag("settings_bool_option",
                 Tag("check", Tag("settings_bool_option_check_action", check)) +
                     Tag("uncheck", Tag("settings_bool_option_uncheck_action", uncheck)),
                 R"(id="sound" name="Sound")"));
    Apply(SetSound("true"));
  }

  Engine::Toggle& ToggleFor(const std::string& option) {
    return Build(option,
                 [&](Engine::SceneObject& object) {
                   object.Add<Settings>().options = {{&object.Add<Engine::Toggle>(), option}};
                 })
        .Require<Engine::Toggle>();
  }
};

TEST_F(SettingsTest, ATapAsksOnceAndARuleMovesTheToggleWithoutAsking) {
  const auto& toggle = ToggleFor("Sound");
  EXPECT_TRUE(toggle.IsOn());
  _player.Tap("Sound");
  EXPECT_FALSE(Settings::GetBoolSetting("Sound"));

  Apply(SetSound("true"));
  EXPECT_TRUE(toggle.IsOn());
  // The one request is the tap's uncheck; Apply does not add to the count.
  EXPECT_EQ(Count("asked"), 1);
}

TEST_F(SettingsTest, ARefusedChangeSpringsBackAndDoesNotSwallowTheNext) {
  const auto& toggle = ToggleFor("Sound");
  _player.Tap("Sound");
  // The first tap switches the sound off; this one asks for "on" without a key, so the toggle must
  // return to off.
  _player.Tap("Sound");
  EXPECT_FALSE(toggle.IsOn());

  Apply(SetSound("true"));
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(SettingsTest, AToggleForAMissingOptionIsDisabledAndLogged) {
  // The capture has to exist before the toggle is built, since the error is logged while the
  // toggle is set up.
  const LogCapture log;
  EXPECT_FALSE(ToggleFor("Subtitles").IsInteractable());
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Subtitles")));
}

}  // namespace
}  // namespace Veldra::UI
