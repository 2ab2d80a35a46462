/*
 * Checks which fields the analytics events carry, in what order, and when they are sent. The
 * recording service gives each event as JSON text, and Take hands over what has come since its
 * last call, so a change in field order fails a test too. Handlers are driven through a fake ad
 * service or called directly, and the app's clock is moved by hand.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/files/preferences.h"
#include "services/analytics/events/app_events.h"
#include "services/analytics/handlers/ad_handlers.h"
#include "services/analytics/steps/info_steps.h"
#include "services/tracking/track_handler.h"
#include "support/fake_ad_service.h"
#include "support/recording_analytics.h"
#include "support/test_app.h"

namespace Game::Core::Service::Analytics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsEventsTest : public testing::Test {
 protected:
  Testing::TestApp app;
  Testing::RecordingAnalytics analytics;
  Testing::FakeAdService ads;
  Time time;
};

TEST_F(AnalyticsEventsTest, ACustomEventWritesTextsThenNumbersThenItsName) {
  CustomEvent::IntParams numbers;
  // 10 is set before 2 and also comes out first: numbers follow the order of setting, not that of
  // their slots.
  numbers.Set(CustomIntParam::Custom10Int, 10);
  numbers.Set(CustomIntParam::Custom2Int, 2);
  CustomEvent::StringParams texts;
  texts.Set(CustomStringParam::Custom3String, std::nullopt);

  analytics.SendEvent(CustomEvent("both", numbers, texts));
  analytics.SendEvent(CustomEvent("no_text", numbers, CustomEvent::StringParams()));
  // With no text table the numbers are left out as well, whereas an empty table keeps them.
  analytics.SendEvent(CustomEvent("no_table", numbers, std::nullopt));

  EXPECT_THAT(
      analytics.Take(),
      ElementsAre(
          R"({"custom_3_string":null,"custom_10_int":10,"custom_2_int":2,"event_name":"both"})",
          R"({"custom_10_int":10,"custom_2_int":2,"event_name":"no_text"})",
          R"({"event_name":"no_table"})"));
}

TEST_F(AnalyticsEventsTest, AdViewsAndClicksAreReportedOnceTheServiceHasCompleted) {
  const auto ad = [](const char* type, const char* unit, const char* name) {
    return fmt::format(R"({{"custom_1_string":"{}","custom_2_string":"{}","event_name":"{}"}})",
                       type, unit, name);
  };
  const AdHandler handler(analytics, ads);
  // Analytics has not completed yet, so this view is lost, not kept for later.
  ads.onBannerAdLoaded("early");
  analytics.Init();

  ads.onBannerAdLoaded("a");
  ads.OnInterstitialAdShowSucceeded("b");
  // A rewarded video counts as viewed when its reward is given; the coins are not reported.
  ads.OnRewardedVideoAdRewardedEvent("c", "coins", 5);
  ads.onBannerAdClicked("d");
  ads.OnInterstitialAdClicked("e");
  ads.OnRewardedVideoAdClickedEvent("f");

  EXPECT_THAT(analytics.Take(),
              ElementsAre(ad("banner", "a", "ad_view"), ad("interstitial", "b", "ad_view"),
                          ad("rewarded", "c", "ad_view"), ad("banner", "d", "ad_click"),
                          ad("interstitial", "e", "ad_click"), ad("rewarded", "f", "ad_click")));
}

TEST_F(AnalyticsEventsTest, AnAdSystemEventCarriesAsMuchAsTheAdServiceSaid) {
  const auto system = [](const char* type, const char* unit, int code) {
    return fmt::format(R"({{"custom_1_string":"{}","custom_2_string":"{}","custom_1_int":{},)"
                       R"("event_name":"ad_system"}})",
                       type, unit, code);
  };
  const AdSystemHandler handler(analytics, ads);
  analytics.Init();

  // Has neither a unit nor a code, so the fields are sent as an empty text and 0.
  ads.OnAdPlayBegin();
  ads.onBannerHide("a");
  ads.OnRewardedAdShowFailed("b", -1);

  EXPECT_THAT(analytics.Take(),
              ElementsAre(system("ad_play_begin", "", 0), system("banner_hide", "a", 0),
                          system("rewarded_failed_to_display", "b", -1)));
}

TEST_F(AnalyticsEventsTest, AGapOfExactlyHalfAnHourStartsASessionWhichIsOnDiskAtOnce) {
  PreferencesPersistenceStorage storage;
  IApplicationPause pause;
  SessionHandler sessions(analytics, time, storage, pause);
  const auto updateAfter = [&](int seconds) {
    app.Clock().Advance(seconds);
    sessions.UpdateSession();
    return analytics.Take();
  };

  EXPECT_THAT(updateAfter(0),
              ElementsAre(R"({"event_name":"user_engagement"})", R"({"event_name":"session"})"));
  // The gap runs from the last update, not from the start of the session: twice 1799 starts none,
  // though 3598 seconds have passed.
  EXPECT_THAT(updateAfter(1799), IsEmpty());
  EXPECT_THAT(updateAfter(1799), IsEmpty());
  EXPECT_THAT(updateAfter(1800), ElementsAre(R"({"event_name":"session"})"));

  EXPECT_EQ(Engine::Preferences().GetInt("LOCAL_ANALYTICS_LAST_SESSION_NUMBER"), 2);
}

TEST_F(AnalyticsEventsTest, MilestonesAreCountedAndTimedByTheirExactType) {
  const auto milestone = [](int index, const char* type, const char* id, int elapsed, int diff) {
    return fmt::format(R"({{"event_name":"track","track_index":{},"track_type":"{}",)"
                       R"("track_id":"{}","time_elapsed":{},"time_elapsed_diff":{}}})",
                       index, type, id, elapsed, diff);
  };
  // Has to run before the tracker below is built, as Track needs an instance.
  EXPECT_THAT([] { TrackHandler::Track(TrackType::Load, "early"); },
              testing::ThrowsMessage<std::logic_error>("TrackHandler was not instantiated"));
  const TrackHandler tracker(analytics, time);

  TrackHandler::Track(TrackType::Load, "a");
  app.Clock().Advance(5);
  TrackHandler::Track(TrackType::Load, "b");
  TrackHandler::Track(TrackType::Error, "c");
  // "Load" is counted apart from "load", so its index and times start at 0, though it is written
  // in lower case. The last event is 8 seconds after "a" and 3 after "b".
  TrackHandler::Track("Load", "d");
  app.Clock().Advance(3);
  TrackHandler::Track("load", "e");

  EXPECT_THAT(analytics.Take(),
              ElementsAre(milestone(0, "load", "a", 0, 0), milestone(1, "load", "b", 5, 5),
                          milestone(0, "error", "c", 0, 0), milestone(0, "load", "d", 0, 0),
                          milestone(2, "load", "e", 8, 3)));
}

TEST(DeviceFieldsTest, ATabletIsBothBroadAndLarge) {
  // At 160 dots per inch 1080 by 1920 measures 13.8 inches corner to corner, at 440 only 5.0. The
  // last screen measures 24 inches, but it is twice as long as it is wide and so counts as a
  // phone.
  EXPECT_EQ(AddSystemInfoStep::ClassifyScreen(1080, 1920, 160), DeviceType::Tablet);
  EXPECT_EQ(AddSystemInfoStep::ClassifyScreen(1080, 1920, 440), DeviceType::Phone);
  EXPECT_EQ(AddSystemInfoStep::ClassifyScreen(2160, 1080, 100), DeviceType::Phone);
}

TEST(DeviceFieldsTest, HalfAPerCentOfChargeGoesToTheEvenNumber) {
  // Both charges are exact in binary and so true halves: 12.5 goes down to 12, 37.5 up to 38. A
  // negative charge gives 0.
  EXPECT_EQ(DeviceInfoEvent::BatteryPercent(0.125F), 12);
  EXPECT_EQ(DeviceInfoEvent::BatteryPercent(0.375F), 38);
  EXPECT_EQ(DeviceInfoEvent::BatteryPercent(-1), 0);
}

}  // namespace
}  // namespace Game::Core::Service::Analytics
