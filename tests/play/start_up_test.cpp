// Start-up and play when the files, the disk or the servers let the game down.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/configs_service.h"
#include "data/library/library_service.h"
#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "engine/web/web_request.h"
#include "framework/modules/milestones.h"
#include "framework/services/service_locator.h"
#include "rules/game/model.h"
#include "rules/items/items.h"
#include "support/bad_disk.h"
#include "support/edited_assets.h"
#include "support/launched_game.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/scoped_environment.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Engine::ReadFile;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Returns a path of its own, which a caller may extend in place, as the test below does to name
// the copy that was put aside.
fs::path ProfileOf(const LaunchedGame& game) { return game.DataPath() / "profile/profile.data"; }

TEST(StartUpTest, TheGameDataIsAskedForInTheFirstFrameAndTheBarShowsWhileItIsRead) {
  const EditedAssets assets;
  LaunchedGame game(assets.Path());
  // Holds the file back until Release, so the frames in between show what the game does while it
  // waits for its data.
  HeldFile gameData(assets / "Config/game.xml");
  const auto configs = [] {
    return Game::Core::ServiceLocator::Instance()
        .GetService<Game::Core::Service::Configs::IConfigsService>();
  };
  game.Begin();
  game.Step();
  // After one frame the service is there but no loading text is; the text comes with the second
  // frame.
  EXPECT_TRUE(configs());
  EXPECT_THAT(game.Texts(), Not(Contains(HasSubstr("Loading"))));
  game.Step();
  EXPECT_THAT(game.Texts(), Contains(HasSubstr("Loading")));

  gameData.Release();
  game.AwaitSight("consent_accept");
}

TEST(StartUpTest, AnUnreadableProfileIsLeftAloneUntilThePlayerStartsOver) {
  const LogCapture log;
  LaunchedGame game;
  // Cut off in the middle of a tag, so it cannot be parsed. It is written before Begin, for the
  // first start to find.
  Engine::WriteFile(ProfileOf(game), "<user><par");

  game.Begin();
  game.AwaitSight("start_over");
  EXPECT_THAT(game.Texts(), Contains(HasSubstr("saved progress could not be read")));
  // Trying again meets the same file, so the same screen has to come back and the file must still
  // hold the same bytes.
  game.Click("try_again");
  EXPECT_TRUE(game.restartRequested);
  game.Begin();
  game.AwaitSight("start_over");
  EXPECT_EQ(ReadFile(ProfileOf(game)), "<user><par");

  game.Click("start_over");
  EXPECT_TRUE(game.restartRequested);
  game.LaunchIntoTutorial();
  // Starting over keeps the unreadable bytes beside the new profile, as profile.data.unreadable-1.
  EXPECT_EQ(ReadFile(ProfileOf(game) += ".unreadable-1"), "<user><par");
}

TEST(StartUpTest, BrokenGameDataIsExplainedAndNeverOffersToStartOver) {
  // The first mistake takes away the closing tag of the game data; the others change an id, an
  // element's name and a parameter's name.
  const struct {
    const char* from;
    const char* to;
  } mistakes[] = {{"</game_data>", ""},
                  {R"(id="game")", R"(id="gaem")"},
                  {"login_action>", "logon_action>"},
                  {"user_register_time", "no_such_parameter"}};

  for (const auto& [from, to] : mistakes) {
    SCOPED_TRACE(from);
    // The log, the assets and the game are new for each mistake, so an error logged for one cannot
    // pass for the next.
    const LogCapture log;
    const EditedAssets assets;
    assets.Replace("Config/game.xml", from, to);
    LaunchedGame game(assets.Path());

    game.Begin();
    game.AwaitSight("try_again");

    EXPECT_FALSE(game.Sees("start_over"));
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Start-up stopped")));
  }
}

/// Named conditions, each of which holds the next two, used by one trigger: there are as many
/// paths from the first to the last as the Fibonacci number of their count.
std::string SharedConditions(int count) {
  std::string xml = R"(<root><item id="moves"/><item id="rewards"/>)";
  // Condition i names i + 1 and i + 2. With a count of 3, s0 needs s1 and s2, s1 needs s2 and s3,
  // and s2 needs s3 and s4.
  for (int i = 0; i < count; ++i) {
    xml += fmt::format(R"(<static_condition id="s{}"><condition><condition_and><conditions>
        <element>s{}</element><element>s{}</element></conditions></condition_and></condition>
      </static_condition>)",
                       i, i + 1, i + 2);
  }
  // The last condition of the loop above names both of these, so both have to exist: for a count
  // of 60 they are s60 and s61. They ask for at least 0 moves, which ends the chain with something
  // that holds for a new player.
  for (const int last : {count, count + 1}) {
    xml += fmt::format(R"(<static_condition id="s{}"><condition>
        <condition_item_count item="moves" compare="ge" count="0"/></condition></static_condition>)",
                       last);
  }
  // The trigger adds 1 to the rewards, so their count tells how often it ran.
  return xml + R"(<action_trigger id="reward"><action><scheduled_trigger_action>
      <available>s0</available>
      <operation><user_operation_add_int object="rewards" param_int="count" value="1"/></operation>
    </scheduled_trigger_action></action></action_trigger></root>)";
}

