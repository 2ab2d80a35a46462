#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rules/actions/user_action_context.h"
#include "rules/conditions/condition.h"
#include "rules/operations/user_operation.h"

namespace Game::Data::Actions {

/// Something a player does, as the game data defines it: an operation, and the condition under
/// which it is available.
class UserAction : public Generated<UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "user_action";
  static void Describe(Fields<UserAction>& fields) {
    fields.Key("available", &UserAction::_available).Key("operation", &UserAction::_operation);
  }

  Condition::Condition& Available() const { return Required(_available, "available"); }
  UserOperation* Operation() const { return _operation; }

  /// Hears of an exception from a run.
  using FailureHandler = Engine::Handler<const std::exception&>;

  /// Runs the action now or, if an action of this user is running, once that and those queued
  /// before have finished. The callback hears whether the action was available, after the commit.
  /// With `failed`, an exception from the run goes there instead of to the caller that drains the
  /// queue, and the run counts as not available.
  ///
  /// `caller` names who asks, as "trigger welcome" or "difference_found": a run that fails behind
  /// another is logged with it and with the action's id.
  void Invoke(std::string_view caller, Data::User::User& user, Engine::Handler<bool> callback = {},
              FailureHandler failed = {});
  void Invoke(std::string_view caller, std::shared_ptr<UserActionContext> context,
              Engine::Handler<bool> callback = {}, FailureHandler failed = {});
  /// As above, for a caller that the log need not name.
  void Invoke(Data::User::User& user, Engine::Handler<bool> callback = {},
              FailureHandler failed = {});
  void Invoke(std::shared_ptr<UserActionContext> context, Engine::Handler<bool> callback = {},
              FailureHandler failed = {});

  /// The action's id, if it has one: its own or, for one that stands at the top of its document,
  /// the one it has there.
  std::optional<std::string> KnownId() const;

  /// The context of the latest run, available or not; null before the first.
  UserActionContext* CurrentContext() const { return _currentContext.get(); }
  /// The overlay user of the latest run.
  ContextUser* User() const { return _currentContext ? &_currentContext->User() : nullptr; }

  void ReadPost() override;

 protected:
  void SetAvailableCondition(Condition::Condition& condition) { _available = &condition; }

 private:
  bool ServiceCall(const std::shared_ptr<UserActionContext>& context);
  /// What the log says of a call of this action.
  std::string NameCall(std::string_view caller) const;

  Condition::ConditionTrue _always;
  Condition::Condition* _available = &_always;
  UserOperation* _operation = nullptr;
  std::shared_ptr<UserActionContext> _currentContext;
};

/// An action that is a library object.
class StaticUserAction : public Generated<StaticUserAction, WithId<UserAction>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_user_action";
  static void Describe(Fields<StaticUserAction>& fields) {
    fields.Key("id", &StaticUserAction::_id);
  }
  using Generated::Generated;
};

/// An action that needs no context of its own.
class DefaultUserAction : public Generated<DefaultUserAction, UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "default_user_action";
};

}  // namespace Game::Data::Actions
