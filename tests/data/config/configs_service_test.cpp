/*
 * Plays through starts of the game against a loopback server and checks which configuration and
 * which text table each one ends up with. The build's files, the server's files and the saved copy
 * all carry their origin as a value, so a test reads off which of them won. A start relaunches the
 * app, creates the service, waits for one outcome and, if a downloaded configuration is on trial,
 * confirms it so that it is saved. The server and the folders outlast a relaunch, which is why a
 * test can chain several starts. Configuration and table are settled separately and may come from
 * different places.
 */
#include "data/config/configs_service.h"

#include <fmt/core.h>

#include "data/config/global_settings.h"
#include "data/config/saved_config.h"
#include "data/sample_classes.h"
#include "engine/files/files.h"
#include "engine/locale/localization.h"
#include "engine/tasks/background.h"
#include "engine/web/web_request.h"
#include "framework/xml/xml_document.h"
#include "support/loopback_server.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace Game::Data::Sample {
namespace {

using Core::Service::Configs::ConfigsService;
using Core::Settings::ConfigSourceData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A file is looked up under its path: data/ and game.xml give data/game.xml, where Ship and Push
// put it. The table unused.csv is neither shipped nor served by this fixture, so a start must
// manage without it.
std::string List(std::string_view version, std::string_view files = "<f>game.xml</f>") {
  return fmt::format(R"(<settings>
      <configs version="{}"><path>data/</path><files>{}</files></configs>
      <localization><path/><files><f>texts.csv</f><f>unused.csv</f></files></localization>
    </settings>)",
                     version, files);
}

/// A configuration that says where it is from.
std::string Config(std::string_view origin, std::string_view more = "") {
  return fmt::format(R"(<data><toy id="game" label="{}"/>
      <box id="box"><numbers><e>1</e></numbers></box>{}</data>)",
                     origin, more);
}

/// A table that says where it is from, and has a term of that name.
std::string Table(std::string_view origin) {
  // For "build" the rows are from,build and build,yes. The first tells which table is on top, the
  // second whether a table's own term is present at all.
  return fmt::format("Key,English\nfrom,{0}\n{0},yes", origin);
}

class ConfigsServiceTest : public testing::Test {
 protected:
  // The build is complete before any start, so there is something to fall back on when neither
  // server nor saved copy helps.
  ConfigsServiceTest() {
    Ship("settings.xml", List("ignored"));
    Ship("data/game.xml", Config("build"));
    Ship("texts.csv", Table("build"));
  }

  void Ship(const std::string& name, std::string_view text) {
    Engine::WriteFile(_assets / "Config" / name, text);
  }

  // Replaces all three replies at once. A test that wants one of them spoiled does so after this
  // call, or the good reply would take its place.
  void Push(std::string_view version, std::string_view origin, std::string_view more = "") {
    _pushed = version;
    _server.Serve("/cfg/settings.xml", List(version));
    _server.Serve("/cfg/data/game.xml", Config(origin, more));
    _server.Serve("/cfg/texts.csv", Table(origin));
  }

  // The folder contains the build's version, so another version of the build would look elsewhere.
  std::filesystem::path Saved(const char* name) const {
    return _app.DataPath() / "config" / Engine::BuildVersion() / name;
  }

  /// Starts a new process, and gives the origin of the configuration it ends up with, or "error".
  /// Unless told otherwise, the game then reaches its start menu.
  std::string Start(ConfigSourceData source = ConfigSourceData::Remote, bool reachesMenu = true) {
    Begin(source);
    return Finish(reachesMenu);
  }
  std::string StartThatStops() { return Start(ConfigSourceData::Remote, /*reachesMenu=*/false); }