TEST(StartUpTest, ConditionsThatShareTheirPartsDoNotHoldUpTheStart) {
  const EditedAssets assets;
  // Sixty conditions make more than four trillion paths down to the last two. A check that walked
  // each path, rather than each condition once, would not finish while the test waits.
  assets.AddGameData("shared.xml", SharedConditions(60));
  LaunchedGame game(assets.Path());

  game.Begin();
  game.AwaitSight("consent_accept");

  const auto* rewards =
      Game::Core::Service::Library::FindLibraryObject<Game::Data::Item::Item>("rewards");
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->Count().GetValue(Game::Core::Model::Model::Instance().User()), 1)
      << "the trigger ran once";
}

// The trouble starts only after a good profile has been saved. Play has to go on without saving,
// and once the trouble is over the old profile must be there byte for byte.
TEST(BadDiskTest, TheGameStillPlaysAndTheOldProfileStaysWhole) {
  using Trouble = std::function<std::shared_ptr<void>(const fs::path&)>;
  // Each trouble lasts as long as the pointer it returns. A shared_ptr<void> made from make_shared
  // still runs the destructor of the real type, so both kinds can be held alike and are undone
  // properly.
  const Trouble full = [](const fs::path&) { return std::make_shared<FileSizeLimit>(16); };
  const Trouble readOnly = [](const fs::path& data) {
    return std::make_shared<ReadOnlyFolder>(data);
  };

  for (const Trouble& trouble : {full, readOnly}) {
    LaunchedGame game;
    game.LaunchPastTutorial();
    game.Relaunch();
    // Removes the content the earlier launch left, so the launch under trouble cannot lean on it.
    fs::remove_all(game.DataPath() / "content");
    const std::string profile = ReadFile(ProfileOf(game));
    {
      const LogCapture log;
      // Destroyed at the end of this block, before the profile is compared and the game launched
      // again without the trouble.
      const auto lasting = trouble(game.DataPath());
      game.Launch();
      game.StartLevel();
      game.FinishLevel();
      game.Click("complete_menu");
      // Progress counts within the session though it cannot be saved. The launch after the trouble
      // shows Level 2 again, which is what the old profile holds.
      EXPECT_TRUE(game.Reads("Level 3"));
      game.Relaunch();
      EXPECT_THAT(log.Errors(), Contains(HasSubstr("profile.data")));
    }
    EXPECT_EQ(ReadFile(ProfileOf(game)), profile);
    game.Launch();
    EXPECT_TRUE(game.Reads("Level 2"));
  }
}

/// The ways in which a server lets its clients down.
enum class Fault { Refuses, Stalls, Trickles, CutsOff, SendsRubbish, SendsNothingUseful };

std::string NameOf(const testing::TestParamInfo<Fault>& info) {
  // In the order of the enumerators, whose values serve as indexes. A new fault needs its name at
  // the same place, or `at` throws.
  constexpr std::array NAMES{"Refuses", "Stalls",       "Trickles",
                             "CutsOff", "SendsRubbish", "SendsNothingUseful"};
  return NAMES.at(static_cast<std::size_t>(info.param));
}

