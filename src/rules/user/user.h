#pragma once

#include <string>

#include "data/user/base_user.h"
#include "rules/timers/user_timers_model.h"

namespace Game::Data::User {

/// A player with their running timers.
class User : public Generated<User, BaseUser> {
 public:
  static constexpr std::string_view CLASS_ID = "user";
  static void Describe(Fields<User>& fields);

  Core::Model::Timers::UserTimersModel& TimersModel() { return _timersModel; }
  const Core::Model::Timers::UserTimersModel& TimersModel() const { return _timersModel; }

  /// A record as it was last read or written; the live ones are in the timers model.
  TimerInfo* GetTimers(const std::string& key) const { return _timers.At(key); }

  /// Whether this only stands in for a real user while an action runs.
  virtual bool IsOverlay() const { return false; }

  void Read(ISerialReadInput& input) override;
  void Write(ISerialWriteOutput& output) override;

 private:
  Core::Model::Timers::UserTimersModel::Records _timers;
  Core::Model::Timers::UserTimersModel _timersModel{*this};
};

/// The application's one user.
class UserModel : public User {
 public:
  /// Makes the user's timers tick. Called once, after the profile has been loaded.
  void Initialize();
};

}  // namespace Game::Data::User