  // Only sets the start going. Tests that act while files are on their way use this and then
  // Finish, the others use Start.
  void Begin(ConfigSourceData source = ConfigSourceData::Remote) {
    _app.Relaunch();
    // Comes after the relaunch so that the clock applies to the requests of the new start.
    if (_timedByTheTestsClock) Engine::SetWebClock(_app.Clock());
    Core::Settings::GlobalSettingsDataLocalData settings;
    settings.configSource = source;
    settings.configsRemotePath = _server.Url("/cfg/");
    // The source and the address have to be provided before the service is created and
    // initialised.
    Core::Settings::GlobalSettings::Provide(settings);
    UseSampleClasses();

    // The locator takes ownership and hands back a reference. The pointer is set anew here at
    // every start and belongs to the latest one only.
    _service = &Core::ServiceLocator::Instance().RegisterService<ConfigsService>(
        std::make_unique<ConfigsService>(
            ClassList(), &Core::Util::Progress::ProgressInspectorProvider::PreloaderProgress()));
    // Outcomes are cleared and both handlers attached before Init, so whatever it reports belongs
    // to this start and none of it is missed.
    _outcomes.clear();
    _service->OnErrorEvent.Add([this](auto&) { _outcomes.emplace_back("error"); });
    // The label is read at the moment of completion, which shows what the game would find then,
    // and not what might be put right later.
    _service->OnCompletedEvent.Add(
        [this](auto&) { _outcomes.push_back(Testing::Find<Toy>("game").label.value()); });
    _service->Init();
  }

  std::string Finish(bool reachesMenu = true) {
    EXPECT_TRUE(_app.RunUntil([this] { return !_outcomes.empty(); }));
    // Progress has to be complete after an error too.
    EXPECT_EQ(_service->CurrentProgress(), 1);
    // After an error there is no table to wait for. Otherwise the table may settle later than the
    // configuration, and a test that reads it needs it in place.
    if (_outcomes.at(0) != "error") {
      EXPECT_TRUE(_app.RunUntil([this] { return _service->IsTableSettled(); }));
      // Only a newly downloaded configuration is on trial; the build and the saved copy need no
      // confirmation.
      if (reachesMenu && _service->IsOnTrial()) ConfirmAndAwaitSaved();
    }
    // Further steps give a second event the chance to appear. A start must report exactly one
    // outcome, completed or error.
    _app.Step(5);
    EXPECT_EQ(_outcomes.size(), 1U);
    return _outcomes.at(0);
  }

  static Text TableOrigin() { return Engine::Localization::Current().Translate("from"); }
  static Text Translate(std::string_view term) {
    return Engine::Localization::Current().Translate(term);
  }
  /// Whether the configuration of this version is saved.
  bool IsSaved(std::string_view version) const {
    const std::string root = fmt::format(R"(<root version="{}">)", version);
    // The file is opened only if it is a regular one: it may not exist yet, and one test puts a
    // folder in its place.
    return is_regular_file(Saved("config.xml")) &&
           Engine::ReadFile(Saved("config.xml")).find(root) != std::string::npos;
  }
  /// Waits until the configuration of this version is saved, which is once its table is settled.
  void AwaitSaved(std::string_view version) {
    EXPECT_TRUE(_app.RunUntil([&] { return IsSaved(version); }));
  }
  /// Confirms that the push on trial has started the game, and waits until it is saved or a line
  /// says why it cannot be: a start after this one then finds what this one left, however long the
  /// push's table took.
  void ConfirmAndAwaitSaved() {
    // Counted before the confirmation, so a warning that the confirmation itself causes already
    // ends the wait.
    const std::size_t warnings = _log.Warnings().size();
    _service->ConfirmStarted();
    EXPECT_TRUE(
        _app.RunUntil([&] { return _log.Warnings().size() > warnings || IsSaved(_pushed); }));
  }
  // Counts requests for the configuration file, not for the list, which is asked for at every
  // start with a remote source.
  std::size_t Downloads() const { return _server.Requests("/cfg/data/game.xml").size(); }

  /// Whether requests are timed by the test's clock rather than the machine's.
  bool _timedByTheTestsClock = false;
  /// The version that the server offers.
  std::string _pushed;
  // Declared ahead of the app, so it is constructed earlier and destroyed later, and can take in
  // what the app logs at either end.
  Testing::LogCapture _log;
  Testing::LoopbackServer _server;
  Testing::TempFolder _assets;
  std::vector<std::string> _outcomes;
  // Its initialiser uses the assets folder, so it must stay declared after that member.
  Testing::TestApp _app{_assets.Path()};
  ConfigsService* _service = nullptr;
};