class BadServerTest : public testing::TestWithParam<Fault> {
 protected:
  // Makes the server fail in the way the test is run for. The stall limit and the web clock it
  // sets belong to the whole process and not to this game, so a test that calls this has to call
  // Mend as well.
  void Break(LaunchedGame& game, const std::string& path) {
    switch (GetParam()) {
      case Fault::Refuses:
        return _server.Stop();
      case Fault::Stalls:
        // Far below the 30 that Mend sets, so that the test soon sees the stall given up.
        Engine::SetWebStallLimit(0.3);
        return _server.Stall(path);
      case Fault::Trickles:
        // A byte comes in every few frames, and the whole would take far longer than anyone waits.
        Engine::SetWebClock(game.Clock());
        // At a byte a millisecond, 100,000 bytes take at least 100 seconds.
        return _server.Trickle(path, std::string(100'000, '<'), std::chrono::milliseconds(1));
      case Fault::CutsOff:
        return _server.CutOff(path, std::string(9000, '<'));
      case Fault::SendsRubbish:
        return _server.Serve(path, "\xff\xfe<<PK\x03\x04");
      case Fault::SendsNothingUseful:
        // Well formed but without any game data or content, so it gets past a check that looks at
        // the form alone.
        return _server.Serve(path, "<root/>");
    }
  }

  // Undoes each fault, whichever was made. The good body is put in place before the path is
  // released and before a stopped server starts, so a request that gets through from then on finds
  // it.
  void Mend(const std::string& path, const std::string& body) {
    Engine::SetWebStallLimit(30);
    Engine::SetWebClock(Engine::SystemClock());
    _server.Serve(path, body);
    _server.Release(path);
    // Refuses is the one fault that stopped the server; under the others it is still running.
    if (GetParam() == Fault::Refuses) _server.Start();
  }

  void ServeFolder(const fs::path& folder) {
    for (const auto& file : fs::directory_iterator(folder)) {
      // A file is served under its bare name, so Config/game.xml becomes /game.xml. The folder is
      // not searched deeper.
      _server.Serve("/" + file.path().filename().string(), ReadFile(file));
    }
  }

  // Members of the fixture outlive the game that a test makes in its body, so the server is still
  // there while the game shuts down.
  LoopbackServer _server;
  EditedAssets _assets;
};

TEST_P(BadServerTest, OfConfigurationLeavesTheGameWithWhatItHasUntilItRecovers) {
  const LogCapture log;
  LaunchedGame game;
  game.settings.configSource = Game::Core::Settings::ConfigSourceData::Remote;
  game.settings.configsRemotePath = _server.Url("/");
  // These assets are only served and not given to the game, so the version tells where the data
  // came from: "1" is the build's and the other the server's.
  _assets.Replace("Config/game.xml", R"(version="1")", R"(version="from the server")");
  ServeFolder(_assets / "Config");

  game.Begin();
  Break(game, "/game.xml");
  game.AwaitSight("consent_accept");
  EXPECT_EQ(Veldra::CurrentGameData().Version(), "1");

  game.Begin();
  Mend("/game.xml", ReadFile(_assets / "Config/game.xml"));
  game.AwaitSight("consent_accept");
  EXPECT_EQ(Veldra::CurrentGameData().Version(), "from the server");
  // Falling back on the build's data is not logged as an error, whatever the fault.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_P(BadServerTest, OfContentIsWaitedForOrTriedAgain) {
  const LogCapture log;
  // Moves the content from the build's assets to a download, without which the faults of the
  // server would not touch the level.
  _assets.Replace("Config/levels.xml", "streaming_assets_content_bundle",
                  "downloadable_content_bundle");
  LaunchedGame game(_assets.Path());
  game.settings.serverUrl = _server.Url();
  game.settings.contentRemotePath = _server.Url("/");
  // A server that trickles is given up at the deadline, which the frames reach sooner when short.
  game.settings.contentDeadline = 5;
  ServeFolder(_assets / "Content");

  game.Begin();
  Break(game, "/garden.zip");
  game.AwaitSight("consent_accept");
  game.Click("consent_accept");
  // A server that refuses is waited for, with only a way back on offer; the other faults end in an
  // offer to try again.
  game.AwaitSight(GetParam() == Fault::Refuses ? "loading_back" : "load_retry");

  Mend("/garden.zip", ReadFile(_assets / "Content/garden.zip"));
  // Where nothing was offered, the wait goes on by itself and the level comes once the server is
  // up.
  if (game.Sees("load_retry")) game.Click("load_retry");
  game.AwaitLevel();
  game.FinishLevel();
}

TEST_P(BadServerTest, OfStatisticsHoldsNothingUpAndHearsFromTheGameAgain) {
  const std::string path = "/api/mobile/track/v1/track";
  const LogCapture log;
  LaunchedGame game;
  game.settings.statisticsServerUrl = _server.Url();

  game.Begin();
  Break(game, path);
  game.AwaitSight("consent_accept");
  game.AwaitLevel();
  game.Click("consent_accept");
  game.FinishLevel();

  Mend(path, R"("ok")");
  // Sent after the server is mended, under a name of its own, so that finding it proves the game
  // still reports and did not give up on the server.
  Game::Core::TrackMilestone("recovered");
  EXPECT_TRUE(game.RunUntil([&] {
    game.Run(1);
    // Looks through all requests to the path, since those from before the mending may be among
    // them.
    return std::ranges::any_of(_server.Requests(path), [](const auto& request) {
      return request.body.find("recovered") != std::string::npos;
    });
  }));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BadServerTest,
                         testing::Values(Fault::Refuses, Fault::Stalls, Fault::Trickles,
                                         Fault::CutsOff, Fault::SendsRubbish,
                                         Fault::SendsNothingUseful),
                         NameOf);

/// A change to one of the build's game data files.
struct Edit {
  // The bare name, such as "game.xml", as Push compares it with the names in the build's folder.
  std::string file;
  // Has to occur in the file, or Push fails the test. Each occurrence is replaced, so
  // "login_action>" changes the opening and the closing tag together.
  std::string from;
  std::string to;
};

/// The game, taking its game data from a server that publishes versions of the build's.
class PushedGame : public LaunchedGame {
 public:
  PushedGame() {
    // Settings are kept from one Begin to the next, so each start of this game asks the server.
    settings.configSource = Game::Core::Settings::ConfigSourceData::Remote;
    settings.configsRemotePath = server.Url("/");
  }

  /// Publishes the build's game data as this version, with the edits made.
  void Push(const std::string& version, const std::vector<Edit>& edits = {}) {
    // The version is edited first, so the caller's edits can look for the new one: when "3" is
    // pushed, an edit of game.xml finds version="3".
    std::vector<Edit> all = {{"settings.xml", R"(<configs version="1">)",
                              fmt::format(R"(<configs version="{}">)", version)},
                             {"game.xml", R"(<game_data id="game" version="1">)",
                              fmt::format(R"(<game_data id="game" version="{}">)", version)}};
    all.insert(all.end(), edits.begin(), edits.end());
    // Each push starts from the build's files, so the edits of an earlier push do not carry over.
    for (const auto& file : fs::directory_iterator(Engine::DefaultAssetsPath() / "Config")) {
      std::string text = ReadFile(file);
      for (const auto& [name, from, to] : all) {
        if (name != file.path().filename()) continue;
        auto place = text.find(from);
        // An edit that matches nothing would push data without the intended fault, and the test
        // would pass for the wrong reason.
        ASSERT_NE(place, std::string::npos) << from;
        // The search goes on behind the inserted text. An edit may therefore contain what it
        // replaces, as when "</root>" becomes more elements and "</root>", without being replaced
        // for ever.
        for (; place != std::string::npos; place = text.find(from, place + to.size())) {
          text.replace(place, from.size(), to);
        }
      }
      // Kept as it is served, for SlowFiles to send again and for tests that count lines in it.
      published["/" + file.path().filename().string()] = text;
      server.Serve("/" + file.path().filename().string(), text);
    }
  }

  /// Launches the game as its player would, going along with a restart, and tells which game data
  /// it plays.
  std::string Play() {
    Begin();
    // A start ends in one of three ways: it asks for a restart, reaches the menu with the consent
    // popup, or stops with an offer to try again.
    const auto settled = [this] {
      return restartRequested || Sees("consent_accept") || Sees("try_again");
    };
    EXPECT_TRUE(RunUntil(settled));
    // One restart is gone along with and no more, so a start that keeps asking cannot hold the
    // test in a loop.
    if (restartRequested) {
      Begin();
      EXPECT_TRUE(RunUntil(settled));
    }
    Run(SETTLE);
    if (!Sees("consent_accept")) return "stopped";
    const std::string version = Veldra::CurrentGameData().Version().value_or("");
    // Game data that reaches the start menu is saved once its table has come or been given up.
    const std::string saved = fmt::format(R"(<game_data id="game" version="{}">)", version);
    const fs::path file = DataPath() / "config" / Engine::BuildVersion() / "config.xml";
    // Without this wait, a test that stops the server or starts the game again right after Play
    // could get there before the version is saved.
    EXPECT_TRUE(
        RunUntil([&] { return exists(file) && ReadFile(file).find(saved) != std::string::npos; }));
    return version;
  }

  // Counts the requests for the game data alone. A start that reads settings.xml and finds nothing
  // new to fetch leaves the number as it was.
  std::size_t Downloads() const { return server.Requests("/game.xml").size(); }

  LoopbackServer server;
  /// What the server serves, by path.
  std::map<std::string, std::string> published;
};

/// Serves files a byte at a time, and the rest once a request for one has been on its way for just
/// under the deadline of one request on the game's clock: a server slow enough to use up the
/// start's time, and never too slow for any one request. Each request for a file trickles anew.
class SlowFiles {
 public:
  // Two of these in a row come to 17 seconds, so a start that allowed each request its own
  // deadline would overrun what the test below permits.
  static constexpr double NEARLY_A_DEADLINE = 8.5;

  SlowFiles(PushedGame& game, const std::vector<std::string>& paths) : _game(game) {
    // Arm looks the path up in what was published and throws if it is not there, so the files have
    // to be pushed before this is made.
    for (const auto& path : paths) Arm(_files.emplace_back(File{.path = path}));
  }

  /// Sends the rest of what is due. Called once a frame.
  void Tend() {
    const double now = _game.Clock().Monotonic();
    for (auto& file : _files) {
      // Takes each file through a round: armed, asked for, released after its wait, and armed
      // again once the game has moved on to something else.
      const std::size_t asked = _game.server.Requests(file.path).size();
      if (!file.armed) {
        // Once another file is asked for, this one has been read, and can trickle again.
        if (_game.server.Requests().size() - asked > file.othersAtRelease) Arm(file);
        continue;
      }
      // A new request starts the wait anew. One first seen at 20.0 on the game's clock is let go
      // at 28.5, if no other for the same file comes before.
      if (asked > file.asked) {
        file.asked = asked;
        file.since = now;
      } else if (file.since && now - *file.since >= NEARLY_A_DEADLINE) {
        _game.server.Release(file.path);
        file.armed = false;
        file.othersAtRelease = _game.server.Requests().size() - asked;
      }
    }
  }

 private:
  struct File {
    std::string path;
    // True while the file trickles, false from its release until it is armed again.
    bool armed = false;
    // How many requests for this file have been taken into account.
    std::size_t asked = 0;
    // When the latest of them was seen, on the game's clock. Empty until one comes after arming,
    // so an armed file that nobody asks for is not released.
    std::optional<double> since;
    // How many requests for other paths there had been when this file was released.
    std::size_t othersAtRelease = 0;
  };

  void Arm(File& file) {
    // Space after the document is still the same document.
    _game.server.Trickle(file.path, _game.published.at(file.path) + std::string(100'000, ' '),
                         std::chrono::milliseconds(1));
    file.armed = true;
    // Requests from before the arming have been answered already, and must not start the wait.
    file.asked = _game.server.Requests(file.path).size();
    file.since.reset();
  }

  PushedGame& _game;
  std::vector<File> _files;
};

/// Seconds of the game's clock from the last answer, or from giving up on it, to the first screen.
constexpr double SETTLING = 1;

TEST(SlowServerTest, TheStartReachesTheMenuWithinOneDeadlineHoweverManyRequestsItMakes) {
  const struct {
    const char* server;
    std::vector<std::string> slow;
    std::vector<Edit> push;
  } servers[] = {
      {"trickles the list and then the game data", {"/settings.xml", "/game.xml"}, {}},
      {"trickles the list at each start and pushes game data that stops the start",
       {"/settings.xml"},
       {{"game.xml", "login_action>", "logon_action>"}}},
  };

  for (const auto& [server, slow, push] : servers) {
    SCOPED_TRACE(server);
    const LogCapture log;
    PushedGame game;
    game.Push("2");
    // Leaves version 2 saved on the device, as something to fall back on when version 3 comes too
    // slowly or cannot start the game.
    EXPECT_EQ(game.Play(), "2");

    game.Push("3", push);
    SlowFiles files(game, slow);
    game.timedByTheTestsClock = true;
    const double began = game.Clock().Monotonic();
    game.Begin();
    ASSERT_TRUE(game.RunUntil([&] {
      files.Tend();
      // The time is not counted anew for a restart, so both starts together have to keep within
      // one deadline.
      if (game.restartRequested) game.Begin();
      return game.Sees("consent_accept");
    }));
    EXPECT_LE(game.Clock().Monotonic() - began, game.settings.requestDeadline + SETTLING);
    EXPECT_EQ(Veldra::CurrentGameData().Version(), "2");
  }
}

TEST(SlowServerTest, ALevelOffersToTryAgainOnceTheServerIsNotReachedWithinItsDeadline) {
  const LogCapture log;
  LoopbackServer server;
  // The server takes the request but its answer does not get finished, which has to count as not
  // reached.
  server.Trickle("/ping.txt", std::string(100'000, ' '), std::chrono::milliseconds(1));
  LaunchedGame game;
  game.settings.serverUrl = server.Url();
  game.timedByTheTestsClock = true;

  const double began = game.Clock().Monotonic();
  game.Begin();
  game.AwaitSight("consent_accept");
  game.Click("consent_accept");
  EXPECT_TRUE(game.Sees("loading_back"));
  // Runs up to one second before the deadline as counted from the launch, and the offer must not
  // have come yet.
  game.Run(began + game.settings.contentDeadline - 1 - game.Clock().Monotonic());
  EXPECT_FALSE(game.Sees("load_retry"));
  game.AwaitSight("load_retry");
  EXPECT_LE(game.Clock().Monotonic() - began,
            game.settings.contentDeadline + SETTLING + LaunchedGame::SETTLE);
  EXPECT_THAT(log.Warnings(), Contains(HasSubstr("the server could not be reached within")));

  // The answer is put in place before the path is released, so the new try does not meet the
  // trickle again.
  server.Serve("/ping.txt", "");
  server.Release("/ping.txt");
  game.Click("load_retry");
  game.AwaitLevel();
}

TEST(PushedGameDataTest, WhoseConditionsShareTheirPartsStartsTheGame) {
  const std::string_view open = "<root>";
  const std::string_view close = "</root>";
  const std::string shared = SharedConditions(60);
  PushedGame game;
  // Replaces the closing tag with the generated document minus its opening tag. That still ends in
  // "</root>", so the conditions land inside the root and the file stays well formed.
  game.Push("2", {{"game.xml", std::string(close),
                   shared.substr(open.size(), shared.size() - open.size())}});

  EXPECT_EQ(game.Play(), "2");
  const auto* rewards =
      Game::Core::Service::Library::FindLibraryObject<Game::Data::Item::Item>("rewards");
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->Count().GetValue(Game::Core::Model::Model::Instance().User()), 1)
      << "the trigger ran once";
}

TEST(PushedGameDataTest, ThatIsNotWellFormedOrHasAnObjectWithoutAnIdIsRefusedWithItsLine) {
  const struct {
    const char* fault;
    /// Put in a line of its own, inside the game data object or before it.
    const char* text;
    bool atTheTop;
  } pushes[] = {
      {"A '&' that begins no reference", "<x>fish & chips</x>", false},
      {"'<' in an attribute value", R"(<x a="1 < 2"/>)", false},
      {"'--' in a comment", "<!-- one -- two -->", false},
      {"Undefined entity 'nope'", R"(<x id="&nope;"/>)", false},
      {"The attribute 'count' is repeated", R"(<x count="1" count="x"/>)", false},
      {"']]>' in text", "<x>]]></x>", false},
      {"invalid root object item", "<item/>", true},
  };
  PushedGame game;
  game.Push("2");
  ASSERT_EQ(game.Play(), "2");

  int version = 3;
  for (const auto& [fault, text, atTheTop] : pushes) {
    SCOPED_TRACE(text);
    const LogCapture log;
    // Made before the version is counted up, so it is the very tag that Push will have written
    // when it comes to this edit.
    const std::string opening = fmt::format(R"(<game_data id="game" version="{}">)", version);
    game.Push(std::to_string(version++), {{"game.xml", opening,
                                           atTheTop ? fmt::format("{}\n{}", text, opening)
                                                    : fmt::format("{}\n{}", opening, text)}});
    const std::string& published = game.published.at("/game.xml");
    // The line breaks before the text, plus one: text on the second line has one break before it
    // and gives 2. The first occurrence in the file has to be the one just put in.
    const auto line =
        std::count(published.begin(), published.begin() + published.find(text), '\n') + 1;

    EXPECT_EQ(game.Play(), "2");
    EXPECT_THAT(log.Warnings(),
                Contains(AllOf(HasSubstr("/game.xml: "),
                               HasSubstr(fmt::format("{} in line {}", fault, line)))));
  }
  // One download of version 2 and one for each of the seven pushes. The refused data is not
  // fetched a second time.
  EXPECT_EQ(game.Downloads(), 8U);
}

TEST(PushedGameDataTest, ThatCannotStartTheGameGivesWayToTheLastThatCould) {
  const struct {
    const char* mistake;
    Edit edit;
    // Whether the start gets stuck without a screen that Play would recognise, so that only the
    // log tells of the failure.
    bool hangs;
  } pushes[] = {
      {"stops start-up", {"game.xml", "login_action>", "logon_action>"}, false},
      {"hangs on the loading screen", {"game.xml", "start_action>", "begin_action>"}, true},
  };

  for (const auto& [mistake, edit, hangs] : pushes) {
    SCOPED_TRACE(mistake);
    const LogCapture log;
    PushedGame game;
    game.Push("2");
    EXPECT_EQ(game.Play(), "2");

    // The table changes along with the game data, so the title read below shows that the texts
    // went back to version 2 as well.
    game.Push("3", {edit, {"localization.csv", "Welcome!", "Welcome to 3!"}});
    if (hangs) {
      // The player gives up on it, and the next start is a new process.
      game.Begin();
      // The error is the sign that the start has failed; the next Play begins a new one over it.
      ASSERT_TRUE(game.RunUntil([&] { return !log.Errors().empty(); }));
    } else {
      EXPECT_EQ(game.Play(), "2") << "the start that got it";
    }
    EXPECT_EQ(game.Play(), "2");
    EXPECT_TRUE(game.Reads("Welcome!"));
    game.server.Stop();
    // With the server gone, version 2 can only come from what was saved.
    EXPECT_EQ(game.Play(), "2");
    game.server.Start();
    // One for each version, though version 3 was still on offer at a later start: what failed once
    // is not fetched again.
    EXPECT_EQ(game.Downloads(), 2U);

    game.Push("4");
    EXPECT_EQ(game.Play(), "4");
    EXPECT_EQ(game.Play(), "4");
    EXPECT_EQ(game.Downloads(), 3U);
  }
}

TEST(PushedGameDataTest, IsNotTriedWhileItsTrialCannotBeRecorded) {
  const LogCapture log;
  PushedGame game;
  game.Push("2");
  EXPECT_EQ(game.Play(), "2");
  // Without the record, a start that the push stopped could not be told from the next one.
  const fs::path record = game.DataPath() / "config" / Engine::BuildVersion() / "trial.xml";
  // A folder in the place of the record keeps a file of that name from being written.
  fs::create_directories(record);

  game.Push("3", {{"game.xml", "login_action>", "logon_action>"}});
  EXPECT_EQ(game.Play(), "2");
  EXPECT_EQ(game.Play(), "2");
  // One for version 2, and one at each of the two starts that were offered version 3. Nothing
  // could be noted about it, so it is fetched again but still not tried.
  EXPECT_EQ(game.Downloads(), 3U);
  EXPECT_THAT(log.Errors(), IsEmpty());

  fs::remove(record);
  game.Push("4");
  EXPECT_EQ(game.Play(), "4");
}

TEST(PushedGameDataTest, ThatStartedTheGameWhileItsTrialCouldNotBeEndedIsTakenAtTheNextStart) {
  const LogCapture log;
  PushedGame game;
  game.Push("2");
  EXPECT_EQ(game.Play(), "2");
  const fs::path folder = game.DataPath() / "config";

  game.Push("3");
  game.Begin();
  // On trial, and the folder turns read-only before the game reaches its start menu.
  std::optional<ReadOnlyFolder> readOnly;
  Engine::Scenes::Instance().Loaded.Add([&](const Engine::SceneObject& root) {
    if (root.Name() == "MainScene" && !readOnly) readOnly.emplace(folder);
  });
  game.AwaitSight("consent_accept");
  // If the folder had stayed writable, the trial would have ended normally and the rest would
  // prove nothing.
  ASSERT_TRUE(readOnly);
  EXPECT_EQ(Veldra::CurrentGameData().Version(), "3");
  // The game is closed while the folder is still read-only, so it cannot end the trial on its way
  // out either.
  game.Relaunch();
  readOnly.reset();
  EXPECT_THAT(log.Warnings(), Contains(HasSubstr("configuration 3 cannot be discarded")));

  EXPECT_EQ(game.Play(), "3");
  // The record of the trial is still there, and must not be taken for a start that failed.
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("configuration 3 started the game before")));
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("failed to start the game"))));
  EXPECT_EQ(game.Play(), "3");
  // One download of version 2 and two of version 3; the last start fetches nothing.
  EXPECT_EQ(game.Downloads(), 3U);
  EXPECT_FALSE(exists(folder / Engine::BuildVersion() / "trial.xml"));
}

