/*
 * Checks the analytics events that the shipped level actions send. The bodies of the data files
 * are joined into one text and loaded in the rules fixture, with a recording service registered in
 * place of real analytics. The test then invokes the actions with filled-in contexts and compares
 * the recorded events, in order, with the level and facts they should carry.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/levels/level_actions.h"
#include "content/levels/level_contexts.h"
#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "support/recording_analytics.h"
#include "support/rules_fixture.h"

namespace {

using namespace Game::Data;
using testing::ElementsAre;

/// The root objects of every shipped file of game data.
std::string ShippedObjects() {
  constexpr std::string_view OPENING = "<root>";
  std::string objects;
  // The order of a directory listing is unspecified, so loading must not depend on which file
  // comes first. The folder also holds the localization table, which has no root tag and is
  // skipped.
  for (const auto& file :
       std::filesystem::directory_iterator(Engine::DefaultAssetsPath() / "Config")) {
    const std::string text = Engine::ReadFile(file);
    if (const auto root = text.find(OPENING); root != std::string::npos) {
      // Cuts out what lies between the opening tag and the last closing one, because the joined
      // text must be a plain run of objects without nested roots.
      const auto start = root + OPENING.size();
      objects += text.substr(start, text.rfind("</root>") - start);
    }
  }
  return objects;
}

class ShippedEventsTest : public Testing::RulesFixture {};

TEST_F(ShippedEventsTest, EachLevelActionReportsTheLevelItHappenedInAndItsOwnFacts) {
  auto& analytics = Game::Core::ServiceLocator::Instance()
                        .RegisterService<Game::Core::Service::Analytics::IAnalyticsService>(
                            std::make_unique<Testing::RecordingAnalytics>());
  Testing::LoadGameData(ShippedObjects());
  const auto& game = Testing::Find<Common::GameData>("game");
  game.LoginAction()->Invoke(User());

  const auto finish = std::make_shared<Pictures::FinishLevelContext>(User());
  // The numbers differ from each other, so a fact reported in the wrong slot would show.
  finish->SetLevelTime(41);
  finish->SetHintsUseCount(2);
  finish->SetAddTimeCount(1);
  game.FinishLevel()->Invoke(finish);
  // Finishing has moved the player on, so the start is reported for level index 1 while the finish
  // before it carries index 0.
  game.StartLevel()->Invoke(std::make_shared<Pictures::StartLevelContext>(User()));
  const auto find = std::make_shared<Pictures::DifferenceFoundContext>(User());
  find->SetDifferenceIndex(4);
  game.DifferenceFound()->Invoke(find);
  const auto miss = std::make_shared<Pictures::DifferenceFailContext>(User());
  miss->SetTouchX(250);
  miss->SetTouchY(750);
  game.DifferenceFail()->Invoke(miss);
  const auto leave = std::make_shared<Pictures::FailLevelContext>(User());
  leave->SetForce(1);
  game.FailLevel()->Invoke(leave);

  // Matches by substring: the quoted event name, the pack id and each fact. A fact starts in the
  // middle of its key, which leaves the beginning of the key open.
  const auto event = [](const std::string& name, const auto&... facts) {
    return testing::AllOf(testing::HasSubstr('"' + name + '"'), testing::HasSubstr(R"("main")"),
                          testing::HasSubstr(facts)...);
  };
  EXPECT_THAT(
      analytics.Take(),
      ElementsAre(
          event("level_finish", R"(1_int":0)", R"(2_int":41)", R"(3_int":2)", R"(4_int":1)"),
          event("level_start", R"(1_int":1)"), event("difference_found", R"(7_int":4)"),
          event("difference_fail", R"(3_int":250)", R"(4_int":750)"),
          event("level_fail", R"(5_int":1)")));
}

}  // namespace
