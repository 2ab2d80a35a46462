/*
 * Sends events to a loopback server and checks what arrives, first from the two senders called
 * directly and then from the running analytics service. The service tests share one path:
 * StartAnalytics begins collecting, Send or the service itself adds events, app.Run moves time on,
 * Consent lets them leave, and NextBatch or EventsUpTo reads them back from the server. What
 * happens before Consent therefore shapes the first batch. A LogCapture is declared where counting
 * should begin, so its place in a test decides which warnings are compared.
 */
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>

#include "engine/core/text.h"
#include "engine/sdk/advertising_id.h"
#include "engine/sdk/installed_sdk.h"
#include "engine/web/web_request.h"
#include "services/tracking/track_handler.h"
#include "services/uploads_fixture.h"
#include "support/log_capture.h"
#include "support/scoped_environment.h"

namespace Game::Core::Service::Analytics {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;
using Reply = Testing::LoopbackServer::Reply;

TEST_F(UploadsTest, TheMainBodyIsTheDigestAndTheJsonGzippedAndReversed) {
  OstrelEventsSender sender(server.Url(MAIN_PATH));

  EXPECT_TRUE(Delivers(sender));

  // The digest's 32 hex digits stand directly before the JSON array, with no separator between
  // them.
  EXPECT_EQ(Unpack(server.Requests().at(0).body),
            R"(cacb4a6c54373d990d815013d327e679[{"event_name":"app_view"}])");
}

// The main sender goes by the body alone, which must equal OK exactly: a 500 with OK counts as
// delivered, while a 200 with OK and a newline does not. The tracking sender goes by the status
// alone, so a 200 with an empty body is enough for it.
TEST_F(UploadsTest, EachSenderJudgesAReplyByItsOwnRule) {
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
    // The handler can outlive this round of the loop and the list it runs over, so it keeps its
    // own copy of the reply.
    server.Respond("/upload", [answer = reply](const auto&) { return answer; });

    EXPECT_EQ(Delivers(tracking), deliversTracking);
    EXPECT_EQ(Delivers(main), deliversMain);

    // Only the main sender complains about a reply it has received. The 500 with OK shows this:
    // tracking fails there, yet no warning is expected.
    const std::string warning =
        "Error sending data. Incorrect response: " + reply.body + ". Retry next time.";
    EXPECT_EQ(log.Warnings(), deliversMain ? Names() : Names{warning});
  }

  const Testing::LogCapture log;
  // OK is sent twice over so that a cut halfway could leave exactly the text the main sender
  // accepts. The transfer error has to outweigh the body.
  server.CutOff("/upload", OK + OK);
  EXPECT_FALSE(Delivers(main)) << "what arrived of a broken reply proves nothing";
  EXPECT_FALSE(Delivers(tracking));
}

TEST_F(UploadsTest, BothSendersLogWhyNoReplyArrived) {
  struct Case {
    std::string fault;
    std::function<std::string()> cause;  ///< Gives the address to send to.
    std::string message;
  };
  // The order matters: the last case stops the server, which the two before it need running. Each
  // cause is a function because it changes the server, and so must not run before its turn.
  const std::vector<Case> cases{
      {"cut off",
       [&] {
         server.CutOff("/cut", OK + OK);
         return server.Url("/cut");
       },
       "transfer closed with"},
      {"stalled",
       [&] {
         server.Stall("/stalled");
         Engine::SetWebStallLimit(0.05);
         return server.Url("/stalled");
       },
       "The connection has stalled"},
      {"refused",
       [&] {
         server.Stop();
         return server.Url(MAIN_PATH);
       },
       "Couldn't connect to server"},
  };

  for (const auto& [fault, cause, message] : cases) {
    SCOPED_TRACE(fault);
    const std::string url = cause();
    OstrelEventsSender main(url);
    JsonEventsSender tracking(url);
    // Unlike the warning for a wrong reply, this one ends after the transport's own message and
    // promises no retry.
    const auto warning = AllOf(StartsWith("Error sending data. Incorrect response: "),
                               HasSubstr(message), EndsWith("."), Not(HasSubstr("Retry")));

    for (IEventsSender* sender : std::initializer_list<IEventsSender*>{&main, &tracking}) {
      // A fresh capture for each sender makes ElementsAre demand one warning from each, not two
      // from either.
      const Testing::LogCapture log;
      EXPECT_FALSE(Delivers(*sender));
      EXPECT_THAT(log.Warnings(), ElementsAre(warning));
    }
  }
}

