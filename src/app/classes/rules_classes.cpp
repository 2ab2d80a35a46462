#include "app/classes/class_list.h"
#include "rules/accessors/abstract_accessor.h"
#include "rules/conditions/comparator.h"
#include "rules/conditions/composite_conditions.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "rules/game/settings.h"
#include "rules/game/statistics.h"
#include "rules/items/items.h"
#include "rules/timers/timer.h"

namespace Game::Data {

namespace Actions {
namespace {

void AddActions(ClassList& classes) {
  classes.Add<UserAction, StaticUserAction, DefaultUserAction>();
  classes.Add<UserActionContext, DefaultUserContext>();
  classes.Add<UserOperation>();
}

void AddAccessors(ClassList& classes) {
  classes.Add<AbstractAccessor, AbstractBoolAccessor, AbstractIntAccessor, AbstractStringAccessor,
              AbstractObjectAccessor>();
}

}  // namespace
}  // namespace Actions

namespace Condition {
namespace {

void AddConditions(ClassList& classes) {
  classes.Add<Compare, CompareInt>();
  classes.Add<Condition, ConditionTrue, ConditionFalse, ConditionAnd, ConditionOr, ConditionNot,
              StaticCondition>();
}

}  // namespace
}  // namespace Condition

namespace Common {
namespace {

void AddGame(ClassList& classes) {
  classes.Add<GameData, Session, Payments>();
  classes.Add<GameLoginAction, GameLoginActionContext, GameStartAction, GameStartActionContext>();
  classes.Add<UserNotNewAction, UserNotNewContext, ResetLevelsPackAction, ResetLevelsPackContext>();
  classes.Add<UiClickAction, UiClickContext>();
}

}  // namespace
}  // namespace Common

void AddRulesClasses(ClassList& classes) {
  Actions::AddActions(classes);
  Actions::AddAccessors(classes);
  Condition::AddConditions(classes);
  Common::AddGame(classes);
  classes.Add<User::User, User::TimerInfo>();
  classes.Add<Timer::Timer, Timer::TimerAction, Timer::TimerActionContext>();
  classes.Add<Item::Item, Item::ClientItem, Item::ExpiringItem, Item::TimestampItem, Item::Ad,
              Item::Flag, Item::Migration>();
  classes
      .Add<Settings::Settings, Settings::SettingsOption, Settings::SettingsBoolOption,
           Settings::SettingsBoolOptionCheckAction, Settings::SettingsBoolOptionCheckContext,
           Settings::SettingsBoolOptionUncheckAction, Settings::SettingsBoolOptionUncheckContext>();
  classes.Add<Gdrp::GdrpData, Gdrp::GdrpAcceptAction, Gdrp::GdrpAcceptContext>();
}

}  // namespace Game::Data
