/*
 * Runs the notification service against a fake desktop and a clock moved by hand. Pausing the game
 * makes the service schedule what the game data lists and finds available; stepping the app then
 * shows whatever has come due, and resuming cancels the rest. Clicks travel the other way, from
 * the fake desktop through a step of the app to the action in the data. Actions only add to item
 * counts, which is how the tests see that they ran.
 */
#include "services/notifications/notification_service.h"

#include <gmock/gmock.h>

#include "data/config/locale_service.h"
#include "engine/core/frame.h"
#include "engine/device/android_helper.h"
#include "engine/locale/localization.h"
#include "engine/sdk/desktop_notifier.h"
#include "engine/sdk/installed_sdk.h"
#include "rules/game/game_data.h"
#include "support/recording_analytics.h"
#include "support/rules_fixture.h"

namespace Game::Core::Service {
namespace {

using Engine::LocalNotification;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

// Only "daily" repeats. "gift" depends on the player having at least one gift, so it stays out of
// the schedule until GIVE_GIFT has been applied. Its slots fall 2 and 10 hours after the pause.
const std::string GAME = R"(
  <game_data id="game"><notifications>all</notifications></game_data>
  <item id="gifts"/><item id="clicks"/><item id="reports"/>
  <notifications id="all">
    <list><element>daily</element><element>gift</element></list>
    <on_notifications_turn_off_action><default_user_action><operation>
      <user_operation_add_int object="reports" param_int="count" value="1"/>
    </operation></default_user_action></on_notifications_turn_off_action>
  </notifications>
  <notification id="daily">
    <available><condition_true/></available>
    <notification_time_strategy>
      <relative_interval_time_strategy repeat="true" first_notification_time_offset="3600"
                                       repeat_interval="43200"/>
    </notification_time_strategy>
    <on_click_action><default_user_action><operation>
      <user_operation_add_int object="clicks" param_int="count" value="1"/>
    </operation></default_user_action></on_click_action>
  </notification>
  <notification id="gift">
    <available><condition_item_count item="gifts" compare="ge" count="1"/></available>
    <notification_time_strategy>
      <relative_interval_time_strategy first_notification_time_offset="7200"
                                       repeat_interval="28800"/>
    </notification_time_strategy>
  </notification>)";

const std::string GIVE_GIFT =
    R"(<user_operation_add_int object="gifts" param_int="count" value="1"/>)";

/// A desktop that remembers what it has shown.
class FakeNotifier : public Engine::INotifier {
 public:
  bool available = true;
  std::vector<LocalNotification> shown;
  std::vector<LocalNotification> clicks;

  bool IsAvailable() const override { return available; }
  void Show(const LocalNotification& notification) override { shown.push_back(notification); }
  // Hands each click over once and leaves the list empty, so a later step does not run the action
  // again.
  std::vector<LocalNotification> TakeClicks() override { return std::exchange(clicks, {}); }
};

class NotifyingTest : public Testing::RulesFixture {
 protected:
  NotifyingTest() {
    auto notifier = std::make_unique<FakeNotifier>();
    // Taken before the move: the SDK owns the notifier from then on, and this pointer only looks
    // at it.
    _desktop = notifier.get();
    Engine::InstallSdk<Engine::INotificationSdk>(
        std::make_unique<Engine::LocalNotificationSdk>(std::move(notifier)));

    ServiceLocator::Instance().RegisterService<Locale::ILocaleService>(
        std::make_unique<Locale::LocaleService>());
    // There is no gift.title on purpose, so that notification is shown with an empty title, as in
    // "1 : For you".
    Engine::Localization::Current().Import(
        "Key,English\ndaily.title,Привет🎁\ndaily.body,Come and play\ngift.body,For you\n");
    Testing::LoadGameData(GAME);
    Model::Model::Instance().SetGame(&Testing::Find<Data::Common::GameData>("game"));

    // Comes last because the service is built from the runtime service, the analytics and the
    // model, whose game must already be set.
    _service.emplace(Service<IRuntimeService>(), _analytics, Model::Model::Instance());
    _analytics.Init();
    _service->Init();
  }

  void Pause() {
    _app.App().SetPaused(true);
    Service<IRuntimeService>().Pause();
  }

  void Resume() {
    _app.App().SetPaused(false);
    Service<IRuntimeService>().Start();
  }

  /// Lets the time pass at a stroke, and gives what is then shown as "id title: body".
  std::vector<std::string> ShownAfter(double seconds) {
    // Clearing first limits the result to this call. The whole time passes before a single step,
    // so anything missed in between falls due together.
    _desktop->shown.clear();
    _app.Clock().Advance(seconds);
    _app.App().Step();
    std::vector<std::string> lines;
    for (const auto& shown : _desktop->shown) {
      lines.push_back(fmt::format("{} {}: {}", shown.id, shown.title, shown.body));
    }
    return lines;
  }