/// The build's table with every text spelt as `blank`.
std::string BlankTable(std::string_view blank) {
  std::string table = "Key,English,German,French,Russian";
  std::istringstream build(ReadFile(Engine::DefaultAssetsPath() / "Config/localization.csv"));
  std::string row;
  // Drops the build's header, in whose place the table already has its own.
  std::getline(build, row);
  while (std::getline(build, row)) {
    // Keeps the key, up to the first comma, and puts the blank in all four languages. With `" "`
    // as the blank, the row of "level" becomes level," "," "," "," ".
    table += fmt::format("\n{0},{1},{1},{1},{1}", row.substr(0, row.find(',')), blank);
  }
  return table;
}

/// What a new player sees at the first start: the consent popup over the first level.
void ExpectTheConsentOverTheFirstLevel(PushedGame& game, std::string_view title) {
  // Until the table is settled, the texts on the screen may still change.
  ASSERT_TRUE(game.RunUntil([] {
    return Game::Core::ServiceLocator::Instance()
        .GetService<Game::Core::Service::Configs::IConfigsService>()
        ->IsTableSettled();
  }));
  game.AwaitLevel();
  EXPECT_THAT(game.Texts(), testing::IsSupersetOf<std::string>({
                                std::string(title),
                                "Before you play, please read and accept our privacy policy and "
                                "terms of use.",
                                R"(<link="">Privacy policy</link>)",
                                R"(<link="">Terms of use</link>)",
                                "Accept",
                                "LEVEL 1",
                            }));
}

