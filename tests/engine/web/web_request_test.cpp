/*
 * Sends real requests to a server on the loopback interface and steps the app until their replies
 * are delivered, which happens in a frame on the main thread. The server can be told to stall, cut
 * off, trickle or redirect, so that failures can be produced at will. Further tests cover
 * timeouts, local files, and what becomes of requests when the app pauses or ends or their owner
 * is destroyed.
 */
#include "engine/web/web_request.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::LoopbackServer;

/// Asks for an address both ways, and counts the replies.
class Downloader : public Component {
 public:
  // Keeps the address of the caller's counter, which has to outlive the component.
  Downloader(std::string url, int& replies) : _url(std::move(url)), _replies(&replies) {}

 protected:
  void OnCreated() override {
    // Naming the component as owner ties the callback to its life, so it is not called on a
    // destroyed one.
    Send({.url = _url}, {this, [this](const WebReply&) { ++*_replies; }});
    StartRoutine(Download());
  }

 private:
  // Belongs to the component as well: once that is destroyed, the routine does not resume and
  // counts nothing.
  Task<> Download() {
    auto fetch = Fetch({.url = _url});
    const WebReply reply = co_await fetch;
    *_replies += reply.body == "hello" ? 1 : 0;
  }

  std::string _url;
  int* _replies;
};

/// Whether a server that shares its port, as HTTP servers do by default, could listen on the
/// port of `url`.
bool AnotherServerCouldTake(const std::string& url) {
  const int other = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  // Sockets can share a port only if each of them asks for it, so with this set the bind below
  // fails just when the server's socket has not asked for it too.
  setsockopt(other, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Takes the port from behind the last colon, so ":8080" gives 8080. The conversion stops at the
  // first character that is no digit and throws if there is no digit at all.
  address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool taken =
      bind(other, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      listen(other, 1) == 0;
  // Closed before returning, so the probe does not hold the port when the server is started again.
  close(other);
  return taken;
}

class WebRequestsTest : public testing::Test {
 protected:
  WebRequestsTest() { _server.Serve("/hello", "hello"); }

  // Steps the app until the reply is there. If none comes, the expectation fails and value() then
  // throws, which ends the test instead of letting it go on with a made-up reply.
  WebReply Await(WebRequest request) {
    std::optional<WebReply> answer;
    Send(std::move(request), [&](const WebReply& reply) { answer = reply; });
    EXPECT_TRUE(_app.RunUntil([&] { return answer.has_value(); }));
    return answer.value();
  }

  // The handler runs once a request comes in, after this method has returned, so it keeps its own
  // copy of the target.
  void Redirect(const std::string& path, const std::string& target) {
    _server.Respond(path, [target](const auto&) {
      return LoopbackServer::Reply{.status = 302, .headers = {{"Location", target}}};
    });
  }

  // Declared before the app and so destroyed after it: the app's requests are gone before the
  // server they talk to.
  LoopbackServer _server;
  Testing::TestApp _app;
};

TEST_F(WebRequestsTest, DownloadALargeReplyWhole) {
  // The null character near the end would cut the body short if it were handled as a C string
  // anywhere on its way.
  const std::string large = std::string(3'000'000, 'x') + '\0' + "end";
  _server.Serve("/a large file", large);

  // The space has to be encoded on the way out and decoded by the server, or the path would not
  // match the one served above.
  const auto reply = Await({.url = _server.Url("/a large file?r=1")});

  EXPECT_TRUE(reply.Succeeded()) << reply.error;
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both bodies, of three million
  // characters each, on failure.
  EXPECT_TRUE(reply.body == large);
  EXPECT_EQ(_server.Requests().at(0).query, "r=1");
}

TEST_F(WebRequestsTest, ReportHowMuchHasArrived) {
  _server.CutOff("/half", "12345678");
  std::vector<float> progress;

  for (const char* path : {"/half", "/hello"}) {
    Await(
        {.url = _server.Url(path), .onProgress = [&](float value) { progress.push_back(value); }});
  }

  // The cut-off reply stops at half its announced length and never reports 1. The whole one
  // reports 1 once.
  EXPECT_THAT(progress, testing::ElementsAre(0.5F, 1));
}

TEST_F(WebRequestsTest, PostTheirBodyAndHeadersAsGiven) {
  // Null characters and a byte that is not valid UTF-8: the body has to travel by its length and
  // unconverted.
  const std::string binary = std::string(20'000, '\0') + "\xFF";

  Await({.url = _server.Url("/hello"), .body = binary});
  Await({.url = _server.Url("/hello"), .body = "", .headers = {{"Content-Type", "text/csv"}}});

  const auto requests = _server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].body, binary);
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].headers.at("Content-Type"), "text/csv");
}

