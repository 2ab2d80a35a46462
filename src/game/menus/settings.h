#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/controls.h"
#include "game/scene_management/scene_module.h"

namespace Game::Data::Settings {
class SettingsBoolOption;
}

namespace Veldra::UI {

/// Binds toggles to the game data's settings options. A toggle asks for a change through its
/// option's actions, and always ends up showing the value that is stored.
class Settings : public Engine::Component {
 public:
  struct OptionToggle {
    Engine::Handle<Engine::Toggle> toggle;
    std::string configOptionName;
  };

  std::vector<OptionToggle> options;
  /// Shown only if there is a store.
  Engine::Handle<Engine::Button> rateUsButton;

  static bool GetBoolSetting(std::string_view name);

 private:
  void OnFirstFrame() override;
  void Bind(Engine::Toggle& toggle, const ::Game::Data::Settings::SettingsBoolOption& option);

  bool _showingStoredValue = false;  ///< The toggle is being moved by us, not by the player.
};

}  // namespace Veldra::UI

namespace Veldra::SceneManagement::Modules {

/// A screen with no logic of its own.
class Settings : public SceneUIModule {};

}  // namespace Veldra::SceneManagement::Modules
