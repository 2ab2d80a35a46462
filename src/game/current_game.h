#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/service_locator.h"
#include "rules/actions/user_action.h"
#include "rules/game/game_data.h"
#include "rules/user/user.h"

namespace Game::Core::Service {}

namespace Game::Data::Bonus {
class BonusPack;
}

namespace Game::Data::Pictures {
class Levels;
}

namespace Game::Data::Settings {
class SettingsBoolOption;
}

// What every screen reaches for: the rules, the player and the services.

namespace Veldra {

namespace Data = ::Game::Data;
namespace Service = ::Game::Core::Service;
using ::Game::Core::RequireService;
using ::Game::Core::Serial::Required;

/// The root of the game data. Throws before start-up has loaded it.
Data::Common::GameData& CurrentGameData();

Data::User::UserModel& CurrentUser();

/// The level pack that the player is in.
Data::Pictures::Levels& CurrentPack();

/// The packs that the player is offered.
const std::vector<Data::Pictures::Levels*>& OfferedPacks();

int LevelCount(const Data::Pictures::Levels& pack);

/// What the daily pack bonus hands out next; null when it has handed out everything.
const Data::Bonus::BonusPack* NextBonusPack();

/// Runs an action of the game data for the player. A screen must not be left half-way by a mistake
/// in the rules, so an action that is missing or fails is logged under its key, and no more.
void InvokeAction(Data::Actions::UserAction* action, std::string_view key,
                  std::shared_ptr<Data::Actions::UserActionContext> context = nullptr);

/// Tells the game data that the player has used this element of the screen.
void ReportClick(std::string elementName);

/// Whether the player has accepted the privacy policy and the terms of use.
bool ConsentAccepted();

/// The on/off settings option of this name, or null.
Data::Settings::SettingsBoolOption* FindOption(std::string_view name);

/// An option that the game data lacks counts as off.
bool OptionIsOn(std::string_view name);

}  // namespace Veldra
