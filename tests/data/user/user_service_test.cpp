/*
 * Saves a player's profile to a file and reads it back across simulated launches of the app. Start
 * stands for a launch: it sets up the services, the model and the game data and then lets a new
 * UserService read the profile, while the files under the app's data path stay in place. What a
 * test sees after a second Start has therefore passed through the file. A profile that can't be
 * read must give an error event, an empty store and an unchanged file.
 */
#include "data/user/user_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/user/save_manager.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "framework/time/time_service.h"
#include "rules/game/model.h"
#include "rules/timers/timer.h"
#include "rules/user/user.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Game::Data {
namespace {

using Core::Service::User::IUserService;
using Core::Service::User::UserService;
using testing::HasSubstr;
using Text = std::optional<std::string>;

// Player and Store fetch the model anew on each call; don't keep their results across a Start.
class UserServiceTest : public testing::Test {
 protected:
  /// Starts a new process on this game data, and gives whether the profile loaded.
  bool Start(std::string_view gameData = "") {
    _app.Relaunch();
    auto& services = Core::ServiceLocator::Instance();
    services.RegisterService<Core::ITimeService>(std::make_unique<Core::TimeService>());
    Core::Model::Model::Instance();
    // Timers in the profile refer to the game data by id, so this has to be loaded before Init
    // reads the profile.
    Testing::LoadGameData(gameData);

    auto& service = services.RegisterService<IUserService>(std::make_unique<UserService>());
    _outcomes.clear();
    // The handlers are attached before Init because the outcome must be known when Init returns,
    // as exactly one of the two events.
    service.OnCompletedEvent.Add([this](auto&) { _outcomes.push_back(true); });
    service.OnErrorEvent.Add([this](auto&) { _outcomes.push_back(false); });
    service.Init();
    EXPECT_EQ(_outcomes.size(), 1U);
    return _outcomes.at(0);
  }

  static void Save() { Core::RequireService<IUserService>().SaveUser(); }
  static User::UserModel& Player() { return Core::Model::Model::Instance().User(); }
  static User::BaseUserParams& Store() { return Player().UserParams(); }
  std::filesystem::path File() const { return _app.DataPath() / "profile" / "profile.data"; }

  std::vector<bool> _outcomes;
  Testing::TestApp _app;
};

TEST_F(UserServiceTest, TheFileHoldsTheIdTheValuesInOrderAndTheRunningTimers) {
  ASSERT_TRUE(Start(R"(<timer id="clock" duration="60" repeat="0"/>)"));
  // In the file z.count stays ahead of a.seen, as it is set here; sorting would swap them. The
  // value set to nothing gets no element.
  Store().SetValue("z.count", 5);
  Store().SetValue("z.nothing", Value());
  Store().SetValue("a.seen", true);
  Testing::Find<Timer::Timer>("clock").Start(Player(), 1000);

  Save();

  EXPECT_EQ(Engine::ReadFile(File()), R"(<user>
  <id />
  <items>
    <element key="z.count">5</element>
    <element key="a.seen">True</element>
  </items>
  <timers>
    <element key="clock">
      <timer_info>
        <timer>clock</timer>
        <startTime>1000</startTime>
        <tick>0</tick>
      </timer_info>
    </element>
  </timers>
</user>
)");
}

TEST_F(UserServiceTest, ANewProcessContinuesWithoutTimersThatAreGone) {
  constexpr std::string_view KEPT = R"(<timer id="kept" duration="60" repeat="0"/>)";
  Start(std::string(KEPT) + R"(<timer id="gone" duration="60" repeat="0"/>)");
  Store().SetValue("a.count", -5);
  Store().SetValue("a.name", " <é> & \"more\" ");
  Store().SetValue("a.empty", "");
  Store().SetValue("a.nothing", Value());
  // The timer that disappears is started first, so the read has to skip it and still go on to
  // kept.
  Testing::Find<Timer::Timer>("gone").Start(Player(), 1000);
  Testing::Find<Timer::Timer>("kept").Start(Player(), 2000);
  Save();

  ASSERT_TRUE(Start(KEPT));

  EXPECT_EQ(Store().GetValue<int>("a.count"), -5);
  EXPECT_EQ(Store().GetValue<Text>("a.name"), " <é> & \"more\" ");
  // An empty text isn't kept apart from an absent value: both come back as nullopt.
  EXPECT_EQ(Store().GetValue<Text>("a.empty"), std::nullopt);
  EXPECT_EQ(Store().GetValue<Text>("a.nothing"), std::nullopt);
  EXPECT_EQ(Player().TimersModel().GetUserTimer(Testing::Find<Timer::Timer>("kept")).StartTime(),
            2000);
}

TEST_F(UserServiceTest, AwkwardTextReadsBackAsWrittenInValuesAndIds) {
  // An XML parser turns a raw \r\n or \r into \n and, inside an attribute, raw tabs and line
  // breaks into spaces, while ]]> may not stand in plain text. These texts survive only if the
  // writer escapes them.
  const std::vector<std::string> texts{"a\rb",    "a\r\nb", "\r\n", " \r ", "\r",
                                       "a\tb\nc", "\t",     " \n ", "]]>",  "a  b"};
  Start();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Store().SetValue(fmt::format("value.{}", i), texts[i]);
    // Ids are stored in the key attribute and values in element text. The two need different
    // escaping, so the texts go through both.
    Store().SetValue("id." + texts[i], static_cast<int>(i));
  }
  Save();