TEST_F(WebRequestsTest, TellAnHttpErrorFromANetworkError) {
  _server.Fail("/broken", 500);
  // The server did answer, only with an error status, so this is not a failure of the network.
  const auto refused = Await({.url = _server.Url("/broken")});
  EXPECT_TRUE(refused.IsHttpError());
  EXPECT_FALSE(refused.IsNetworkError());
  EXPECT_EQ(refused.status, 500);

  _server.CutOff("/cut", "a reply that never ends");
  _server.Stall("/stalled");
  Redirect("/circle", "/circle");
  // Failures without a usable answer: a connection cut short, a timeout, a limit of 4 bytes
  // against the 5 of "hello", a redirect to itself, and addresses that cannot be fetched. Each has
  // to end as a network error with a message.
  for (const WebRequest& request : {WebRequest{.url = _server.Url("/cut")},
                                    {.url = _server.Url("/stalled"), .timeout = 0.05},
                                    {.url = _server.Url("/hello"), .maxReplyBytes = 4},
                                    {.url = _server.Url("/circle")},
                                    {.url = "ftp://127.0.0.1/hello"},
                                    {.url = ""}}) {
    const auto reply = Await(request);
    EXPECT_TRUE(reply.IsNetworkError() && !reply.IsHttpError()) << request.url;
    EXPECT_NE(reply.error, "");
    EXPECT_EQ(reply.body, "");
  }
}

TEST_F(WebRequestsTest, FailWhileTheServerIsAwayAndSucceedWhenItIsBack) {
  // A test's server keeps its port to itself, away or not, so no other test's can answer on it.
  EXPECT_FALSE(AnotherServerCouldTake(_server.Url()));
  // The same address is used before and after the restart, so the server has to come back on its
  // old port.
  _server.Stop();
  EXPECT_TRUE(Await({.url = _server.Url("/hello")}).IsNetworkError());
  EXPECT_FALSE(AnotherServerCouldTake(_server.Url()));
  _server.Start();
  EXPECT_EQ(Await({.url = _server.Url("/hello")}).body, "hello");
}

