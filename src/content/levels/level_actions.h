#pragma once

#include "rules/actions/user_action.h"

namespace Game::Data::Pictures {

/// Runs when a level's picture has been laid out.
class StartLevelAction : public Generated<StartLevelAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "start_level_action";
  using Generated::Generated;
};

/// Runs when a level has been completed, before the complete menu opens.
class FinishLevelAction : public Generated<FinishLevelAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "finish_level_action";
  using Generated::Generated;
};

/// Runs when the player leaves a level for the menu, or reloads it.
class FailLevelAction : public Generated<FailLevelAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "fail_level_action";
  using Generated::Generated;
};

/// Runs at the first tap on a difference.
class DifferenceFoundAction : public Generated<DifferenceFoundAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "difference_found_action";
  using Generated::Generated;
};

/// Runs at a tap that misses.
class DifferenceFailAction : public Generated<DifferenceFailAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "difference_fail_action";
  using Generated::Generated;
};

/// Runs when the player starts a pack.
class ActivateLevelsPackAction : public Generated<ActivateLevelsPackAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "activate_levels_pack_action";
};

/// Runs when a pack's list item clears its "new" marker.
class ResetNewBonusMarkerAction : public Generated<ResetNewBonusMarkerAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "reset_new_bonus_marker_action";
};

/// Runs right after a pack's activation, to note when it was last played.
class UpdateLastInteractionTimeToCurrentAction
    : public Generated<UpdateLastInteractionTimeToCurrentAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "update_last_interaction_time_to_current_action";
};

}  // namespace Game::Data::Pictures