TEST_F(ConfigsServiceTest, ALocalSourceReadsTheBuildWhateverIsSaved) {
  Push("1", "server");
  Start();
  const auto requests = _server.Requests().size();

  EXPECT_EQ(Start(ConfigSourceData::Local), "build");

  EXPECT_EQ(TableOrigin(), "build");
  EXPECT_EQ(_server.Requests().size(), requests);
  // The local start has replaced the saved version 1 with a copy of its own, marked "inited" and
  // not with the version in the build's list.
  EXPECT_THAT(Engine::ReadFile(Saved("config.xml")), HasSubstr(R"(<root version="inited">)"));
}

TEST_F(ConfigsServiceTest, TheBuildsFilesAreReadInOneRound) {
  Begin(ConfigSourceData::Local);
  // One round of background work and one step must be enough for the outcome. A read that queued
  // another one for each file would need more.
  Engine::FinishBackgroundWork();
  _app.Step();
  EXPECT_THAT(_outcomes, ElementsAre("build"));

  // The table that came is read on a worker.
  Engine::FinishBackgroundWork();
  _app.Step();
  EXPECT_EQ(TableOrigin(), "build");
}

TEST_F(ConfigsServiceTest, DownloadsEachVersionOnceAndAForcedOneAlways) {
  Push("1", "first");
  EXPECT_EQ(Start(), "first");
  EXPECT_EQ(_server.Requests("/cfg/settings.xml").at(0).method, "POST");

  // Same version, other content: the version alone decides, so the change goes unnoticed and the
  // count of downloads stays at 1.
  Push("1", "changed unannounced");
  EXPECT_EQ(Start(), "first");
  EXPECT_EQ(TableOrigin(), "first");
  EXPECT_EQ(Downloads(), 1U);

  // The version "forced" never counts as already present. The files are fetched even though the
  // saved copy has the same version.
  Push("forced", "second");
  EXPECT_EQ(Start(), "second");
  Push("forced", "third");
  EXPECT_EQ(Start(), "third");
  EXPECT_EQ(TableOrigin(), "third");
  EXPECT_THAT(_log.Warnings(), IsEmpty());
}

TEST_F(ConfigsServiceTest, WithoutAServerItTakesTheSavedCopyOrElseTheBuild) {
  _server.Stop();
  EXPECT_EQ(Start(), "build");

  _server.Start();
  Push("1", "server");
  Start();
  _server.Stop();
  EXPECT_EQ(Start(), "server");

  // Configuration and table are saved as two files, and the loss of one does not spoil the other:
  // only the table falls back to the build's.
  std::filesystem::remove(Saved("localization.csv"));
  EXPECT_EQ(Start(), "server");
  EXPECT_EQ(TableOrigin(), "build");
  // The second table breaks off after a key, with no text for it, and counts for as little as the
  // missing file above.
  for (const char* table : {"", "Key,English\nfrom,"}) {
    Engine::WriteFile(Saved("localization.csv"), table);
    EXPECT_EQ(Start(), "server");
    EXPECT_EQ(TableOrigin(), "build");
  }
}

TEST_F(ConfigsServiceTest, TheSavedCopyKeepsCarriageReturnsAsTheyCame) {
  namespace Saved = Core::Service::Configs::SavedConfig;
  // An XML reader turns a plain carriage return, alone or before a line feed, into a line feed.
  // The values survive only if they are written as character references, as in this input.
  Saved::SaveConfig(Core::Util::ParseXml("<data><e>a&#13;b&#13;&#10;c</e></data>"));

  EXPECT_EQ(Saved::LoadConfig()->child("data").child("e").text().get(), std::string("a\rb\r\nc"));
}