TEST_F(WebRequestsTest, AreGivenUpAtTheirTimeoutByTheClockTheyAreTimedByHoweverTheBytesCome) {
  // Requests now age by the app's simulated clock, so ten seconds pass without being waited for.
  // The server's delays below remain real time.
  SetWebClock(_app.Clock());
  _server.Stall("/silent");
  _server.Trickle("/headers alone", "never sent", std::chrono::hours(1));
  // Bytes keep coming here, so the timeout has to limit the whole transfer and not just the
  // silence between two pieces.
  _server.Trickle("/trickle", std::string(100'000, 'x'), std::chrono::milliseconds(1));

  for (const char* path : {"/silent", "/headers alone", "/trickle"}) {
    std::optional<WebReply> answer;
    float progress = 0;
    Send(
        {.url = _server.Url(path), .timeout = 10, .onProgress = [&](float now) { progress = now; }},
        [&](const WebReply& reply) { answer = reply; });
    // Waits until the request has reached the server or, for the trickle, until part of the body
    // has arrived. Otherwise the simulated time could run out before the stage under test is
    // reached. The path is compared as a string because comparing two char pointers would compare
    // addresses.
    ASSERT_TRUE(_app.AwaitReal([&] {
      return path == std::string("/trickle") ? progress > 0 : !_server.Requests(path).empty();
    }));

    // 9.9 s are still within the timeout of 10, and another 0.2 s make 10.1.
    _app.Run(9.9);
    EXPECT_FALSE(answer) << path;
    _app.Run(0.2);
    ASSERT_TRUE(answer) << path;
    EXPECT_TRUE(answer->IsNetworkError());
    EXPECT_EQ(answer->error, "The request took too long");
  }
}

TEST_F(WebRequestsTest, WithoutATimeoutStillFailOnceStalled) {
  // This request sets no timeout of its own, so only the general limit on silence can end it.
  SetWebStallLimit(0.05);
  _server.Stall("/hello");

  EXPECT_EQ(Await({.url = _server.Url("/hello")}).error, "The connection has stalled");
}

TEST_F(WebRequestsTest, ReadLocalFilesButAreNotRedirectedToThem) {
  // Each odd character has a meaning in a URL: unescaped, # or ? would end the path early and %
  // would start an escape. The "?r=1" added below is a real query and must not become part of the
  // file name.
  const auto file = _app.DataPath() / "100% odd #name?/ping.txt";
  WriteFile(file, "pong");
  Redirect("/moved", "/hello");
  Redirect("/trap", FileUrl(file));

  const auto local = Await({.url = FileUrl(file) + "?r=1"});
  EXPECT_TRUE(local.Succeeded());
  EXPECT_EQ(local.body, "pong");
  // A missing file is reported as a web server would report it, by status.
  EXPECT_EQ(Await({.url = FileUrl(file) + ".absent"}).status, 404);
  EXPECT_EQ(Await({.url = _server.Url("/moved")}).body, "hello");
  // A redirect may lead to another address on the server, but one that leads to a file ends as a
  // network error, although the same file can be read directly.
  EXPECT_TRUE(Await({.url = _server.Url("/trap")}).IsNetworkError());
}

TEST_F(WebRequestsTest, EndInTheFrameAfterTheOneTheyWereSentIn) {
  const auto file = _app.DataPath() / "ping.txt";
  WriteFile(file, "pong");
  // Read by a worker that is done before the next frame, and failing at once; sent before the
  // frame's requests are looked at, and after.
  const std::pair<Phase, std::string> cases[] = {{Phase::Animate, FileUrl(file)},
                                                 {Phase::Animate, "no such:address"},
                                                 {Phase::Input, "no such:address"}};
  for (const auto& [phase, url] : cases) {
    // Zero stands for "not yet" in both, so the frame number has to be above 0 by the time the
    // request is sent.
    std::uint64_t sent = 0;
    std::uint64_t ended = 0;
    // The handler runs in each frame, so it returns early once it has sent its one request.
    const auto send = Frame::On(phase).Add([&] {
      if (sent != 0) return;
      sent = Time::Frame();
      Send({.url = url}, [&](const WebReply&) { ended = Time::Frame(); });
      // Completes a file read within the sending frame, so a reply that came too early would show
      // up as ended == sent.
      FinishBackgroundWork();
    });

    // Bounded, so a lost reply fails the check below instead of looping for ever.
    for (int frame = 0; frame < 5 && ended == 0; ++frame) _app.Step();

    EXPECT_EQ(ended, sent + 1) << url;
    // The handler refers to variables of this round of the loop and has to go before they do.
    Frame::On(phase).Remove(send);
  }
}

TEST_F(WebRequestsTest, FinishDuringAPause) {
  int replies = 0;
  Scenes::Instance().Active().Add<Downloader>(_server.Url("/hello"), replies);
  _app.App().SetPaused(true);

  // One reply comes through the callback and one through the awaited fetch, so neither way may
  // depend on frame time.
  EXPECT_TRUE(_app.RunUntil([&] { return replies == 2; }));
}

TEST_F(WebRequestsTest, AreNotHeardOfOnceCancelledOrTheirOwnerIsDestroyed) {
  int replies = 0;
  _server.Stall("/hello");
  auto& owner = Scenes::Instance().Active().AddChild("Owner");
  owner.Add<Downloader>(_server.Url("/hello"), replies);
  const auto transfer = Send({.url = _server.Url("/hello")}, [&](const WebReply&) { ++replies; });
  // The component sends two requests and the test a third. Waiting until the server has seen them
  // makes sure that they are cancelled in flight and not before they began.
  ASSERT_TRUE(_app.RunUntil([&] { return _server.Requests().size() == 3; }));
  EXPECT_TRUE(transfer.Running());

  owner.Destroy();
  transfer.Cancel();
  // Destruction takes effect within a frame, so one has to pass before the replies are let go.
  _app.Step();
  _server.Release("/hello");
  // Steps the app until a later request is answered, which gives the released replies their chance
  // to be wrongly delivered.
  Await({.url = _server.Url("/hello")});

  EXPECT_FALSE(transfer.Running());
  EXPECT_EQ(replies, 0);
}

TEST_F(WebRequestsTest, InFlightEndWithTheApplication) {
  int replies = 0;
  _server.Stall("/stalled");
  Send({.url = _server.Url("/stalled")}, [&](const WebReply&) { ++replies; });
  _app.Step();
  // A file may be read before the next frame, which would end the request in that frame.
  Send({.url = FileUrl("/dev/null")}, [&](const WebReply&) { ++replies; });

  _app.Relaunch();
  // Steps the relaunched app, so that a callback left over from before would be heard, and shows
  // that requests work again.
  Await({.url = _server.Url("/hello")});

  EXPECT_EQ(replies, 0);
}

}  // namespace
}  // namespace Engine