  void Click(const LocalNotification& notification) {
    _desktop->clicks.push_back(notification);
    _app.App().Step();
  }

  FakeNotifier* _desktop = nullptr;
  Testing::RecordingAnalytics _analytics;
  // Declared after _analytics, which it was given, and so destroyed before it.
  std::optional<NotificationService> _service;
};

TEST_F(NotifyingTest, EachComesAtItsTimeWhileTheGameIsPaused) {
  Apply(GIVE_GIFT);
  Pause();

  EXPECT_THAT(ShownAfter(HOUR - 0.25), IsEmpty());
  // A quarter of a second before the first one is due, the frame asks to be woken after just that
  // long, so a sleeping loop does not miss it.
  EXPECT_NEAR(Engine::Frame::TakeWakeUp(), 0.25, 1e-3);
  EXPECT_THAT(ShownAfter(0.25), ElementsAre("0 Привет🎁: Come and play"));
  EXPECT_THAT(ShownAfter(HOUR), ElementsAre("1 : For you"));
  EXPECT_THAT(ShownAfter(8 * HOUR), ElementsAre("2 : For you"));
  // This reaches 24 hours after the pause. The gifts do not repeat, and the daily one is due again
  // only at 25 hours, under its old id 0.
  EXPECT_THAT(ShownAfter(14 * HOUR), IsEmpty());
  EXPECT_THAT(ShownAfter(HOUR), ElementsAre("0 Привет🎁: Come and play"));
}

TEST_F(NotifyingTest, ARepeatingOneComesOnceAfterDaysOfSleep) {
  Pause();

  // Five were due in that time, at 1, 25, 49, 73 and 97 hours, but one is shown. The next keeps to
  // the original rhythm at 121 hours, not a day after waking.
  EXPECT_EQ(ShownAfter(5 * DAY).size(), 1);
  EXPECT_THAT(ShownAfter(HOUR - 1), IsEmpty());
  EXPECT_EQ(ShownAfter(1).size(), 1);
}

TEST_F(NotifyingTest, ResumingCancelsThemAndPausingAgainReplacesThem) {
  Pause();
  Resume();
  EXPECT_THAT(ShownAfter(DAY), IsEmpty());

  Pause();
  Pause();
  Apply(GIVE_GIFT);
  // Ids go on counting across pauses: 0 was cancelled, 1 replaced, and 2 remains. The gift was
  // given after the last pause, too late to be scheduled.
  EXPECT_THAT(ShownAfter(DAY), ElementsAre("2 Привет🎁: Come and play"));
}

TEST_F(NotifyingTest, AnOldAndroidGetsNoEmoji) {
  // The other tests expect the emoji in the same title; at this level it is stripped and the
  // letters around it stay.
  Veldra::Helpers::AndroidHelper::OverrideSdkLevel(22);
  Pause();

  EXPECT_THAT(ShownAfter(HOUR), ElementsAre("0 Привет: Come and play"));
}

TEST_F(NotifyingTest, AClickRunsTheActionOfThatNotificationOnly) {
  Pause();
  ShownAfter(HOUR);

  Click(_desktop->shown.at(0));
  EXPECT_EQ(Count("clicks"), 1);

  // Neither a click without user data nor one naming an unknown notification may run an action or
  // fail.
  Click({});
  Click({.userData = {{"notificationId", "withdrawn"}}});
  EXPECT_EQ(Count("clicks"), 1);
}

TEST_F(NotifyingTest, ADeviceWithoutThemIsReportedUntilTheDataHasTakenNote) {
  Pause();
  EXPECT_EQ(Count("reports"), 0);

  _desktop->available = false;
  Resume();
  Pause();
  EXPECT_EQ(Count("reports"), 1);

  // The action in the data only counts and does not set this flag itself. Once the flag is true, a
  // further pause reports nothing.
  Apply(R"(<user_operation_set_bool object="all" param_bool="notifications_disabled"
                                    value="true"/>)");
  Pause();
  EXPECT_EQ(Count("reports"), 1);
}

TEST(DesktopNotificationsTest, AreNotEnabledWithoutANotificationServiceOrItsLibrary) {
  for (const char* library : {"libnotify.so.4", "libnotify-missing.so.4"}) {
    SCOPED_TRACE(library);
    Testing::TestApp app;
    Engine::LocalNotificationSdk sdk(std::make_unique<Engine::DesktopNotifier>(library));
    sdk.Initialize();
    sdk.Schedule({.title = "Nobody sees this"});

    // Availability may be settled only after some steps, so the test waits for it. Scheduling
    // before then must do no harm.
    EXPECT_TRUE(app.RunUntil([&sdk] { return !sdk.AreEnabled(); }));
  }
}

}  // namespace
}  // namespace Game::Core::Service
