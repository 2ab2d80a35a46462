#pragma once

#include <string>

#include "rules/user/user.h"

namespace Game::Data::Actions {

class UserActionContext;

/// A copy-on-write view of a real user's store: writes stay here, and reads fall through.
class ContextUserParams : public User::BaseUserParams {
 public:
  explicit ContextUserParams(const BaseUserParams& userParams) : _userParams(userParams) {}

  const Value* Find(const std::string& paramId) const override;

 private:
  const BaseUserParams& _userParams;
};

/// The overlay of a real user that an action runs against. Its timers start out idle: they only
/// record the starts and stops of the run.
class ContextUser : public User::User {
 public:
  ContextUser(UserActionContext& context, const BaseUser& original)
      : _contextParams(original.UserParams()), _context(context) {}

  UserActionContext& Context() const { return _context; }

  using Data::User::User::UserParams;
  ContextUserParams& UserParams() override { return _contextParams; }
  bool IsOverlay() const override { return true; }

 private:
  ContextUserParams _contextParams;
  UserActionContext& _context;
};

/// One run of an action: the real user and the overlay that takes the run's writes. The keys of a
/// derived class are the caller's arguments, which action accessors read by name.
class UserActionContext : public Generated<UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "user_action_context";

  explicit UserActionContext(Data::User::User& user) : _user(user), _contextUser(*this, user) {}

  Data::User::User& OriginalUser() const { return _user; }
  ContextUser& User() { return _contextUser; }

  /// Writes the overlay's parameters into the real user, whose subscribers then fire; applies its
  /// timers; and saves the profile. A subscriber or timer action that throws, or a failed save, is
  /// logged and stops nothing.
  void Commit();

 private:
  Data::User::User& _user;
  ContextUser _contextUser;
};

/// A context without properties.
class DefaultUserContext : public Generated<DefaultUserContext, UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "default_user_context";
  using Generated::Generated;
};

}  // namespace Game::Data::Actions
