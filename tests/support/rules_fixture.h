#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/user/user_service.h"
#include "framework/runtime/runtime_service.h"
#include "framework/time/time_service.h"
#include "rules/actions/action_call_service.h"
#include "rules/actions/user_action.h"
#include "rules/items/items.h"
#include "rules/triggers/scheduled_condition_service.h"
#include "rules/triggers/trigger_service.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Testing {

/// Counts the saves in place of writing them, and fails them on request.
class CountingUserService : public Game::Core::Service::User::IUserService {
 public:
  int saves = 0;
  bool diskFull = false;

  void Init() override { OnCompletedEvent(*this); }
  void SaveUser() override {
    if (diskFull) throw std::runtime_error("No space left on device");
    ++saves;
  }
};

/// An application with the services that the rules need. Load game data with `LoadGameData`.
class RulesFixture : public testing::Test {
 protected:
  using UserService = Game::Core::Service::User::IUserService;

  RulesFixture() : RulesFixture(std::make_unique<CountingUserService>()) {}
  explicit RulesFixture(std::unique_ptr<UserService> profile) {
    RegisterServices(std::move(profile));
  }

  static void RegisterServices(std::unique_ptr<UserService> profile) {
    using namespace Game::Core;
    using namespace Game::Core::Service;
    auto& services = ServiceLocator::Instance();
    auto& model = Model::Model::Instance();
    services.RegisterService<IActionCallService>(std::make_unique<ActionCallService>());
    services.RegisterService<ITriggerService>(std::make_unique<TriggerService>()).Connect(model);
    services
        .RegisterService<IScheduleConditionService>(std::make_unique<ScheduledConditionService>())
        .Connect(model);
    services.RegisterService<UserService>(std::move(profile));
    services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
    services.RegisterService<ITimeService>(std::make_unique<TimeService>());
  }

  template <class Key>
  static Key& Service() {
    return Game::Core::RequireService<Key>();
  }
  static CountingUserService& Profile() {
    return dynamic_cast<CountingUserService&>(Service<UserService>());
  }
  static Game::Data::User::UserModel& User() { return Game::Core::Model::Model::Instance().User(); }

  /// Starts the timers and the triggers, as the end of start-up does.
  static void StartRules() {
    User().Initialize();
    Service<Game::Core::Service::ITriggerService>().Initialize();
  }

  static int Now() { return Service<Game::Core::ITimeService>().GetCurrentTime(); }
  static void SetNow(int seconds) {
    Service<Game::Core::ITimeService>().UpdateCurrentTime(seconds);
  }

  /// Lets the clock and the runtime service run, in frames of a quarter of a second.
  void Pass(int seconds) {
    constexpr int FRAMES_PER_SECOND = 4;
    constexpr float FRAME = 1.0F / FRAMES_PER_SECOND;
    for (int frame = 0; frame < seconds * FRAMES_PER_SECOND; ++frame) {
      _app.Clock().Advance(FRAME);
      _app.App().Step();
      Service<Game::Core::IRuntimeService>().UpdateTime(FRAME);
    }
  }

  /// Invokes a loaded action for the application's user, and gives what its callback heard.
  static std::optional<bool> Invoke(const std::string& actionId) {
    const auto ran = std::make_shared<std::optional<bool>>();
    Find<Game::Data::Actions::UserAction>(actionId).Invoke(User(),
                                                           [ran](bool result) { *ran = result; });
    return *ran;
  }

  /// Runs the operation as an action of the application's user.
  static void Apply(const std::string& operation) {
    ReadObject<Game::Data::Actions::UserAction>("<user_action><operation>" + operation +
                                                "</operation></user_action>")
        .Invoke(User());
  }

  static int Count(const std::string& itemId) {
    return Find<Game::Data::Item::Item>(itemId).Count().GetValue(User());
  }

  TestApp _app;
};

}  // namespace Testing
