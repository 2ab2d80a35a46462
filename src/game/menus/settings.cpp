/*
 * Keeps toggles and stored on/off options in step in both directions. A change in the stored value
 * moves the toggle, while a change by the player goes to the option's check or uncheck action.
 * `_showingStoredValue` tells the two apart, since both can arrive through `Changed`.
 */
#include "game/menus/settings.h"

#include "engine/core/log.h"
#include "game/current_game.h"
#include "game/popups/rate_us.h"
#include "rules/game/settings.h"

namespace Veldra::UI {

bool Settings::GetBoolSetting(std::string_view name) { return OptionIsOn(name); }

void Settings::OnFirstFrame() {
  for (const auto& [toggle, name] : options) {
    if (const auto* option = FindOption(name)) {
      Bind(*toggle, *option);
    } else {
      Engine::Log::Error("The game data has no on/off option \"{}\".", name);
      toggle->SetInteractable(false);
    }
  }
  if (rateUsButton) {
    rateUsButton->Clicked.Add(&RateUs::OpenRateUrl);
    rateUsButton->Object().SetActive(RateUs::HasStore());
  }
}

void Settings::Bind(Engine::Toggle& toggle, const Data::Settings::SettingsBoolOption& option) {
  // The option is captured by reference, so it must outlive the subscription and the toggle's
  // handler.
  const Engine::Handler<> showStoredValue{this, [this, toggle = Engine::Handle(&toggle), &option] {
                                            _showingStoredValue = true;
                                            toggle->SetOn(option.Value().GetValue(CurrentUser()));
                                            _showingStoredValue = false;
                                          }};
  // Sets the starting position before the `Changed` handler below is attached.
  showStoredValue();
  option.Value().Subscribe(CurrentUser(), showStoredValue);
  toggle.Changed.Add(this, [this, &option, showStoredValue](bool on) {
    // Without this, showing a stored value could invoke an action as if the player had moved the
    // toggle.
    if (_showingStoredValue) return;
    on ? InvokeAction(option.Check(), "check") : InvokeAction(option.Uncheck(), "uncheck");
    showStoredValue();  // The rules may have refused.
  });
}

}  // namespace Veldra::UI
