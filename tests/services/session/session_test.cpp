/*
 * Drives the session layer from its controller to HTTP and back, against a loopback server whose
 * replies the tests choose. The fixture starts the layer with InitSessionCmd, configures the
 * client with JSON serializers and the server's URL, and turns what comes out into strings: a
 * session id, the class, code and message of an error, or a connection failure. These gather in
 * _heard, which Hear waits on and empties, while PostedIds tells what reached the server. Tests
 * queue requests first, then run the loop through Hear or Linger. The last test calls the packet
 * handlers directly, with no server.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/model/game_data_manifest.h"
#include "data/serial/json/json_deserializer.h"
#include "data/serial/json/json_serializer.h"
#include "services/session/session_controller.h"
#include "services/session/session_records.h"
#include "support/loopback_server.h"
#include "support/rules_fixture.h"

namespace Game::Core::Service::Session {
namespace {

using namespace Data::Protocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoopbackServer;
using testing::SizeIs;
using testing::StartsWith;

const std::string PATH = "/session";

/// Grants every request a session named after its sequence id.
LoopbackServer::Reply Grant(const LoopbackServer::Request& request) {
  const int seqId = nlohmann::json::parse(request.body).at("seq_id");
  // Doubled braces are fmt's escape for literal ones. For id 2 the body holds "seq_id": 2 and
  // "sid": "s2", so the session id heard tells which request was answered.
  return {.body = fmt::format(R"({{"seq_id": {0}, "success": true,
                                   "response": {{"_class": "auth_response", "sid": "s{0}"}}}})",
                              seqId)};
}

/// The whole layer, as its start-up command builds it, talking JSON to a real server.
class SessionsTest : public Testing::RulesFixture {
 protected:
  SessionsTest() {
    // Loading also initialises the manifest, so it comes before the serializers are attached.
    Testing::LoadGameData(R"(<game_data id="game"/><item id="gold"/>)");
    auto& manifest = Data::GameDataManifest::Manifest();
    manifest.Attach(_writer);
    manifest.Attach(_reader);

    InitSessionCmd(
        Model::Model::Instance(), _controller,
        [this](const SessionException& error) {
          _heard.push_back(
              fmt::format("{} {} {}", error.ClassId(), error.Code(), *error.Message()));
        },
        [this](const std::exception& error) {
          _heard.push_back(fmt::format("connection: {}", error.what()));
        })
        .Execute();
    Client().Configure(_writer, _reader, _server.Url(PATH), {});
    _server.Respond(PATH, Grant);
  }

  // A cast to a reference throws std::bad_cast if the controller holds another kind of service,
  // where a pointer would be null.
  SessionService& Client() { return dynamic_cast<SessionService&>(_controller.SessionService()); }

  // Queues an auth request and records the session id of its reply. The controller returns null
  // once the channel is closed, so a test that has closed it asks the controller directly instead.
  std::shared_ptr<ISessionCallback> Auth() {
    auto callback = _controller.Auth();
    callback->Subscribe<AuthRequest, AuthResponse>(
        [this](AuthRequest& /*request*/, AuthResponse& response) {
          _heard.push_back(response.Sid().value());
        });
    return callback;
  }

  /// Waits for so many responses and errors, and gives all that there have been since the last
  /// call.
  std::vector<std::string> Hear(std::size_t count) {
    // The wait ends at `count` or more, so surplus entries are returned as well and show up in an
    // exact match. After a timeout the expectation fails, but the test goes on with what was
    // heard.
    EXPECT_TRUE(_app.RunUntil([&] { return _heard.size() >= count; }));
    return std::exchange(_heard, {});
  }

  /// Leaves the loop time to send or deliver what it should not.
  void Linger() {
    // Needs _heard to be empty beforehand, or the condition holds at once and the expectation
    // fails.
    EXPECT_FALSE(_app.RunUntil([this] { return !_heard.empty(); }, 0.2));
  }

  std::vector<int> PostedIds() const {
    std::vector<int> ids;
    for (const auto& request : _server.Requests()) {
      ids.push_back(nlohmann::json::parse(request.body).at("seq_id"));
    }
    return ids;
  }

  // Members are destroyed in reverse order, so the server and both serializers, declared ahead of
  // the controller, outlive the client that was configured with them.
  LoopbackServer _server;
  Serial::Json::JSONSerializer _writer;
  Serial::Json::JSONDeserializer _reader;
  SessionController _controller;
  std::vector<std::string> _heard;
};