TEST_F(ConfigsServiceTest, ABadPushIsNeitherKeptNorSaved) {
  Push("1", "good");
  Start();
  const std::string saved = Engine::ReadFile(Saved("config.xml"));
  const std::string savedTable = Engine::ReadFile(Saved("localization.csv"));

  // The push carries a new ball and two parts beside the usual content, so the checks can look for
  // remains of a configuration that was refused halfway.
  Push("2", "bad", R"(<ball id="new"/><part id="p" name="fine"/><part id="q" name="broken"/>)");
  _server.Stall("/cfg/data/game.xml");
  Begin();
  ASSERT_TRUE(_app.RunUntil([this] { return !_server.Requests("/cfg/texts.csv").empty(); }));
  _server.Release("/cfg/data/game.xml");
  EXPECT_EQ(Finish(), "good");

  // Neither file may change, byte for byte, or the next start would mix the good push with the bad
  // one.
  EXPECT_EQ(Engine::ReadFile(Saved("config.xml")), saved);
  EXPECT_EQ(Engine::ReadFile(Saved("localization.csv")), savedTable);
  EXPECT_EQ(TableOrigin(), "good");
  // The pushed table has a row for the term "bad", so finding no translation shows that the table
  // was not left in place.
  EXPECT_EQ(Engine::Localization::Current().Translate("bad"), std::nullopt);
  // The box is in both configurations. Left over from the refused one, its number could show up a
  // second time.
  EXPECT_THAT(Testing::Find<Box>("box").numbers, ElementsAre(1));
  EXPECT_EQ(Core::Service::Library::FindLibraryObject<Ball>("new"), nullptr);
  EXPECT_THAT(Finished(), IsEmpty());

  // A reply that ends early is treated like a bad one, and the saved version 1 is used.
  _server.CutOff("/cfg/data/game.xml", Config("cut off"));
  EXPECT_EQ(Start(), "good");
}

TEST_F(ConfigsServiceTest, APushThatStopsTheStartIsRefusedUntilANewerOneComes) {
  Push("1", "good");
  Start();
  const std::string saved = Engine::ReadFile(Saved("config.xml"));
  const std::string savedTable = Engine::ReadFile(Saved("localization.csv"));

  Push("2", "stops the game");
  // The push loads without an error but is never confirmed, as if the game had ended before its
  // menu.
  EXPECT_EQ(StartThatStops(), "stops the game");
  EXPECT_TRUE(_service->IsOnTrial());
  // On trial means in use but not saved, so version 1 is still there to go back to.
  EXPECT_EQ(Engine::ReadFile(Saved("config.xml")), saved);
  EXPECT_EQ(Engine::ReadFile(Saved("localization.csv")), savedTable);

  // The earlier start was not confirmed, so version 2 is now refused although the server still
  // offers it.
  EXPECT_EQ(Start(), "good");
  EXPECT_FALSE(_service->IsOnTrial());
  EXPECT_EQ(TableOrigin(), "good");
  _server.Stop();
  EXPECT_EQ(Start(), "good");
  _server.Start();
  // One download for version 1 and one for version 2. The two later starts added none.
  EXPECT_EQ(Downloads(), 2U);

  // A forced push is fetched at every start, but the same files are not tried again.
  Push("forced", "stops the game too");
  EXPECT_EQ(StartThatStops(), "stops the game too");
  EXPECT_EQ(Start(), "good");
  // Both starts fetched the forced files, 2 + 2 = 4, but the second recognised them as those that
  // had failed.
  EXPECT_EQ(Downloads(), 4U);
  Push("forced", "mended");
  // The version is still "forced", yet the files differ, so the refusal no longer applies.
  EXPECT_EQ(Start(), "mended");

  Push("3", "newer");
  EXPECT_EQ(Start(), "newer");
  EXPECT_EQ(Start(), "newer");
  // One more for the mended push and one for version 3 make 6. The second start with version 3
  // takes the saved copy.
  EXPECT_EQ(Downloads(), 6U);
}

