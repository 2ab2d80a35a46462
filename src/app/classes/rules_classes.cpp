/*
 * Adds the rules layer's classes to the shared list. The larger groups have functions of their own
 * inside the namespaces of their classes, where short names are enough. `AddRulesClasses` calls
 * these first and then adds the smaller groups itself. A class must be declared before it can be a
 * template argument, so one from a further header needs that header included above.
 */
#include "app/classes/class_list.h"
#include "rules/accessors/action_accessors.h"
#include "rules/accessors/choice_accessors.h"
#include "rules/accessors/combining_accessors.h"
#include "rules/accessors/object_accessors.h"
#include "rules/accessors/proxy_accessors.h"
#include "rules/accessors/settings_accessors.h"
#include "rules/accessors/time_accessors.h"
#include "rules/accessors/value_accessors.h"
#include "rules/conditions/compare_conditions.h"
#include "rules/conditions/composite_conditions.h"
#include "rules/conditions/reserved_conditions.h"
#include "rules/conditions/time_conditions.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "rules/game/settings.h"
#include "rules/game/statistics.h"
#include "rules/items/items.h"
#include "rules/operations/flow_operations.h"
#include "rules/operations/param_operations.h"
#include "rules/operations/timer_operations.h"
#include "rules/timers/timer.h"
#include "rules/triggers/action_trigger.h"

namespace Game::Data {

namespace Actions {
namespace {

void AddActions(ClassList& classes) {
  classes.Add<UserAction, StaticUserAction, DefaultUserAction>();
  classes.Add<UserActionContext, DefaultUserContext>();
  classes.Add<ActionTrigger, ScheduledActionTrigger, ScheduledTriggerAction>();
}

void AddOperations(ClassList& classes) {
  classes.Add<UserOperation, UserOperationList, ConditionalUserOperation, UserVoidOperation,
              UserOperationDebug, UserOperationAddTurns>();
  // Setting comes in four value types, bool, int, string and object, while adding exists for int
  // alone.
  classes.Add<UserOperationSetBool, UserOperationSetInt, UserOperationSetString,
              UserOperationSetObject, UserOperationAddInt>();
  classes.Add<UserOperationTimerStart, UserOperationTimerStop>();
}

// Most rows below are one family of accessors, with a class for each value type:
// `ObjectIntAccessor` is the int member of the `Object` row. A value type added to one family does
// not reach the others by itself.
void AddAccessors(ClassList& classes) {
  classes.Add<AbstractAccessor, AbstractBoolAccessor, AbstractIntAccessor, AbstractStringAccessor,
              AbstractObjectAccessor>();
  classes.Add<ValueBoolAccessor, ValueIntAccessor, ValueStringAccessor, ValueObjectAccessor>();
  classes.Add<ObjectBoolAccessor, ObjectIntAccessor, ObjectStringAccessor, ObjectObjectAccessor>();
  classes.Add<ObjectParamBoolAccessor, ObjectParamIntAccessor, ObjectParamStringAccessor,
              ObjectParamObjectAccessor>();
  classes.Add<ActionBoolAccessor, ActionIntAccessor, ActionStringAccessor, ActionObjectAccessor>();
  // This family has no object accessor, unlike the rows above.
  classes.Add<SettingsBoolAccessor, SettingsIntAccessor, SettingsStringAccessor>();
  classes.Add<NullObjectAccessor, CurrentTimeAccessor, ValueStringTimeToUnixTimeAccessor>();
  classes.Add<AccumulatorIntAccessor, ConcatStringAccessor, IntToStringAccessor,
              ConditionalIntAccessor>();
  classes.Add<RandomValueIntAccessor, RandomObjectAccessor, RandomObject>();
  classes.Add<Ab::AbObjectAccessor, Ab::AbObject>();

  // Pairs the abstract accessor of each value type with the proxy of the same type. The proxies
  // enter the list only through these pairs and are in none of the `Add` calls above.
  // `AbstractAccessor`, which names no value type, has no pair.
  classes.AddTextForm<AbstractBoolAccessor, ProxyBoolAccessor>();
  classes.AddTextForm<AbstractIntAccessor, ProxyIntAccessor>();
  classes.AddTextForm<AbstractStringAccessor, ProxyStringAccessor>();
  classes.AddTextForm<AbstractObjectAccessor, ProxyObjectAccessor>();
}

}  // namespace
}  // namespace Actions

namespace Condition {
namespace {

void AddConditions(ClassList& classes) {
  classes.Add<Compare, CompareInt, RuntimePlatform, PaymentsParam>();
  // Plain `Condition` is the class here. In `AddRulesClasses`, outside this namespace, the same
  // word finds the namespace.
  classes.Add<Condition, ConditionTrue, ConditionFalse, ConditionAnd, ConditionOr, ConditionNot,
              StaticCondition>();
  classes.Add<ConditionCompareInt, ConditionCompareBool, ConditionCompareString,
              ConditionCompareObject, ConditionComparePlatform, ConditionRandom>();
  classes.Add<ConditionItemCount, ConditionAdViewed>();
  classes.Add<ConditionTimerActive, ConditionInterval, ConditionTimeInterval,
              ConditionTimestampInterval>();
  classes.Add<ConditionNewUser, ConditionSessionDays, ConditionPaymentsCount, ConditionItemMod,
              ConditionRegisterTime, ConditionUserPayments>();
}

}  // namespace
}  // namespace Condition

namespace Common {
namespace {

// `GameData` is the class whose fields `GameData::Describe` names. A field added there with a new
// class as its type may need that class in the list as well.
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
  Actions::AddOperations(classes);
  Actions::AddAccessors(classes);
  Condition::AddConditions(classes);
  Common::AddGame(classes);
  // From here on the names carry their namespaces, because at this level `User` or `Timer` alone
  // would mean the namespace and not the class inside it.
  classes.Add<User::User, User::TimerInfo>();
  classes.Add<Timer::Timer, Timer::TimerAction, Timer::TimerActionContext>();
  classes.Add<Item::Item, Item::ClientItem, Item::ExpiringItem, Item::TimestampItem, Item::Ad,
              Item::Flag, Item::Migration>();
  // Checking and unchecking are separate actions, each with a context of its own.
  classes
      .Add<Settings::Settings, Settings::SettingsOption, Settings::SettingsBoolOption,
           Settings::SettingsBoolOptionCheckAction, Settings::SettingsBoolOptionCheckContext,
           Settings::SettingsBoolOptionUncheckAction, Settings::SettingsBoolOptionUncheckContext>();
  classes.Add<Gdrp::GdrpData, Gdrp::GdrpAcceptAction, Gdrp::GdrpAcceptContext>();
}

}  // namespace Game::Data