TEST_F(SessionsTest, ARequestIsPostedInItsEnvelope) {
  auto login = std::make_shared<RequestGameLogin>();
  login->SetUid("u");
  login->SetSid("s");
  login->SetObject(&Testing::Find<Data::Common::GameData>("game"));
  login->Context().Set("level", 7);
  Client().SendRequest(login);
  Auth();
  // Nobody subscribed to the login's reply, so the one entry is the auth reply. Requests go out in
  // turn, so both have been posted by then.
  Hear(1);

  const auto posted = _server.Requests();
  ASSERT_THAT(posted, SizeIs(2));
  EXPECT_EQ(posted[0].method, "POST");
  EXPECT_EQ(posted[0].headers.at("Content-Type"), "application/json");
  // Parsing to ordered_json and dumping again drops whitespace but keeps the order of keys, so the
  // order of fields is checked too. The linked game object is written as its id.
  EXPECT_EQ(nlohmann::ordered_json::parse(posted[0].body).dump(),
            R"({"sign":null,"seq_id":1,"request":{"_class":"request_game_login","uid":"u",)"
            R"("auth":null,"sid":"s","object":"game","context":{"level":7}}})");
  EXPECT_EQ(
      nlohmann::ordered_json::parse(posted[1].body).dump(),
      R"({"sign":null,"seq_id":2,"request":{"_class":"auth_request","uid":null,"auth":null}})");
}

TEST_F(SessionsTest, RequestsGoOutOneAtATimeAndAreAnsweredInOrder) {
  _server.Stall(PATH);
  Auth();
  Auth();
  Auth();
  // Nothing can be heard while the server stalls, so the wait is for the first post. Lingering
  // then gives a second post time to show itself.
  ASSERT_TRUE(_app.RunUntil([this] { return !PostedIds().empty(); }));
  Linger();
  EXPECT_THAT(PostedIds(), ElementsAre(1));

  _server.Release(PATH);

  EXPECT_THAT(Hear(3), ElementsAre("s1", "s2", "s3"));
}

TEST_F(SessionsTest, HandlersHearTheEnvelopeAndTheResponseBeforeTheCallbackDoes) {
  const Engine::Handler<AuthResponse&> onResponse = [this](auto&) {
    _heard.emplace_back("record");
  };
  // Unsubscribing a handler that was not subscribed must do no harm, nor keep it from being
  // subscribed next.
  Client().Unsubscribe(onResponse);
  Client().Subscribe(onResponse);
  Client().Subscribe<SessionCommandResponse>([this](auto&) { _heard.emplace_back("envelope"); });
  Client().EventStatus().Add([this] { _heard.emplace_back("status"); });

  Auth();
  // Status changes twice for a request, before its reply is handled and after its callback has
  // run, which makes five entries with the envelope, the record and the session id.
  EXPECT_THAT(Hear(5), ElementsAre("status", "envelope", "record", "s1", "status"));

  Client().Unsubscribe(onResponse);
  Auth();
  EXPECT_THAT(Hear(4), ElementsAre("status", "envelope", "s2", "status"));
}

TEST_F(SessionsTest, AReplySetsTheClockOnlyIfItGivesTheTimeAndUpdatesTheUser) {
  const int deviceTime = Now();
  Auth();
  Hear(1);
  // Grant sends no server_time, so the clock must stay near the device's; 600 seconds leave room
  // for a slow run.
  EXPECT_NEAR(Now(), deviceTime, 600);

  // The id must be 2, that of the second request, for the reply to find its callback. "gold" is
  // the item loaded by the fixture.
  _server.Serve(PATH, R"({"seq_id": 2, "server_time": 1900000000, "response": {
      "_class": "auth_response", "sid": "s", "user": {"items": {"gold.count": 5}, "timers": {}}}})");
  Auth();
  EXPECT_THAT(Hear(1), ElementsAre("s"));
  EXPECT_NEAR(Now(), 1'900'000'000, 1);
  EXPECT_EQ(Count("gold"), 5);
}