TEST_F(ConfigsServiceTest, WhatTheServerTricklesIsDoneWithoutAtTheDeadline) {
  Push("1", "good");
  Start();
  const std::string saved = Engine::ReadFile(Saved("config.xml"));
  // From here on time for requests passes only as the test runs its clock, so the deadline is
  // reached without a real wait of ten seconds.
  _timedByTheTestsClock = true;
  const auto trickle = [this](const char* path) {
    Push("2", "slow");
    _server.Trickle(path, std::string(100'000, ' '), std::chrono::milliseconds(1));
    // Earlier starts have asked for the same paths, so the count is taken before this start and
    // the returned check waits for it to grow.
    const std::size_t asked = _server.Requests(path).size();
    Begin();
    return [this, path, asked] { return _server.Requests(path).size() > asked; };
  };

  for (const char* path : {"/cfg/settings.xml", "/cfg/data/game.xml"}) {
    SCOPED_TRACE(path);
    // The request has to be out before the clock is moved, or the 9.9 seconds would not be
    // measured from it.
    ASSERT_TRUE(_app.AwaitReal(trickle(path)));
    // Nothing at 9.9 seconds and an outcome after 10.1 place the deadline between the two.
    _app.Run(9.9);
    EXPECT_THAT(_outcomes, IsEmpty());
    _app.Run(0.2);
    EXPECT_EQ(Finish(/*reachesMenu=*/false), "good");
  }

  // A configuration that started the game is saved once its table has come, or been given up.
  const auto asked = trickle("/cfg/texts.csv");
  // The configuration completes the start by itself while its table is still trickling in.
  ASSERT_TRUE(_app.AwaitReal([&] { return asked() && !_outcomes.empty(); }));
  EXPECT_EQ(_outcomes.at(0), "slow");
  _service->ConfirmStarted();
  _app.Run(9.9);
  // Confirmed, yet not saved: as long as the table is open, the old pair of files stays as it is.
  EXPECT_EQ(Engine::ReadFile(Saved("config.xml")), saved);
  _app.Run(0.2);
  // The table is given up: the saved one is laid on a worker, and the configuration saved after it.
  ASSERT_TRUE(_app.AwaitReal([&] {
    return _service->IsTableSettled() &&
           Engine::ReadFile(Saved("config.xml")).find("slow") != std::string::npos;
  }));
  EXPECT_EQ(TableOrigin(), "good");
}

TEST_F(ConfigsServiceTest, ATableThatCannotBeHadGivesWayToTheSavedOneOrElseTheBuilds) {
  Push("1", "first");
  // No table has been saved yet, so the build's is the only one left to show.
  _server.Fail("/cfg/texts.csv", 500);
  EXPECT_EQ(Start(), "first");
  EXPECT_EQ(TableOrigin(), "build");

  Push("2", "second");
  Start();
  Push("3", "third");
  // The quote is never closed, so the table cannot be read, though the reply itself arrives in
  // full.
  _server.Serve("/cfg/texts.csv", "\"cut");
  EXPECT_EQ(Start(), "third");
  EXPECT_EQ(TableOrigin(), "second");
  EXPECT_EQ(Start(), "third");
  // This start uses the saved version 3, and the table that remained from version 2 belongs to it
  // now.
  EXPECT_EQ(TableOrigin(), "second");
}

TEST_F(ConfigsServiceTest, TheServersTableIsLaidOverTheSavedOneUnlessItShowsNothing) {
  // Fixes the language, since the outcome depends on which column of the table is shown.
  const Testing::ScopedEnvironment english("LANGUAGE", "en");
  Push("1", "saved");
  Start();
  const struct {
    const char* table;
    const char* from;
  } pushes[] = {
      {"Key,English", "saved"},
      {"", "saved"},
      {"Key,en,de\nfrom,new,neu", "saved"},
      {"Key,English,German\nfrom,,neu\nsaved,,ja", "saved"},
      {"Key,English\nfrom,only this", "only this"},
      {"Key,English\nfrom,first\nfrom,second\nfrom,", "second"},
  };
  int version = 2;
  for (const auto& [table, from] : pushes) {
    SCOPED_TRACE(table);
    const std::string pushed = std::to_string(version++);
    Push(pushed, "pushed");
    _server.Serve("/cfg/texts.csv", table);
    const std::string savedTable = Engine::ReadFile(Saved("localization.csv"));

    EXPECT_EQ(Start(), "pushed");
    AwaitSaved(pushed);
    EXPECT_EQ(TableOrigin(), from);
    // Only the first table has this term. It must outlast every push, since new tables are laid
    // over the old one and do not replace it.
    EXPECT_EQ(Translate("saved"), "yes");
    // A table that shows nothing must not touch the saved file either.
    if (std::string_view(from) == "saved") {
      EXPECT_EQ(Engine::ReadFile(Saved("localization.csv")), savedTable);
    }

    // Without the server the same answers have to come from the disk, which shows that the merged
    // table was saved and not just displayed.
    _server.Stop();
    EXPECT_EQ(Start(), "pushed");
    EXPECT_EQ(TableOrigin(), from);
    EXPECT_EQ(Translate("saved"), "yes");
    _server.Start();
  }
}

TEST_F(ConfigsServiceTest, AReplyPastTheLimitOfItsKindIsRefusedWithOneLine) {
  const auto padding = [](std::size_t bytes) { return std::string(bytes, 'x'); };
  std::string list = List("1");
  // The padding sits in a comment ahead of the closing tag, so the list stays well formed and its
  // size is the only reason to refuse it. It is 64 << 10 = 65,536 bytes, with the list itself on
  // top.
  list.insert(list.rfind("</settings>"), "<!--" + padding(std::size_t{64} << 10U) + "-->");
  std::string table = Table("server");
  // Adds valid rows with distinct keys until the table is just past 4 << 20 = 4,194,304 bytes.
  for (int row = 0; table.size() <= std::size_t{4} << 20U; ++row) {
    table += fmt::format("\npadding.{},{}", row, padding(100));
  }
  const struct {
    const char* path;
    std::string body;
    const char* config;
    const char* tableOrigin;
  } replies[] = {
      {"/cfg/settings.xml", list, "build", "build"},
      {"/cfg/data/game.xml", Config("server", "<!--" + padding(std::size_t{8} << 20U) + "-->"),
       "build", "build"},
      {"/cfg/texts.csv", table, "server", "build"},
  };
  int version = 1;
  for (const auto& [path, body, config, tableOrigin] : replies) {
    SCOPED_TRACE(path);
    Push(std::to_string(version++), "server");
    _server.Serve(path, body);
    const std::size_t warnings = _log.Warnings().size();

    EXPECT_EQ(Start(), config);

    EXPECT_EQ(TableOrigin(), tableOrigin);
    // Looks only at the warnings of this round. The one line about the limit must appear exactly
    // once, so a retry that logs it again would fail the test.
    const std::vector<std::string> lines(_log.Warnings().begin() + warnings, _log.Warnings().end());
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                      return line.find("larger than its limit") !=
                                             std::string::npos;
                                    }),
              1);
  }
}