  ASSERT_TRUE(Start());

  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(texts[i]));
    EXPECT_EQ(Store().GetValue<Text>(fmt::format("value.{}", i)), texts[i]);
    EXPECT_EQ(Store().GetValue<int>("id." + texts[i]), static_cast<int>(i));
  }
}

TEST_F(UserServiceTest, AProfileThatCannotBeReadIsAnErrorAndIsLeftAlone) {
  const std::string item = "<items><element key='a.count'>5</element></items>";
  // All but the first and the last carry an a.count of 5, so the empty store below shows that
  // nothing of a failed read is kept.
  const std::string profiles[] = {
      "",
      "<user>" + item + "<timers/></us",
      "<user>" + item + "</user>",
      "<user>" + item + "<timers><element/></timers></user>",
      "<user>" + item + "<timers><element key='clock'><kite/></element></timers></user>",
      "<base_user>" + item + "<timers/></base_user>",
      "<flag><timers/></flag>",
  };
  const Testing::LogCapture log;
  for (const std::string& profile : profiles) {
    Engine::WriteFile(File(), profile);

    EXPECT_FALSE(Start(R"(<timer id="clock" duration="60"/>)")) << profile;
    EXPECT_TRUE(Store().Params().empty());
    EXPECT_EQ(Engine::ReadFile(File()), profile);
  }
}

TEST_F(UserServiceTest, ATimerWithoutADurationInTheProfileIsAnError) {
  // The timer is spelled out inside timer_info rather than named by id, and the duration of the
  // clock in the game data doesn't fill the gap.
  Engine::WriteFile(File(), R"(<user><timers><element key="clock">
      <timer_info startTime="1"><timer><timer repeat="0"/></timer></timer_info>
    </element></timers></user>)");
  const Testing::LogCapture log;

  EXPECT_FALSE(Start(R"(<timer id="clock" duration="60"/>)"));
}

TEST_F(UserServiceTest, ASaveNeverWritesIntoTheOldFile) {
  Start();
  Store().SetValue("a.count", 1);
  Save();
  const auto oldFile = _app.DataPath() / "the same file";
  // A hard link is a second name for the same file. A save that wrote in place would show 2 under
  // both names; one that puts a new file under the profile's name leaves the 1 behind the link.
  create_hard_link(File(), oldFile);

  Store().SetValue("a.count", 2);
  Save();

  EXPECT_THAT(Engine::ReadFile(oldFile), HasSubstr(">1<"));
  EXPECT_THAT(Engine::ReadFile(File()), HasSubstr(">2<"));
}

TEST_F(UserServiceTest, TheSaveManagerSavesOnPauseAndOnQuit) {
  Start();
  Engine::Scenes::Instance().Persistent().Add<Core::Service::User::SaveManager>();

  _app.App().SetPaused(true);
  // The true result proves that pausing wrote a file. Removing it also prepares the next check,
  // that resuming doesn't write one.
  EXPECT_TRUE(std::filesystem::remove(File()));
  _app.App().SetPaused(false);
  EXPECT_FALSE(exists(File()));

  Store().SetValue("a.count", 3);
  // There is no Save before this: the relaunch inside Start ends the old app, and the 3 reaches
  // the file if the save manager writes it on that quit.
  Start();
  EXPECT_EQ(Store().GetValue<int>("a.count"), 3);
}

}  // namespace
}  // namespace Game::Data