TEST_F(SessionsTest, AServerErrorHoldsTheQueueAndLeavesTheCallbackForALaterReply) {
  // DatabaseBusy is not a class that the client knows, so the error is heard as a plain
  // session_exception with the server's code and message. Its server_time still sets the clock.
  _server.Serve(PATH, R"({"seq_id": 1, "server_time": 1900000000, "error": {
      "class": "DatabaseBusy", "message": "Try later", "code": 503, "trace": ["main"]}})");
  Auth();
  Auth();
  EXPECT_THAT(Hear(1), ElementsAre("session_exception 503 Try later"));
  EXPECT_NEAR(Now(), 1'900'000'000, 1);
  Linger();
  EXPECT_THAT(PostedIds(), ElementsAre(1));

  _server.Respond(PATH, Grant);
  // The retry posts request 1 again under its old id, and its callback is still waiting: hence
  // "s1", and then "s2" for the request held behind it.
  EXPECT_TRUE(Client().CommandChannel().Retry());

  EXPECT_THAT(Hear(2), ElementsAre("s1", "s2"));
}

TEST_F(SessionsTest, AHandledReplyIsFreedWithItsCallback) {
  const Testing::LogCapture log;
  const auto& document = Data::GameDataManifest::Manifest().Document();
  // Counted before the first reply, so that anything left in the document by the grants or by the
  // two error replies below would raise the final count.
  const std::size_t objects = document.AdoptedCount();
  const auto kept = std::dynamic_pointer_cast<SessionCallback>(Auth());
  Hear(1);

  _server.Serve(PATH,
                R"({"seq_id": 2, "error": {"class": "Busy", "message": "Wait", "trace": []}})");
  Auth();
  Hear(1);
  // The same error with no trace, which takes the failing path once more before a grant ends the
  // request.
  _server.Serve(PATH, R"({"seq_id": 2, "error": {"class": "Busy", "message": "Unreadable"}})");
  Client().CommandChannel().Retry();
  Hear(1);
  _server.Respond(PATH, Grant);
  Client().CommandChannel().Retry();
  EXPECT_THAT(Hear(1), ElementsAre("s2"));

  EXPECT_EQ(document.AdoptedCount(), objects);
  // The first callback is still held here, so its envelope and the response inside must have
  // survived the release of later replies.
  EXPECT_EQ(dynamic_cast<AuthResponse&>(*kept->Response()->Response()).Sid(), "s1");
}

TEST_F(SessionsTest, ARefusedSessionIsAnErrorOfItsOwnClass) {
  // Neither a seq_id nor a code is given: the error is reported all the same, with code 0.
  _server.Serve(PATH, R"({"error": {"class": "session_incorrect_exception", "message": "Who?",
                                    "trace": []}})");
  Auth();

  EXPECT_THAT(Hear(1), ElementsAre("session_incorrect_exception 0 Who?"));
}

TEST_F(SessionsTest, AfterALostConnectionEverythingWaitsForARetry) {
  // With nothing held back there is nothing to retry, which the result tells.
  EXPECT_FALSE(Client().CommandChannel().Retry());
  _server.Stop();
  Auth();
  EXPECT_THAT(Hear(1), ElementsAre(StartsWith("connection: ")));

  _server.Start();
  // The server is back, but a new request only joins the queue behind the failed one. Retry sends
  // both, in order.
  Auth();
  Linger();
  EXPECT_THAT(PostedIds(), IsEmpty());
  EXPECT_TRUE(Client().CommandChannel().Retry());

  EXPECT_THAT(Hear(2), ElementsAre("s1", "s2"));
}