TEST_F(ConfigsServiceTest, WhileTheServersTableIsOnItsWayTheSavedOneShowsAndNothingIsSaved) {
  Push("1", "first");
  Start();
  const std::string saved = Engine::ReadFile(Saved("config.xml"));

  Push("2", "second");
  _server.Stall("/cfg/texts.csv");
  Begin();
  // The game is already running with the second configuration while the first table shows.
  ASSERT_TRUE(_app.RunUntil([this] { return !_outcomes.empty() && TableOrigin() == "first"; }));
  _service->ConfirmStarted();
  _app.Step(5);
  EXPECT_EQ(Engine::ReadFile(Saved("config.xml")), saved);

  // The game ends before the table comes.
  _server.Stop();
  // Version 2 was confirmed but never written, so without the server the complete pair of version
  // 1 is used.
  EXPECT_EQ(Start(), "first");
  EXPECT_EQ(TableOrigin(), "first");
  _server.Start();
  _server.Release("/cfg/texts.csv");
  // The confirmation counts although nothing was saved: version 2 is taken again and not refused
  // like a push that stopped the game.
  EXPECT_EQ(Start(), "second");
  AwaitSaved("2");
  EXPECT_EQ(TableOrigin(), "second");
  _server.Stop();
  EXPECT_EQ(Start(), "second");
  EXPECT_EQ(TableOrigin(), "second");
}