TEST(PushedGameDataTest, WhoseTableCannotBeFetchedOrShowsNothingIsShownWithTheSavedOne) {
  const ScopedEnvironment english("LANGUAGE", "en");
  // A good table but for its size. Its changed title would show if any of it were used.
  std::string overLimit = ReadFile(Engine::DefaultAssetsPath() / "Config/localization.csv");
  overLimit.replace(overLimit.find("Welcome!"), 8, "Welcome to 3!");
  // Adds rows until the text is larger than 4 << 20, or 4,194,304 bytes, and stops at the first
  // row that takes it past.
  for (int row = 0; overLimit.size() <= std::size_t{4} << 20U; ++row) {
    overLimit += fmt::format("\npadding.{},{}", row, std::string(100, 'x'));
  }
  const struct {
    const char* fault;
    std::function<void(LoopbackServer&)> make;
  } faults[] = {
      {"refused", [](LoopbackServer& server) { server.Fail("/localization.csv", 500); }},
      {"no rows",
       [](LoopbackServer& server) { server.Serve("/localization.csv", "Key,English,German"); }},
      {"no English column",
       [](LoopbackServer& server) {
         // The rows hold texts, but no column goes by the name English.
         server.Serve("/localization.csv", "Key,en,de\nconsent.title,Hello,Hallo");
       }},
      {"a blank English column",
       [](LoopbackServer& server) {
         // German has a text here and English only spaces, so a table is not good merely because
         // some column is filled.
         server.Serve("/localization.csv", "Key,English,German\nconsent.title,\"  \",Hallo");
       }},
      {"spaces",
       [](LoopbackServer& server) { server.Serve("/localization.csv", BlankTable("\" \"")); }},
      {"other blanks",
       [](LoopbackServer& server) {
         server.Serve("/localization.csv",
                      BlankTable("\"\t\xC2\xA0\xE2\x80\x8B\xEF\xBB\xBF\xE3\x80\x80\r\n\""));
       }},
      {"over its limit",
       [&overLimit](LoopbackServer& server) { server.Serve("/localization.csv", overLimit); }},
  };
  for (const auto& [fault, make] : faults) {
    SCOPED_TRACE(fault);
    const LogCapture log;
    PushedGame game;
    // Gives the saved table a title of its own, to be told from the build's "Welcome!" and from
    // the "Welcome to 3!" of the table over its limit.
    game.Push("2", {{"localization.csv", "Welcome!", "Welcome to 2!"}});
    game.Play();

    game.Push("3");
    // Comes after the push, which serves a good table that this then replaces.
    make(game.server);
    EXPECT_EQ(game.Play(), "3");
    ExpectTheConsentOverTheFirstLevel(game, "Welcome to 2!");

    // Without the server the table comes from the device, which shows that the bad one was not
    // saved over the good one.
    game.server.Stop();
    EXPECT_EQ(game.Play(), "3");
    ExpectTheConsentOverTheFirstLevel(game, "Welcome to 2!");
  }
}

