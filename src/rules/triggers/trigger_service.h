#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "framework/services/service.h"
#include "rules/game/model.h"

namespace Game::Data::Actions {
class ActionTrigger;
}

namespace Game::Core::Service {

/// Collects the triggers while the game data is read, and runs their actions once it is started.
class ITriggerService : public virtual IService {
 public:
  /// A trigger that is registered after `Initialize` is never started.
  virtual void RegisterTrigger(Data::Actions::ActionTrigger& trigger) = 0;
  /// For a document that turns out to be unreadable, before `Initialize`.
  virtual void UnregisterTrigger(Data::Actions::ActionTrigger& trigger) = 0;

  /// Watches every trigger's condition for the application's user, and runs the actions that are
  /// available already. A condition that cannot be watched is logged, and checked this once. A
  /// trigger whose condition or action throws counts as not available, and is logged once.
  virtual void Initialize() = 0;
};

/// The trigger service.
class TriggerService : public ITriggerService {
 public:
  /// A trigger that fires more often than this in one frame is taken to be firing itself without
  /// end. That is logged, and it is passed over for the rest of the frame.
  static constexpr int MAX_RUNS_PER_FRAME = 100;

  void Connect(Model::Model& model) { _model = &model; }

  /// In the order they were registered.
  const std::vector<Data::Actions::ActionTrigger*>& Triggers() const { return _triggers; }

  void RegisterTrigger(Data::Actions::ActionTrigger& trigger) override;
  void UnregisterTrigger(Data::Actions::ActionTrigger& trigger) override;
  void Initialize() override;

 private:
  Data::User::UserModel& User() const;
  void Start(Data::Actions::ActionTrigger& trigger);
  void AddToQueue(Data::Actions::ActionTrigger& trigger);
  void UpdateQueue();
  bool IsAvailable(const Data::Actions::ActionTrigger& trigger);
  /// Counts a run, and tells whether it is within the limit.
  bool AllowRun(const Data::Actions::ActionTrigger& trigger);

  Model::Model* _model = nullptr;
  std::vector<Data::Actions::ActionTrigger*> _triggers;
  std::deque<Data::Actions::ActionTrigger*> _invocationQueue;

  std::uint64_t _countedFrame = 0;
  std::unordered_map<const Data::Actions::ActionTrigger*, int> _runsInFrame;
};

}  // namespace Game::Core::Service