TEST_F(UploadsTest, AFirstRunWaitsForConsentAndThenLeavesAsOneBatch) {
  // POSIX zones count westwards, so minus 5:30 lies east of UTC: 5.5 * 3600 gives the 19800
  // expected below.
  const Testing::ScopedEnvironment zone("TZ", "IST-5:30");
  const int launch = Time().CurrentTime();
  StartAnalytics();
  app.Run(30);
  ads->OnRewardedVideoAdClickedEvent("unit");
  app.Run(30);

  Consent();
  const Json batch = NextBatch();

  // ASSERT rather than EXPECT, since batch.back() needs a batch that is not empty.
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
  EXPECT_EQ(click["app_is_dev_build"], DEVELOPMENT_BUILD);
  EXPECT_EQ(click["device_os"], "android");
  EXPECT_EQ(click["device_tz_offset"], 19800);
  EXPECT_EQ(click["first_open_time"], launch);
  // The click comes 30 seconds after launch and engagement begins at 10, which leaves 20 elapsed
  // in the session. Consent comes only at 60, so events keep the time they happened, not the time
  // they were sent.
  EXPECT_NEAR(click["first_engagement_at"], launch + 10, 1);
  EXPECT_NEAR(click["event_time"], launch + 30, 1);
  EXPECT_NEAR(click["session_elapsed"], 20, 1);
  EXPECT_THAT(click["session_id"].get<std::string>(), MatchesRegex("[0-9a-f]{16}"));

  std::string userId = click["custom_id"];
  EXPECT_THAT(userId, MatchesRegex("([0-9A-F]{2}-){15}[0-9A-F]{2}"));
  std::erase(userId, '-');
  // Without its hyphens and in lower case, custom_id is the MD5 of a fixed prefix and device_id,
  // so the same device_id gives the same custom_id.
  EXPECT_EQ(Engine::ToLower(userId), Md5("Caf?" + click["device_id"].get<std::string>()));

  std::set<std::string> nonces;
  for (const Json& event : batch) {
    EXPECT_EQ(event["session_id"], click["session_id"]);
    // emplace gives an iterator to the nonce even if it was there already, so a duplicate shows up
    // only in the size comparison after the loop.
    EXPECT_THAT(*nonces.emplace(event["nonce"]).first, MatchesRegex("[A-Za-z0-9]{8}"));
  }
  EXPECT_EQ(nonces.size(), batch.size());
}

TEST_F(UploadsTest, ASessionOutlastsARestartButNotHalfAnHourOfSilence) {
  // The clock advances between the relaunch and StartAnalytics, so the silence falls while nothing
  // is being collected.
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

  // 600 seconds stay within the half hour and 7200 go past it. Only the longer gap adds a
  // "session" event and raises session_num; the identifiers and first times survive both.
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

TEST_F(UploadsTest, OnlyAPauseOfMoreThanAMinuteHoldsTheEventsAfterIt) {
  StartAnalytics();
  Consent();
  EXPECT_THAT(NamesOf(NextBatch()), ElementsAre("user_engagement"));
  // Takes the start-up events off the server, so that each round below begins with its own
  // app_view.
  EventsUpTo("app_view");

  // A pause of exactly 60 seconds still counts as short. After 61, app_view keeps the moment of
  // resuming, but "played" is stamped about ten seconds later.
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

TEST_F(UploadsTest, EventsWaitForThePlatformsAdvertisingIdentifier) {
  struct SlowPlatform : Engine::IAdvertisingIdSource {
    bool Request(Engine::Handler<const Engine::AdvertisingId&> onAnswer) override {
      // Keeps the handler instead of calling it, so the test chooses when the identifier arrives.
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

  // The events were collected during the 20 seconds before this answer, yet they must all carry
  // it. Had they left earlier, they could not.
  platform.answer({.id = "ad-id", .trackingEnabled = true});

  const Json events = EventsUpTo("app_view");
  EXPECT_THAT(NamesOf(events), ElementsAre("user_engagement", "session", "first_open", "app_view"));
  for (const Json& event : events) {
    EXPECT_EQ(event["advertising_id"], "ad-id");
    EXPECT_EQ(event["tracking_enabled"], true);
  }
}

TEST_F(UploadsTest, ALargeBatchArrivesUnchangedAfterAFailureAStallAndAnOutage) {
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
  // The 503 must have been dealt with before the server's behaviour changes, or the stall would
  // meet the first attempt instead of the second.
  ASSERT_TRUE(failedTimes(1));

  server.Stall(MAIN_PATH);
  EXPECT_EQ(NextBatch(), batch);
  server.Stop();
  // Three counts every warning since the start, the one for the 503 included.
  ASSERT_TRUE(failedTimes(3));

  server.Release(MAIN_PATH);
  server.Serve(MAIN_PATH, OK);
  server.Start();
  EXPECT_EQ(NextBatch(), batch);
  // The 1500 sent here and four more, as many as the service adds by itself on a first run.
  EXPECT_EQ(batch.size(), 1504U);

  Send("afterwards");
  // The large batch has left the queue once it was accepted; otherwise it would come again along
  // with this event.
  EXPECT_THAT(NamesOf(NextBatch()), ElementsAre("afterwards"));
}

TEST_F(UploadsTest, WithoutAServerNothingIsSentLoggedOrStored) {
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
  // Compares all lines, not just warnings, so even an informative message would fail.
  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(app.DataPath()));
}

}  // namespace
}  // namespace Game::Core::Service::Analytics
