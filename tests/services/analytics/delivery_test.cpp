/*
 * Checks how analytics events are queued, batched, written and resent, with a timer and a sender
 * that the test drives by hand. A test logs events, settles the request that is out with succeed
 * or fail, and fires the timer for a retry. Batches are recorded as run-together names, so "dbce"
 * is one request with four events in that order.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "services/analytics/steps/logger_steps.h"
#include "services/tracking/track_handler.h"
#include "support/recording_analytics.h"
#include "support/test_app.h"

namespace Game::Core::Service::Analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

EventData Named(const std::string& name) {
  EventData event;
  event.Set("event_name", name);
  return event;
}

/// The events' one-letter names, run together.
std::string NamesOf(const EventBatch& batch) {
  std::string names;
  for (const auto& event : batch) names += std::get<0>(event.At("event_name")).value();
  return names;
}

// Keeps the seconds of every delay but only the latest callback, which a test runs instead of
// waiting.
struct ManualTimer : ITimer {
  void Delay(int sec, TimerCallback callback) override {
    delays.push_back(sec);
    fire = std::move(callback);
  }

  std::vector<int> delays;
  TimerCallback fire;
};

struct ManualSender : IEventsSender {
  void SendEvents(EventBatch events, Callback onSuccess, Callback onError) override {
    sent.push_back(NamesOf(events));
    // The copies let a test settle the request after SendEvents has returned; a newer request
    // replaces both answers.
    succeed = [=] { onSuccess(events); };
    fail = [=] { onError(events); };
  }

  std::vector<std::string> sent;
  Engine::Handler<> succeed;
  Engine::Handler<> fail;
};

struct RecordingLogger : IEventsLogger {
  void LogEvents(EventBatch events) override { logged.push_back(NamesOf(events)); }

  std::vector<std::string> logged;
};

class DeliveryTest : public testing::Test {
 protected:
  // Needs a request that is out, and leaves one out again, since firing the timer resends.
  void FailAndRetry(int times) {
    for (int i = 0; i < times; ++i) {
      sender.fail();
      timer.fire();
    }
  }

  Testing::TestApp app;
  ManualTimer timer;
  ManualSender sender;
  GuaranteedDeliveryEventsLogger logger{sender, timer};
};

TEST_F(DeliveryTest, OneRequestIsOutAtATimeAndAFailedBatchGoesBehindNewerEvents) {
  logger.LogEvents({});
  logger.LogEvents({Named("a")});
  logger.LogEvents({Named("b")});
  logger.LogEvents({Named("c")});
  sender.succeed();
  logger.LogEvents({Named("d")});
  sender.fail();
  logger.LogEvents({Named("e")});
  // By now d stands before the failed bc, and e has only joined the queue: a failure holds back
  // all sending until the timer fires.
  EXPECT_THAT(sender.sent, ElementsAre("a", "bc"));

  timer.fire();
  sender.succeed();
  logger.LogEvents({Named("f")});

  EXPECT_THAT(sender.sent, ElementsAre("a", "bc", "dbce", "f"));
}

TEST_F(DeliveryTest, TheRetryDelayKeepsGrowingAcrossSuccesses) {
  logger.LogEvents({Named("a")});
  FailAndRetry(3);
  sender.succeed();
  logger.LogEvents({Named("b")});
  sender.fail();

  EXPECT_THAT(timer.delays, ElementsAre(2, 4, 6, 8));
}

TEST_F(DeliveryTest, TheHundredAndFirstFailureDropsItsBatchAndIsTracked) {
  Testing::RecordingAnalytics tracking;
  const Time time;
  const TrackHandler tracker(tracking, time);
  logger.LogEvents({Named("a")});
  FailAndRetry(100);
  // The hundredth failure still waits, 2 seconds times 100, and a is resent, so b has to queue
  // behind it.
  EXPECT_EQ(timer.delays.back(), 200);
  EXPECT_THAT(tracking.Take(), IsEmpty());
  timer.delays.clear();
  sender.sent.clear();

  logger.LogEvents({Named("b")});
  sender.fail();
  FailAndRetry(2);

  // Three sends from two timer calls: b leaves at once when a is dropped, and the waits begin
  // again with 0 and 2.
  EXPECT_THAT(sender.sent, ElementsAre("b", "b", "b"));
  EXPECT_THAT(timer.delays, ElementsAre(0, 2));
  EXPECT_THAT(tracking.Take(),
              ElementsAre(HasSubstr(R"("track_type":"error","track_id":"sending_events_error")")));
}

TEST(BatchingTest, TheFirstEventLeavesAtOnceAndTheRestOnASlowingBeatOrAPause) {
  RecordingLogger logger;
  IApplicationPause pause;
  ManualTimer timer;
  BatchEventsLoggerStep step(logger, pause, timer);

  for (const char* name : {"a", "b", "c"}) step.PushEventData(Named(name));
  EXPECT_THAT(logger.logged, ElementsAre("a"));
  for (int i = 0; i < 14; ++i) timer.fire();
  step.PushEventData(Named("d"));
  pause.onApplicationPause(false);
  EXPECT_THAT(logger.logged, ElementsAre("a", "bc"));
  pause.onApplicationPause(true);

  EXPECT_THAT(logger.logged, ElementsAre("a", "bc", "d"));
  // One delay comes before the first timer call and one after each of the 14. Calls that find
  // nothing waiting log nothing.
  EXPECT_THAT(timer.delays, ElementsAre(1, 1, 1, 2, 3, 4, 5, 5, 5, 5, 10, 10, 15, 15, 15));
}

TEST(BatchJsonTest, KeepsOrderAndTypesAndSurvivesAnyText) {
  EventData event;
  event.Set("z", "\"é\"\n\x01");
  event.Set("broken", "a\xFF");
  event.Set("none", std::nullopt);
  event.Set("number", -7);
  event.Set("flag", true);

  EXPECT_EQ(ToJson({event, {}}),
            R"([{"z":"\"é\"\n\u0001","broken":"a�","none":null,"number":-7,"flag":true},{}])");
}

TEST(StreamCopyTest, TakesTheLastPartialChunkToo) {
  // A short read marks the stream as failed although it has delivered characters, so a copy that
  // stopped on failure would lose the last three of these 8195.
  const std::string text = std::string(8192, 'x') + "end";
  std::istringstream source(text);
  std::ostringstream copy;

  OstrelEventsSender::CopyTo(source, copy);

  EXPECT_EQ(copy.str(), text);
}

}  // namespace
}  // namespace Game::Core::Service::Analytics
