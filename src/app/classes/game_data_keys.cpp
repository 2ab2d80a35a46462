/*
 * Ties the fields of `GameData` to text names. One method hands pairs of name and member pointer
 * to the `Fields` object it is given, first a group of keys and then a group of params. It works
 * on the class as a whole and reads no field's value.
 */
#include "content/bonuses/bonus_rewards.h"
#include "content/economy/goods.h"
#include "content/levels/level_actions.h"
#include "content/prompts/modal.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "rules/game/settings.h"
#include "rules/game/statistics.h"
#include "rules/items/items.h"
#include "services/ads/ad_data.h"
#include "services/notifications/notifications.h"

namespace Game::Data::Common {

// As a member of the class, this may point to its fields whatever their access. The compiler
// checks the pointers but not the texts: a renamed member stops the build until it is renamed here
// too, while a mistyped name compiles. The names are the members' own in snake case, without the
// leading underscore, so `_userGold` goes with "user_gold".
void GameData::Describe(Fields<GameData>& fields) {
  fields.Key("version", &GameData::_version)
      .Key("session", &GameData::_session)
      .Key("ad_service", &GameData::_adService)
      .Key("payments", &GameData::_payments)
      .Key("user_gold", &GameData::_userGold)
      .Key("hint_booster", &GameData::_hintBooster)
      .Key("time_booster", &GameData::_timeBooster)
      .Key("gift", &GameData::_gift)
      .Key("settings", &GameData::_settings)
      .Key("gdrp", &GameData::_gdrp)
      .Key("login_action", &GameData::_loginAction)
      .Key("start_action", &GameData::_startAction)
      .Key("set_user_not_new", &GameData::_setUserNotNew)
      .Key("reset_levels_pack", &GameData::_resetLevelsPack)
      .Key("start_level", &GameData::_startLevel)
      .Key("finish_level", &GameData::_finishLevel)
      .Key("fail_level", &GameData::_failLevel)
      .Key("difference_found", &GameData::_differenceFound)
      .Key("difference_fail", &GameData::_differenceFail)
      .Key("show_hint", &GameData::_showHint)
      .Key("add_time", &GameData::_addTime)
      .Key("get_gift", &GameData::_getGift)
      .Key("ui_click", &GameData::_uiClick)
      .Key("like_game", &GameData::_likeGame)
      .Key("rate_us", &GameData::_rateUs)
      .Key("send_report", &GameData::_sendReport)
      .Key("ios_store_review", &GameData::_iosStoreReview)
      .Key("levels_pack_bonus", &GameData::_levelsPackBonus)
      .Key("notifications", &GameData::_notifications);

  // These go through `Param` and not `Key`, so moving a field from one group to the other changes
  // how it is described even if its name stays the same.
  fields.Param("is_admin", &GameData::_isAdmin)
      .Param("seed", &GameData::_seed)
      .Param("user_last_login_time", &GameData::_userLastLoginTime)
      .Param("user_register_time", &GameData::_userRegisterTime)
      .Param("user_initialized", &GameData::_userInitialized)
      .Param("is_new_user", &GameData::_isNewUser)
      .Param("levels", &GameData::_levels)
      .Param("levels_pack", &GameData::_levelsPack)
      .Param("levels_branch", &GameData::_levelsBranch)
      .Param("levels_branch_name", &GameData::_levelsBranchName);
}

}  // namespace Game::Data::Common