TEST_F(SessionsTest, AReplyThatCannotBeDeliveredIsAConnectionErrorAndCanBeRetried) {
  const Testing::LogCapture log;
  const std::string response = R"("response": {"_class": "auth_response"})";
  // Each reply is paired with a part of the message it must cause. A missing seq_id reads as 0,
  // hence the second row; the fourth and fifth rows are valid JSON of the wrong class, one inside
  // the envelope and one in its place.
  const std::vector<std::pair<std::string, std::string>> replies{
      {R"({"seq_id": 42, )" + response + "}", "Callback not found! Seq id = 42"},
      {"{" + response + "}", "Callback not found! Seq id = 0"},
      {R"({"seq_id": 1})", "neither a response nor an error"},
      {R"({"seq_id": 1, "response": {"_class": "auth_request"}})", "expected type"},
      {R"({"_class": "auth_response"})", "expected type"},
      {R"({"seq_id": -1})", "connection: "},
      {"<html>Welcome to the hotel</html>", "connection: "},
      {"", "connection: "}};
  _server.Fail(PATH, 500);
  Auth();
  EXPECT_THAT(Hear(1), ElementsAre(StartsWith("connection: ")));

  for (const auto& [reply, error] : replies) {
    _server.Serve(PATH, reply);
    Client().CommandChannel().Retry();
    EXPECT_THAT(Hear(1), ElementsAre(HasSubstr(error))) << reply;
  }

  _server.Respond(PATH, Grant);
  Client().CommandChannel().Retry();
  // After nine failures, the HTTP 500 and the eight replies above, the request still has id 1 and
  // its callback.
  EXPECT_THAT(Hear(1), ElementsAre("s1"));
}

TEST_F(SessionsTest, ClosingAbandonsTheRequestInFlight) {
  Auth();

  Client().CommandChannel().Close();

  // Called on the controller, as the fixture's Auth would subscribe to the null callback.
  EXPECT_EQ(_controller.Auth(), nullptr);
  EXPECT_FALSE(Client().CommandChannel().Retry());
  Linger();
}

TEST_F(SessionsTest, ACallbackMayCloseTheChannel) {
  // Subscribing by the base classes matches this auth exchange too. The channel closes while reply
  // 1 is being handled, so the second request, already queued, must never be posted.
  Auth()->Subscribe<Request, Response>([this](auto&, auto&) { Client().CommandChannel().Close(); });
  Auth();

  EXPECT_THAT(Hear(1), ElementsAre("s1"));
  Linger();
  EXPECT_THAT(PostedIds(), ElementsAre(1));
}

TEST_F(SessionsTest, AServiceThatIsNotSetUpOrAPacketThatIsNoRequestIsRefused) {
  SessionService bare;
  // Refused first for want of a command factory, then, with one set, because Configure has not
  // been called.
  EXPECT_THROW(bare.SendRequest(std::make_shared<AuthRequest>()), Data::DataError);
  bare.SetCommandFactory(std::make_unique<SessionCommandFactory>());
  EXPECT_THROW(bare.SendRequest(std::make_shared<AuthRequest>()), Data::DataError);
  EXPECT_THROW(SessionCommandFactory().GetCommand(std::make_shared<AuthResponse>()),
               Data::TypeError);
}

TEST(PacketHandlersTest, ThoseOfABaseClassHearDerivedPacketsOnlyIfTheyAskedTo) {
  SessionPacketHandlers handlers;
  std::vector<std::string> heard;
  // The last argument asks for derived packets as well. The UserResponse handler passes false, so
  // an update must not reach it.
  handlers.Subscribe<Response>([&](auto&) { heard.emplace_back("any response"); }, true);
  handlers.Subscribe<Request>([&](auto&) { heard.emplace_back("any request"); }, true);
  handlers.Subscribe<UserResponse>([&](auto&) { heard.emplace_back("exact"); }, false);
  handlers.Subscribe<ResponseGameUpdate>([&](auto&) { heard.emplace_back("own"); }, true);

  ResponseGameUpdate update;
  handlers.PacketReceived(update);

  // The handler of the packet's own class comes first, although the one for Response was
  // subscribed earlier.
  EXPECT_THAT(heard, ElementsAre("own", "any response"));
}

}  // namespace
}  // namespace Game::Core::Service::Session
