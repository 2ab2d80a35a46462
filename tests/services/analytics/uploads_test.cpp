#include <fmt/format.h>
#include <gmock/gmock.h>
#include <md5.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "data/config/global_settings.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/advertising_id.h"
#include "engine/sdk/installed_sdk.h"
#include "engine/web/web_request.h"
#include "framework/runtime/runtime_component.h"
#include "framework/services/service_locator.h"
#include "services/analytics/analytics_factory.h"
#include "services/analytics/delivery/events_senders.h"
#include "services/analytics/events/custom_events.h"
#include "services/tracking/track_factory.h"
#include "services/tracking/track_handler.h"
#include "support/fake_ad_service.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace Game::Core::Service::Analytics {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Reply = Testing::LoopbackServer::Reply;

const std::string MAIN_PATH = "/api/mobile/analytics/v1/track";
const std::string TRACK_PATH = "/api/mobile/track/v1/track";
const std::string OK = R"("ok")";

// The server's side of the wire, written without any of the game's own code.

std::string Md5(const std::string& text) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

std::string Unpack(std::string body) {
  constexpr int GZIP_ONLY = 16 + MAX_WBITS;
  std::ranges::reverse(body);
  std::string text(1 << 20, '\0');
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(body.data()),
                  .avail_in = static_cast<uInt>(body.size()),
                  .next_out = reinterpret_cast<Bytef*>(text.data()),
                  .avail_out = static_cast<uInt>(text.size())};
  inflateInit2(&stream, GZIP_ONLY);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(stream.avail_in, 0U) << "bytes after the gzip trailer";
  text.resize(stream.total_out);
  inflateEnd(&stream);
  return text;
}

Json Decode(const Testing::LoopbackServer::Request& request) {
  EXPECT_EQ(request.method, "POST");
  if (request.path == TRACK_PATH) {
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    return Json::parse(request.body);
  }
  const std::string text = Unpack(request.body);
  EXPECT_EQ(text.substr(0, 32), Md5(text.substr(32)));
  return Json::parse(text.substr(32));
}

std::string KeysOf(const Json& event) {
  Names keys;
  for (const auto& member : event.items()) keys.push_back(member.key());
  return fmt::to_string(fmt::join(keys, " "));
}

/// A milestone goes by its id, any other event by its name.
Names NamesOf(const Json& batch) {
  Names names;
  for (const Json& event : batch) names.push_back(event.value("track_id", event["event_name"]));
  return names;
}

class Uploads : public testing::Test {
 protected:
  Uploads() {
    server.Serve(MAIN_PATH, OK);
    server.Serve(TRACK_PATH, "");
  }

  void Configure(const std::string& statisticsServerUrl) {
    Settings::GlobalSettingsDataLocalData settings;
    settings.statisticsServerUrl = statisticsServerUrl;
    settings.companyName = "Café";
    Settings::GlobalSettings::Provide(settings);
  }

  void StartTracking() {
    Configure(server.Url());
    auto tracking = TrackFactory::CreateTrackAnalytics();
    ServiceLocator::Instance().RegisterService<ITrackAnalyticsService>(std::move(tracking)).Init();
  }

  void StartAnalytics() {
    Configure(server.Url());
    auto& services = ServiceLocator::Instance();
    auto& runtime = services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
    Engine::Scenes::Instance().Persistent().AddChild("Runtime").Add<RuntimeComponent>();
    ads = &services.RegisterService<IAdService>(std::make_unique<Testing::FakeAdService>());
    analytics = &services.RegisterService<IAnalyticsService>(
        AnalyticsFactory::CreateAnalyticsService(runtime, *ads));
    analytics->Init();
  }

  void Consent() { ads->onGdprAcceptChanged(true); }
  void Send(const std::string& name) { analytics->SendEvent(CustomEvent(name, {}, {})); }

  /// Plays on until the server has had one more request, and decodes that.
  Json NextBatch() {
    if (!app.RunUntil([this] { return server.Requests().size() > _taken; })) {
      throw std::runtime_error("Nothing more reached the server.");
    }
    return Decode(server.Requests()[_taken++]);
  }

