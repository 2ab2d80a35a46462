/*
 * Checks the connectivity service by stopping, stalling and restarting the server while the
 * application runs. The fixture subscribes to both events, and each handler made by Note adds its
 * word to one list, so the order of the words shows what ran and how often. The helpers that wait
 * take totals since the start of the test, not further counts.
 */
#include "content/content_fixture.h"

namespace Game::Core::Service {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class InternetServiceTest : public Testing::ContentTest {
 protected:
  InternetServiceTest() {
    // Here + subscribes the handler. The application has not run yet, so the first connect is
    // heard as well.
    internet->OnConnect + Note("connect");
    internet->OnDisconnect + Note("disconnect");
  }

  Engine::Handler<> Note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }
  void RunUntilHeard(std::size_t count) {
    ASSERT_TRUE(app.RunUntil([&] { return heard.size() >= count; }));
  }
  void RunUntilProbed(std::size_t count) {
    ASSERT_TRUE(app.RunUntil([&] { return server.Requests().size() >= count; }));
  }

  std::vector<std::string> heard;
};

TEST_F(InternetServiceTest, ReportsEachChangeOnceHoweverManyProbesRun) {
  RunUntilProbed(3);
  EXPECT_THAT(heard, ElementsAre("connect"));

  server.Stop();
  RunUntilHeard(2);
  EXPECT_FALSE(internet->ConnectionAvailable());
  EXPECT_THAT([&] { Await(Start(internet->CheckConnection())); },
              ThrowsMessage<std::runtime_error>(StrEq("Network error")));

  server.Start();
  RunUntilHeard(3);
  EXPECT_THAT(heard, ElementsAre("connect", "disconnect", "connect"));
}

TEST_F(InternetServiceTest, ProbesFiveSecondsAfterTheLastProbeButNotDuringAPause) {
  RunUntilHeard(1);
  EXPECT_EQ(server.Requests().front().query, "r=1781524800");

  app.Run(4.8);
  runtime->Pause();
  app.Run(60);
  Await(Start(internet->CheckConnection()));
  EXPECT_EQ(server.Requests().size(), 2U) << "the first automatic probe, and the test's own";

  runtime->Start();
  // The 4.8 s before the pause still count, so 0.3 s more make 5.1 and the next probe falls due;
  // the test's own check in between did not restart the wait.
  app.Run(0.3);
  runtime->Pause();
  RunUntilProbed(3);
}

TEST_F(InternetServiceTest, AnyStatusCountsAsReachable) {
  for (const int status : {404, 500}) {
    server.Fail("/ping.txt", status);
    EXPECT_NO_THROW(Await(Start(internet->CheckConnection())));
  }
  EXPECT_THAT(heard, ElementsAre("connect"));
}

TEST_F(InternetServiceTest, AServerThatNeverAnswersCountsAsLost) {
  RunUntilHeard(1);
  server.Stall("/ping.txt");

  RunUntilHeard(2);

  EXPECT_THAT(heard, ElementsAre("connect", "disconnect"));
}

TEST_F(InternetServiceTest, WaitersRunOnceWhenTheirStateArrives) {
  RunUntilHeard(1);
  runtime->Pause();
  internet->WaitForDisconnect(Note("lost"));
  internet->WaitForConnect(Note("at once"));
  RunUntilHeard(2);
  // No automatic probe is due while the runtime is paused. However many checks succeed now, "at
  // once" must not be heard again.
  RunUntilProbed(3);
  Await(Start(internet->CheckConnection()));

  server.Stop();
  internet->WaitForConnect(Note("found"));
  const auto waiting = Start(internet->WaitForConnect());
  internet->CheckConnection(Note("success"), Note("error"));
  // The five are connect, at once, disconnect, lost and error; "found" and the waiting task still
  // need a connection.
  RunUntilHeard(5);
  EXPECT_THROW(Await(Start(internet->CheckConnection())), std::runtime_error);
  EXPECT_FALSE(waiting.Settled());

  server.Start();
  runtime->Start();
  Await(waiting);
  EXPECT_THAT(heard,
              ElementsAre("connect", "at once", "disconnect", "lost", "error", "connect", "found"));
}

TEST_F(InternetServiceTest, AFailingHandlerKeepsNoOtherFromTheConnectNorEndsTheChecks) {
  const Testing::LogCapture log;
  RunUntilHeard(1);
  server.Stop();
  RunUntilHeard(2);
  internet->OnConnect + [] { throw std::runtime_error("broken"); };
  // Subscribed after the failing handler, so it is heard only if that failure is contained.
  internet->OnConnect + Note("later handler");
  internet->WaitForConnect(Note("waiter"));
  const auto waiting = Start(internet->WaitForConnect());
  internet->CheckConnection({}, Note("unreached"));
  RunUntilHeard(3);

  server.Start();
  Await(waiting);

  EXPECT_TRUE(internet->ConnectionAvailable());
  EXPECT_THAT(heard, ElementsAre("connect", "disconnect", "unreached", "connect", "later handler",
                                 "waiter"));
  EXPECT_THAT(log.Errors(), ElementsAre("InternetService: broken"));
}

}  // namespace
}  // namespace Game::Core::Service