TEST_F(ConfigsServiceTest, AnUnreadableSavedCopyGivesWayToTheBuild) {
  _server.Stop();
  const std::pair<const char*, const char*> copies[] = {
      {"<root version='1'><toy",
       "config.xml is of no use: Error parsing start element tag in line 1"},
      {"<root version='1'><kite id='k'/></root>", "classId kite does not exist"},
      {"<root version='1'>\n<toy id='a'/>\n<toy/></root>",
       "config.xml is of no use: invalid root object toy in line 3"},
      {"<root version='1'>\n<toy id='a' cost='1' cost='x'/></root>",
       "config.xml is of no use: The attribute 'cost' is repeated in line 2"},
  };
  for (const auto& [copy, why] : copies) {
    // Both files are spoiled afresh in each round, because the start before may have written over
    // them.
    Engine::WriteFile(Saved("config.xml"), copy);
    Engine::WriteFile(Saved("localization.csv"), "\"cut");

    EXPECT_EQ(Start(), "build");
    EXPECT_EQ(TableOrigin(), "build");
    EXPECT_THAT(_log.Warnings(), Contains(HasSubstr(why))) << copy;
  }
}

TEST_F(ConfigsServiceTest, AMalformedListStartsNoDownload) {
  // Some lists lack files or hold something other than file entries, and others name paths outside
  // the folder: with dots, with backslashes or as a whole URL. In the encoded one %2e is a dot and
  // %2f a slash, so it reads ../../secret.xml.
  const std::string lists[] = {
      "not XML",
      "<settings/>",
      "<settings><configs "
      "version='1'><path/><files><f>data/game.xml</f></files></configs></settings>",
      List("1", ""),
      List("1", "<f>game.xml</f><!-- old -->"),
      List("1", "<f>../../secret.xml</f>"),
      List("1", "<f>%2e%2E%2f%2e./secret.xml</f>"),
      List("1", R"(<f>..\..\secret.xml</f>)"),
      List("1", "<f>file:///etc/passwd</f>"),
  };
  for (const std::string& list : lists) {
    _server.Serve("/cfg/settings.xml", list);
    EXPECT_EQ(Start(), "build") << list;
  }
  // One request per start is the list itself. One more would mean that a file from a malformed
  // list had been asked for.
  EXPECT_EQ(_server.Requests().size(), std::size(lists));
}

TEST_F(ConfigsServiceTest, ABuildThatCannotBeLoadedIsTheError) {
  // The class kite does not exist, and there is nothing beneath the build to fall back on, so the
  // start ends in an error.
  Ship("data/game.xml", Config("build", "<kite id='k'/>"));
  EXPECT_EQ(Start(), "error");
  // A build that failed must not be saved, or later starts would read it back.
  EXPECT_FALSE(exists(Saved("config.xml")));

  Ship("settings.xml", List("1", "<f>absent.xml</f>"));
  EXPECT_EQ(Start(), "error");
  Ship("settings.xml", "<settings/>");
  EXPECT_EQ(Start(), "error");
  // The latest error is checked after each change, so the log names what is wrong with this very
  // list.
  EXPECT_THAT(_log.Errors().back(), HasSubstr("Path or files node in settings.xml not exist!"));
  Ship("settings.xml", "not XML");
  EXPECT_EQ(Start(), "error");
  EXPECT_THAT(_log.Errors().back(), HasSubstr("settings.xml: No document element found"));
  std::filesystem::remove(_assets / "Config/settings.xml");
  EXPECT_EQ(Start(), "error");
  EXPECT_THAT(_log.Errors().back(), HasSubstr("Couldn't open file"));
}

TEST_F(ConfigsServiceTest, ACopyThatCannotBeSavedIsStillUsed) {
  // A folder with the name of the file makes the writing fail.
  std::filesystem::create_directories(Saved("config.xml"));
  Push("1", "server");

  // Start still returns because its wait also ends at a new warning, which takes the place of the
  // save here.
  EXPECT_EQ(Start(), "server");
  // A failed save is worth a warning but is not logged as an error, as the game runs on with what
  // it has.
  EXPECT_THAT(_log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Game::Data::Sample