TEST(PushedGameDataTest, WhoseSavedTableIsCutShortIsShownOverTheBuildsAndMended) {
  const ScopedEnvironment english("LANGUAGE", "en");
  const LogCapture log;
  PushedGame game;
  game.Push("2", {{"localization.csv", "complete.done,complete,", "complete.done,finished 2,"}});
  game.Play();
  game.server.Stop();
  const fs::path saved = game.DataPath() / "config" / Engine::BuildVersion() / "localization.csv";
  std::string table = ReadFile(saved);
  // Its first row is the one the push changed, and the cut keeps that alone.
  ASSERT_LT(table.find("finished 2"), table.find("consent.title"));
  // Cuts at the line break after the changed row, which leaves the header and that one row whole.
  table.resize(table.find('\n', table.find("finished 2")));
  Engine::WriteFile(saved, table);

  // The first start has to fill in the missing rows, and the second has to manage with the file as
  // mended.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(game.Play(), "2");
    // Version 2 did not change the title, so the build's own text is the right one here.
    ExpectTheConsentOverTheFirstLevel(game, "Welcome!");
    // The rows that were cut are back, and the text that came with version 2 was not overwritten
    // by the build's.
    EXPECT_THAT(ReadFile(saved), AllOf(HasSubstr("finished 2"), HasSubstr("consent.title"),
                                       HasSubstr("privacy_policy")));
  }
}

}  // namespace
}  // namespace Testing
