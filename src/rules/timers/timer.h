#pragma once

#include <vector>

#include "rules/actions/user_action.h"

namespace Game::Data::Item {
class ExpiringItem;
}

namespace Game::Data::Timer {

/// An action that a timer runs.
class TimerAction : public Generated<TimerAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "timer_action";
};

/// The context of a timer's action.
class TimerActionContext : public Generated<TimerActionContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "timer_action_context";
  using Generated::Generated;
};

/// A number of periods, with an action for the end of each but the last and one for the stop. Each
/// user's run of it is a `TimerInfo` in that user's timers model.
class Timer : public Generated<Timer, WithId<DataObject>> {
 public:
  static constexpr std::string_view CLASS_ID = "timer";
  static void Describe(Fields<Timer>& fields);
  using Generated::Generated;

  /// The length of a period, in seconds; always positive.
  int Duration() const { return _duration; }
  /// The number of periods; 0 for a timer without end.
  int Repeat() const { return _repeat; }

  /// Kept with the data, but never run.
  TimerAction* OnStartAction() const { return _onStartAction; }
  TimerAction* OnStopAction() const { return _onStopAction; }
  TimerAction* OnTickAction() const { return _onTickAction; }

  /// A timer that is running keeps its start. A start time of 0 or less stops it.
  void Start(User::User& user, int startTime);
  void Stop(User::User& user);

  // These run the action, if there is one and it is available.
  void OnTick(User::User& user) const;
  void OnStop(User::User& user) const;

  void LinkItem(const Item::ExpiringItem& item);
  /// The sum of the user's counts of the linked items.
  int GetRepeatCountLeft(const BaseUser& user) const;
  void SubscribeRepeatCountChanged(BaseUser& user, const Engine::Handler<>& handler) const;
  void UnsubscribeRepeatCountChanged(BaseUser& user, const Engine::Handler<>& handler) const;

  /// Throws `DataError` unless the duration is positive.
  void CheckDuration() const;
  void ReadPost() override { CheckDuration(); }

 private:
  int _duration = 0;
  int _repeat = 1;
  TimerAction* _onStartAction = nullptr;
  TimerAction* _onStopAction = nullptr;
  TimerAction* _onTickAction = nullptr;
  std::vector<const Item::ExpiringItem*> _linkedItems;
};

}  // namespace Game::Data::Timer
