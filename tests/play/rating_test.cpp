/*
 * Follows the questions asked after a finished level, from whether the player likes the game to
 * the store or a mail to support. The fixture stops where the first question is shown; each test
 * then answers or backs out, and compares the links opened with the answers stored in the user's
 * data.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/prompts/modal.h"
#include "engine/device/url_opener.h"
#include "rules/items/items.h"
#include "support/game_data.h"
#include "support/launched_game.h"
#include "support/log_capture.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// A player who has just been asked whether they like the game.
class RatingTest : public testing::Test {
 protected:
  RatingTest() {
    game.settings.defaultParamsArray.push_back({"rating_prompt", "true"});
    game.settings.storeHost = "store.example.org";
    game.LaunchIntoTutorial();
    Engine::UrlOpener::Instance().SetLauncher(
        [this](const std::string& url) { opened.push_back(url); });
    // The count is raised directly, so the question comes up after one level and the earlier ones
    // need not be played.
    Testing::Find<Data::Item::Item>("levels_finished").Count().SetValue(CurrentUser(), 4);
    game.FinishLevel();
    game.AwaitSight("like_yes");
  }

  /// What the game data has heard, as in "like_game accepted".
  static std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    // The order is that of this list, not of the answers. A prompt put off without an answer adds
    // nothing.
    for (const std::string id : {"like_game", "rate_us", "send_report"}) {
      const auto& prompt = Testing::Find<Data::Modal::Modal>(id);
      if (prompt.Accepted().GetValue(CurrentUser())) answers.push_back(id + " accepted");
      if (prompt.Discarded().GetValue(CurrentUser())) answers.push_back(id + " discarded");
    }
    return answers;
  }

  // Declared before the game, so it is destroyed after it: the launcher writes to this list.
  std::vector<std::string> opened;
  Testing::LaunchedGame game;
};

TEST_F(RatingTest, LikingLeadsToTheStore) {
  game.Click("like_yes");
  game.Click("rate_accept");

  EXPECT_THAT(opened, ElementsAre(HasSubstr("/store/apps/details?id=")));
  EXPECT_THAT(Answers(), ElementsAre("like_game accepted", "rate_us accepted"));
  game.StartLevel("complete_continue");
}

TEST_F(RatingTest, DislikingLeadsToAMailWithTwentyLinesAboutTheDevice) {
  game.Click("like_no");
  game.Click("report_accept");

  ASSERT_THAT(opened, ElementsAre(StartsWith("mailto:")));
  // The whole link has to match. A value may hold no escape that starts with %0, so it cannot run
  // over a line break (%0D%0A), and the count of twenty lines is exact.
  EXPECT_THAT(opened[0],
              testing::MatchesRegex("mailto:support(@|%40)example.org\\?subject=Support%20request"
                                    "&body=Enter%20your%20message%20here%3A(%0D%0A){7}"
                                    "-{15}SYSTEM%20INFO-{15}%0D%0A"
                                    "([A-Za-z]+%3A%20([^%]|%[^0].)*%0D%0A){20}"));
  EXPECT_THAT(Answers(), ElementsAre("like_game discarded", "send_report accepted"));
  EXPECT_FALSE(game.Sees("Report"));
}

TEST_F(RatingTest, AMailThatCannotBeComposedLeavesTheOfferOpen) {
  Engine::UrlOpener::Instance().SetLauncher(
      [](const std::string&) { throw std::runtime_error("No mail today"); });
  game.Click("like_no");
  // Capturing starts after the first answer, so the one error expected comes from composing the
  // mail.
  const Testing::LogCapture log;
  game.Click("report_accept");

  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No mail today")));
  // The answer to the report is stored only if the mail could be opened, so the offer stays and
  // can be tried again.
  EXPECT_THAT(Answers(), ElementsAre("like_game discarded"));
  EXPECT_TRUE(game.Sees("Report"));
}

TEST_F(RatingTest, TheBackKeyDeclinesTheOfferAndStaysOnTheCompleteScreen) {
  game.Click("like_no");
  // Here the back key counts as a refusal and is stored, unlike on the first question, which it
  // leaves unanswered.
  game.PressBack();

  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(Answers(), ElementsAre("like_game discarded", "send_report discarded"));
  EXPECT_TRUE(game.Sees("complete_continue"));
}

TEST_F(RatingTest, TheBackKeyPutsTheQuestionOffWithoutAnsweringIt) {
  game.PressBack();

  EXPECT_FALSE(game.Sees("Like"));
  EXPECT_TRUE(game.Sees("complete_continue"));
  EXPECT_THAT(Answers(), IsEmpty());
}

}  // namespace
}  // namespace Veldra
