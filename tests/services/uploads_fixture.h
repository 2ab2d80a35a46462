/*
 * Runs the tracking and analytics services against a loopback server and decodes what they upload.
 * A test calls StartTracking or StartAnalytics, makes events happen, and reads the batches with
 * NextBatch or EventsUpTo, which share one position in the server's list of requests. Decode picks
 * the format by path: plain JSON for tracking, and for analytics a reversed gzip stream that holds
 * an MD5 digest followed by the JSON.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <md5.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "data/config/global_settings.h"
#include "engine/scene/scenes.h"
#include "framework/runtime/runtime_component.h"
#include "framework/services/service_locator.h"
#include "services/analytics/analytics_factory.h"
#include "services/analytics/delivery/events_senders.h"
#include "services/analytics/events/custom_events.h"
#include "services/tracking/track_factory.h"
#include "support/fake_ad_service.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Game::Core::Service::Analytics {

using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

inline const std::string MAIN_PATH = "/api/mobile/analytics/v1/track";
inline const std::string TRACK_PATH = "/api/mobile/track/v1/track";
// The quotes are part of the body, which is a JSON string.
inline const std::string OK = R"("ok")";
/// Only a release build is the game that players have.
inline const bool DEVELOPMENT_BUILD = std::string_view(VELDRA_BUILD_TYPE) != "Release";

// The server's side of the wire, written without any of the game's own code.

inline std::string Md5(const std::string& text) {
  // Room for 32 hex digits and the terminating zero. MD5Data returns this buffer, which is copied
  // into the result before it goes out of scope.
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

// Takes its own copy of the body, since the bytes arrive last to first and are turned round in
// place. The text may have at most 1 MiB (1 << 20 bytes): beyond that, inflate cannot reach the
// end of the stream and the expectation fails.
inline std::string Unpack(std::string body) {
  // Adding 16 to the window bits makes zlib accept a gzip header only, not a zlib one.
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

inline Json Decode(const Testing::LoopbackServer::Request& request) {
  EXPECT_EQ(request.method, "POST");
  if (request.path == TRACK_PATH) {
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    return Json::parse(request.body);
  }
  const std::string text = Unpack(request.body);
  // The first 32 characters are the digest of everything after them.
  EXPECT_EQ(text.substr(0, 32), Md5(text.substr(32)));
  return Json::parse(text.substr(32));
}

inline std::string KeysOf(const Json& event) {
  Names keys;
  for (const auto& member : event.items()) keys.push_back(member.key());
  return fmt::to_string(fmt::join(keys, " "));
}

/// A milestone goes by its id, any other event by its name.
inline Names NamesOf(const Json& batch) {
  Names names;
  // The fallback is evaluated even when there is a track_id, so every event needs an event_name.
  for (const Json& event : batch) names.push_back(event.value("track_id", event["event_name"]));
  return names;
}

/// Both statistics pipelines, pointed at a server on loopback.
class UploadsTest : public testing::Test {
 protected:
  UploadsTest() {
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
    // The analytics service is built from the runtime and ad services, so both are registered
    // before it. The locator owns them; the fixture keeps plain pointers.
    auto& services = ServiceLocator::Instance();
    auto& runtime = services.RegisterService<IRuntimeService>(std::make_unique<RuntimeService>());
    Engine::Scenes::Instance().Persistent().AddChild("Runtime").Add<RuntimeComponent>();
    ads = &services.RegisterService<IAdService>(std::make_unique<Testing::FakeAdService>());
    analytics = &services.RegisterService<IAnalyticsService>(
        AnalyticsFactory::CreateAnalyticsService(runtime, *ads));
    analytics->Init();
  }

  // This and Send use pointers that are null until StartAnalytics has run.
  void Consent() { ads->onGdprAcceptChanged(true); }
  void Send(const std::string& name) { analytics->SendEvent(CustomEvent(name, {}, {})); }

  /// Plays on until the server has had one more request, and decodes that.
  Json NextBatch() {
    // Throws on a timeout, which also ends the loop in EventsUpTo when the named event never
    // comes.
    if (!app.RunUntil([this] { return server.Requests().size() > _taken; })) {
      throw std::runtime_error("Nothing more reached the server.");
    }
    return Decode(server.Requests()[_taken++]);
  }

  /// The events of so many more batches as it takes to get the named one.
  Json EventsUpTo(const std::string& name) {
    Json events = Json::array();
    // Whole batches are taken: with [a] and [b, c] on their way, asking for "b" gives a, b and c.
    while (std::ranges::count(NamesOf(events), name) == 0) {
      for (const Json& event : NextBatch()) events.push_back(event);
    }
    return events;
  }

  void Pause(double seconds) {
    app.App().SetPaused(true);
    // The clock moves while the app is paused, so the time passes without a frame being played.
    app.Clock().Advance(seconds);
    app.App().SetPaused(false);
  }

  /// Whether the sender counts a batch of one "app_view" as delivered.
  bool Delivers(IEventsSender& sender) {
    EventData event;
    event.Set("event_name", "app_view");
    // A list, not a flag, so that a sender reporting both outcomes, or one of them twice, is
    // noticed.
    std::vector<bool> outcomes;
    sender.SendEvents(
        {event}, [&](const EventBatch&) { outcomes.push_back(true); },
        [&](const EventBatch&) { outcomes.push_back(false); });
    EXPECT_TRUE(app.RunUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.at(0);
  }

  // Declared before the app, so that the server is still there while the app is torn down.
  Testing::LoopbackServer server;
  Testing::TestApp app;
  IAdService* ads = nullptr;
  IAnalyticsService* analytics = nullptr;

 private:
  // Index of the next request to decode, counted over both paths together.
  std::size_t _taken = 0;
};

}  // namespace Game::Core::Service::Analytics
