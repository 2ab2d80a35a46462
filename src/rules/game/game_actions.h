#pragma once

#include <optional>
#include <string>
#include <utility>

#include "rules/actions/user_action.h"

namespace Game::Data::Common {

/// Runs at every launch, once the profile has been loaded.
class GameLoginAction : public Generated<GameLoginAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "game_login_action";
};

/// The context of the login.
class GameLoginActionContext
    : public Generated<GameLoginActionContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "game_login_action_context";
  using Generated::Generated;
};

/// Runs as the main module becomes active.
class GameStartAction : public Generated<GameStartAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "game_start_action";
};

/// The context of the start action.
class GameStartActionContext
    : public Generated<GameStartActionContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "game_start_action_context";
  using Generated::Generated;
};

/// Runs when a level is completed, so that the player no longer counts as new.
class UserNotNewAction : public Generated<UserNotNewAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "user_not_new_action";
};

/// Stands for the arguments of `UserNotNewAction`, which has none. It is not an action context.
class UserNotNewContext : public Generated<UserNotNewContext> {
 public:
  static constexpr std::string_view CLASS_ID = "user_not_new_context";

  explicit UserNotNewContext(User::User& /*user*/) {}
};

/// Runs as the start menu becomes active.
class ResetLevelsPackAction : public Generated<ResetLevelsPackAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "reset_levels_pack_action";
};

/// The context of the pack reset.
class ResetLevelsPackContext
    : public Generated<ResetLevelsPackContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "reset_levels_pack_context";
  using Generated::Generated;
};

/// Runs when the player clicks a control that has an analytics name.
class UiClickAction : public Generated<UiClickAction, Actions::StaticUserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "ui_click_action";
  using Generated::Generated;
};

/// Says which control was clicked.
class UiClickContext : public Generated<UiClickContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "ui_click_context";
  static void Describe(Fields<UiClickContext>& fields) {
    fields.Key("ui_element_name", &UiClickContext::_uiElementName);
  }
  using Generated::Generated;

  const std::optional<std::string>& UiElementName() const { return _uiElementName; }
  void SetUiElementName(std::optional<std::string> name) { _uiElementName = std::move(name); }

 private:
  std::optional<std::string> _uiElementName;
};

}  // namespace Game::Data::Common