  /// The events of so many more batches as it takes to get the named one.
  Json EventsUpTo(const std::string& name) {
    Json events = Json::array();
    while (std::ranges::count(NamesOf(events), name) == 0) {
      for (const Json& event : NextBatch()) events.push_back(event);
    }
    return events;
  }

  void Pause(double seconds) {
    app.App().SetPaused(true);
    app.Clock().Advance(seconds);
    app.App().SetPaused(false);
  }

  /// Whether the sender counts a batch of one "app_view" as delivered.
  bool Delivers(IEventsSender& sender) {
    EventData event;
    event.Set("event_name", "app_view");
    std::vector<bool> outcomes;
    sender.SendEvents(
        {event}, [&](const EventBatch&) { outcomes.push_back(true); },
        [&](const EventBatch&) { outcomes.push_back(false); });
    EXPECT_TRUE(app.RunUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.at(0);
  }

  Testing::LoopbackServer server;
  Testing::TestApp app;
  IAdService* ads = nullptr;
  IAnalyticsService* analytics = nullptr;

 private:
  std::size_t _taken = 0;
};

TEST_F(Uploads, TheMainBodyIsTheDigestAndTheJsonGzippedAndReversed) {
  OstrelEventsSender sender(server.Url(MAIN_PATH));

  EXPECT_TRUE(Delivers(sender));

  EXPECT_EQ(Unpack(server.Requests().at(0).body),
            R"(cacb4a6c54373d990d815013d327e679[{"event_name":"app_view"}])");
}

TEST_F(Uploads, EachSenderJudgesAReplyByItsOwnRule) {
  struct Case {
    Reply reply;
    bool main;
    bool tracking;
  };
  OstrelEventsSender main(server.Url("/upload"));
  JsonEventsSender tracking(server.Url("/upload"));

  for (const auto& [reply, deliversMain, deliversTracking] : std::vector<Case>{
           {{200, OK}, true, true},
           {{500, OK}, true, false},
           {{200, "ok"}, false, true},
           {{200, OK + "\n"}, false, true},
           {{200, ""}, false, true},
           {{400, "no"}, false, false},
       }) {
    SCOPED_TRACE(fmt::format("{} {}", reply.status, reply.body));
    const Testing::LogCapture log;
    server.Respond("/upload", [answer = reply](const auto&) { return answer; });

    EXPECT_EQ(Delivers(tracking), deliversTracking);
    EXPECT_EQ(Delivers(main), deliversMain);

    const std::string warning =
        "Error sending data. Incorrect response: " + reply.body + ". Retry next time.";
    EXPECT_EQ(log.Warnings(), deliversMain ? Names() : Names{warning});
  }

  const Testing::LogCapture log;
  server.CutOff("/upload", OK + OK);
  EXPECT_FALSE(Delivers(main)) << "what arrived of a broken reply proves nothing";
  EXPECT_FALSE(Delivers(tracking));
}

TEST_F(Uploads, AFirstRunWaitsForConsentAndThenLeavesAsOneBatch) {
  const Testing::ScopedEnvironment zone("TZ", "IST-5:30");
  const int launch = Time().CurrentTime();
  StartAnalytics();
  app.Run(30);
  ads->OnRewardedVideoAdClickedEvent("unit");
  app.Run(30);

  Consent();
  const Json batch = NextBatch();

  ASSERT_THAT(NamesOf(batch),
              ElementsAre("user_engagement", "session", "first_open", "app_view", "ad_click"));
  const Json& click = batch.back();
  EXPECT_EQ(KeysOf(click),
            "custom_1_string custom_2_string event_name tracking_enabled advertising_id app_id "
            "app_version app_installer app_is_dev_build custom_id device_id device_type device_os "
            "device_os_version device_language device_model device_tz_offset session_id "
            "session_num session_elapsed first_engagement_at event_time first_open_time nonce");
  EXPECT_EQ(click["tracking_enabled"], false);
  EXPECT_EQ(click["advertising_id"], "unknown");
  EXPECT_EQ(click["device_os"], "android");
  EXPECT_EQ(click["device_tz_offset"], 19800);
  EXPECT_EQ(click["first_open_time"], launch);
  EXPECT_NEAR(click["first_engagement_at"], launch + 10, 1);
  EXPECT_NEAR(click["event_time"], launch + 30, 1);
  EXPECT_NEAR(click["session_elapsed"], 20, 1);
  EXPECT_THAT(click["session_id"].get<std::string>(), MatchesRegex("[0-9a-f]{16}"));

  std::string userId = click["custom_id"];
  EXPECT_THAT(userId, MatchesRegex("([0-9A-F]{2}-){15}[0-9A-F]{2}"));
  std::erase(userId, '-');
  EXPECT_EQ(Engine::ToLower(userId), Md5("Caf?" + click["device_id"].get<std::string>()));

  std::set<std::string> nonces;
  for (const Json& event : batch) {
    EXPECT_EQ(event["session_id"], click["session_id"]);
    EXPECT_THAT(*nonces.emplace(event["nonce"]).first, MatchesRegex("[A-Za-z0-9]{8}"));
  }
  EXPECT_EQ(nonces.size(), batch.size());
}

TEST_F(Uploads, ASessionOutlastsARestartButNotHalfAnHourOfSilence) {
  const auto playAfter = [this](double seconds) {
    app.Relaunch();
    app.Clock().Advance(seconds);
    StartAnalytics();
    Send("played");
    app.Run(12);
    Consent();
    return NextBatch();
  };
  const Json first = playAfter(0).back();

  const Json soon = playAfter(600);
  const Json later = playAfter(7200);

  EXPECT_THAT(NamesOf(soon), ElementsAre("played"));
  EXPECT_EQ(soon.back()["session_id"], first["session_id"]);
  EXPECT_EQ(soon.back()["session_num"], 1);
  EXPECT_THAT(NamesOf(later), ElementsAre("session", "played"));
  EXPECT_NE(later.back()["session_id"], first["session_id"]);
  EXPECT_EQ(later.back()["session_num"], 2);
  for (const char* key : {"custom_id", "device_id", "first_open_time", "first_engagement_at"}) {
    EXPECT_EQ(later.back()[key], first[key]) << key;
  }
}

TEST_F(Uploads, OnlyAPauseOfMoreThanAMinuteHoldsTheEventsAfterIt) {
  StartAnalytics();
  Consent();
  EXPECT_THAT(NamesOf(NextBatch()), ElementsAre("user_engagement"));
  EventsUpTo("app_view");

  for (const auto& [pause, hold] : {std::pair(60, 0), std::pair(61, 10)}) {
    Pause(pause);
    const int resumed = Time().CurrentTime();
    Send("played");

    const Json events = EventsUpTo("played");
    ASSERT_THAT(NamesOf(events), ElementsAre("app_view", "played"));
    EXPECT_EQ(events[0]["event_time"], resumed);
    EXPECT_NEAR(events[1]["event_time"], resumed + hold, 1);
  }
}

TEST_F(Uploads, EventsWaitForThePlatformsAdvertisingIdentifier) {
  struct SlowPlatform : Engine::IAdvertisingIdSource {
    bool Request(Engine::Handler<const Engine::AdvertisingId&> onAnswer) override {
      answer = std::move(onAnswer);
      return true;
    }
    Engine::Handler<const Engine::AdvertisingId&> answer;
  };
  auto& platform =
      Engine::InstallSdk<Engine::IAdvertisingIdSource>(std::make_unique<SlowPlatform>());
  StartAnalytics();
  Consent();
  app.Run(20);

  platform.answer({.id = "ad-id", .trackingEnabled = true});

  const Json events = EventsUpTo("app_view");
  EXPECT_THAT(NamesOf(events), ElementsAre("user_engagement", "session", "first_open", "app_view"));
  for (const Json& event : events) {
    EXPECT_EQ(event["advertising_id"], "ad-id");
    EXPECT_EQ(event["tracking_enabled"], true);
  }
}

TEST_F(Uploads, ALargeBatchArrivesUnchangedAfterAFailureAStallAndAnOutage) {
  const Testing::LogCapture log;
  const auto failedTimes = [&](std::size_t count) {
    return app.RunUntil([&] { return log.Warnings().size() >= count; });
  };
  StartAnalytics();
  for (int i = 0; i < 1500; ++i) Send(fmt::format("event_{}", i));
  app.Run(12);

  server.Fail(MAIN_PATH, 503);
  Consent();
  const Json batch = NextBatch();
  ASSERT_TRUE(failedTimes(1));

  server.Stall(MAIN_PATH);
  EXPECT_EQ(NextBatch(), batch);
  server.Stop();
  ASSERT_TRUE(failedTimes(3));

  server.Release(MAIN_PATH);
  server.Serve(MAIN_PATH, OK);
  server.Start();
  EXPECT_EQ(NextBatch(), batch);
  EXPECT_EQ(batch.size(), 1504U);

  Send("afterwards");
  EXPECT_THAT(NamesOf(NextBatch()), ElementsAre("afterwards"));
}

TEST_F(Uploads, TrackingReportsTheDeviceFirstAndNeedsNoConsent) {
  const int launch = Time().CurrentTime();
  StartTracking();
  TrackHandler::Track(TrackType::Load, "app_started");

  const Json device = NextBatch();
  const Json started = NextBatch();

  const std::string commonKeys =
      " app_id app_version app_installer app_is_dev_build custom_id device_id device_type device_os"
      " device_os_version device_language device_model device_tz_offset app_run_count"
      " first_open_time nonce";
  ASSERT_THAT(NamesOf(device), ElementsAre("device_info"));
  EXPECT_EQ(KeysOf(device[0]),
            "event_name processor_type graphics_device_version processor_count processor_frequency"
            " battery_level graphics_device_type graphics_memory_size graphics_device_id"
            " graphics_device_vendor_id system_memory_size" +
                commonKeys);
  EXPECT_GT(device[0]["processor_count"], 0);
  ASSERT_THAT(NamesOf(started), ElementsAre("app_started"));
  EXPECT_EQ(
      KeysOf(started[0]),
      "event_name track_index track_type track_id time_elapsed time_elapsed_diff" + commonKeys);
  EXPECT_EQ(started[0]["app_run_count"], 1);

  app.Relaunch();
  app.Clock().Advance(100);
  StartTracking();
  const Json secondRun = NextBatch().at(0);
  EXPECT_EQ(secondRun["app_run_count"], 2);
  EXPECT_EQ(secondRun["first_open_time"], launch);
}

TEST_F(Uploads, AStalledMilestoneIsGivenUpAndSentAgainAcrossSceneLoads) {
  auto& scenes = Engine::Scenes::Instance();
  scenes.Register("Next", [](Engine::SceneObject&) {});
  server.Stall(TRACK_PATH);
  Engine::SetWebStallLimit(0.5);
  StartTracking();
  const Json stalled = NextBatch();
  TrackHandler::Track(TrackType::Load, "meanwhile");

  ASSERT_TRUE(app.RunUntil([&] {
    scenes.Load("Next");
    return server.Requests().size() > 1;
  }));

  const Json retry = NextBatch();
  ASSERT_THAT(NamesOf(retry), ElementsAre("meanwhile", "device_info"));
  EXPECT_EQ(retry[1], stalled[0]);
}

TEST_F(Uploads, WithoutAServerNothingIsSentLoggedOrStored) {
  const Testing::LogCapture log;
  Configure("");
  StartTracking();
  StartAnalytics();
  Consent();

  TrackHandler::Track(TrackType::Load, "app_started");
  Send("played");
  app.Run(30);
  Pause(1);

  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(app.DataPath()));
}

}  // namespace
}  // namespace Game::Core::Service::Analytics
