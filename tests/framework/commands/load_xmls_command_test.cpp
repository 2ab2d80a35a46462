/*
 * Checks that a command downloads several XML files, joins the contents of their root elements
 * under one new root, and reports a single outcome. A loopback server provides good, broken,
 * stalled and absent files, while a test application is stepped until the transfers have finished.
 * Start builds a new command and turns its completion or error into one string in a list, so a
 * repeated report would show up as an extra entry.
 */
#include "framework/commands/load_xmls_command.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/files/files.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Game::Core {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class XmlDownloadTest : public testing::Test {
 protected:
  XmlDownloadTest() {
    _server.Serve("/a.xml", R"(<!--outside--><a version="1"><x n="1"/><y>2</y></a>)");
  }

  void Start(std::vector<std::string> files) {
    // Clearing lets one test start several commands in turn without an old outcome ending the next
    // wait.
    _outcomes.clear();
    _command = std::make_shared<LoadXmlsCommand>();
    // The listeners go in before Execute, because an empty list of files completes inside that
    // call.
    _command->OnCompletedEvent.Add([this](ICommand& command) {
      std::ostringstream merged;
      command.GetData<pugi::xml_document>()->first_child().print(merged, "", pugi::format_raw);
      _outcomes.push_back(merged.str());
    });
    _command->OnErrorEvent.Add(
        [this](ICommand&, const std::string& error) { _outcomes.push_back("error " + error); });
    _command->Init(std::move(files));
    _command->Execute();
  }

  bool RunToOutcome() {
    return _app.RunUntil([this] { return !_outcomes.empty(); });
  }

  Testing::LoopbackServer _server;
  Testing::TestApp _app;
  std::shared_ptr<LoadXmlsCommand> _command;
  std::vector<std::string> _outcomes;
};

TEST_F(XmlDownloadTest, MergesServedAndLocalDocumentsAsTheyArrive) {
  const auto file = _app.DataPath() / "b.xml";
  Engine::WriteFile(file, "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<b>\n  <!--note-->\n  <z/>\n</b>");
  _server.Serve("/empty.xml", "<empty/>");
  // Holding back the first file makes the other two arrive before it, which fixes the order of the
  // merge.
  _server.Stall("/a.xml");

  Start({_server.Url("/a.xml"), Engine::FileUrl(file), _server.Url("/empty.xml")});
  EXPECT_EQ(_command->Weight(), 3);
  // Two of three files have arrived, so progress stands at 2/3 and nothing may be reported yet.
  ASSERT_TRUE(_app.RunUntil([&] { return _command->CurrentProgress() == 2.0F / 3; }));
  EXPECT_THAT(_outcomes, testing::IsEmpty());
  _server.Release("/a.xml");

  ASSERT_TRUE(RunToOutcome());
  // The children of b come first because a arrived last. The roots themselves, the attribute of a
  // and the comment outside it are gone, the comment inside b stays, and the empty root adds
  // nothing.
  EXPECT_THAT(_outcomes, ElementsAre(R"(<root><!--note--><z/><x n="1"/><y>2</y></root>)"));
  EXPECT_EQ(_command->CurrentProgress(), 1);
}

TEST_F(XmlDownloadTest, OfNoFilesCompletesAtOnceButNeedsAList) {
  Start({});

  EXPECT_THAT(_outcomes, ElementsAre("<root/>"));
  EXPECT_THAT([&] { _command->Init(std::nullopt); },
              testing::ThrowsMessage<std::exception>("file is null in LoadConfigsXMLCommand!"));
}

TEST_F(XmlDownloadTest, ReportsTheFileThatFailsOnceAndNeverCompletes) {
  Testing::LoopbackServer dead;
  // A stopped server still gives a URL, but one where nobody answers.
  dead.Stop();
  _server.Serve("/text", "Please sign in");
  _server.Serve("/unclosed", "<a><b></a>");
  _server.Serve("/two", "<a/><b/>");

  for (const auto& url : {dead.Url("/a.xml"), _server.Url("/absent"), _server.Url("/text"),
                          _server.Url("/unclosed"), _server.Url("/two")}) {
    // The failing address is listed twice, so two failures must still give one report.
    Start({_server.Url("/a.xml"), url, url});
    ASSERT_TRUE(RunToOutcome());
    // Further steps give the remaining transfers time to cause a second outcome, if there were
    // one.
    _app.Step(10);

    EXPECT_THAT(_outcomes, ElementsAre(StartsWith("error " + url)));
    EXPECT_EQ(_command->CurrentProgress(), 1);
  }
}

TEST_F(XmlDownloadTest, GivesUpOnAStalledServerAndMayBeDroppedThen) {
  Engine::SetWebStallLimit(0.05);
  _server.Stall("/a.xml");
  Start({_server.Url("/a.xml"), _server.Url("/a.xml")});
  // Runs after the listener from Start, so the outcome is noted before the command is dropped in
  // the middle of its own error event, with a second stalled request beside the first.
  _command->OnErrorEvent.Add([this](auto&&...) { _command.reset(); });

  ASSERT_TRUE(RunToOutcome());

  EXPECT_THAT(_outcomes, ElementsAre(testing::EndsWith("stalled")));
}

}  // namespace
}  // namespace Game::Core
