/*
 * Checks when triggers run their actions: at the start, when a watched condition changes, and at a
 * scheduled time. Tests load triggers on top of the items that the fixture declares, start the
 * rules, change the user with operations or let time pass, and read the effect from item counts.
 * Several triggers are broken on purpose, to show that a mistake is logged and that the others go
 * on working.
 */
#include <gmock/gmock.h>

#include "rules/rules_xml.h"
#include "rules/timers/timer.h"
#include "support/rules_fixture.h"

namespace Game::Data {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using testing::ElementsAre;
using testing::HasSubstr;

// The last argument turns the same XML into a scheduled trigger, which waits for its time as well
// as its condition.
std::string Trigger(const std::string& id, const std::string& operation,
                    const std::string& available = "",
                    const std::string& classId = "action_trigger") {
  return Tag(classId, Tag("action", Tag("scheduled_trigger_action", Does(operation, available))),
             "id='" + id + "'");
}

// The time is worked out when the operation runs, as the current time plus the seconds. A trigger
// that calls this in its own action therefore counts from the moment it fires.
std::string ScheduleIn(const std::string& id, int seconds) {
  return Tag("user_operation_set_int",
             Tag("value", Listing("accumulator_int_accessor", "values",
                                  {"<current_time_accessor/>", std::to_string(seconds)})),
             "object='" + id + "' param_int='schedule_time'");
}

/// Adds one of the item at the start, and then every ten seconds.
std::string Periodic(const std::string& id, const std::string& item,
                     const std::string& available = "") {
  return Trigger(id, Steps({Add(item), ScheduleIn(id, 10)}), available, "scheduled_action_trigger");
}

std::string Choose(const std::string& levels) {
  return "<user_operation_set_object object='game' param_object='levels' value='" + levels + "'/>";
}

class TriggersTest : public RulesFixture {
 protected:
  // The rules are not started here, so that a test can first load its own triggers.
  TriggersTest() { LoadGameData("<item id='gold'/><item id='hint'/><item id='gift'/>"); }
};

TEST_F(TriggersTest, ATriggerRunsAtTheStartAndWheneverItBecomesAvailable) {
  LoadGameData(Trigger("welcome", Add("gift")) +
               Trigger("trade", Steps({Add("gold", "-10"), Add("hint")}), Has("gold", "ge", 10)));
  StartRules();
  EXPECT_EQ(Count("hint"), 0);

  // Each run takes 10 gold and so makes the trigger check again: 35, 25, 15, then 5, which is too
  // little. That is three runs from one change.
  Apply(Add("gold", "35"));

  EXPECT_EQ(Count("gift"), 1);
  EXPECT_EQ(Count("hint"), 3);
  EXPECT_EQ(Count("gold"), 5);
}

TEST_F(TriggersTest, ATriggerThatKeepsFiringItselfIsCutOffForTheFrame) {
  constexpr int LIMIT = Core::Service::TriggerService::MAX_RUNS_PER_FRAME;
  const LogCapture log;
  LoadGameData(Trigger("greed", Add("gold"), Has("gold", "ge", 1)));
  StartRules();

  // Each run adds gold and keeps the condition true, so only the limit ends the chain, after the 1
  // that was set and LIMIT more.
  Apply(Set("gold", "1"));
  EXPECT_EQ(Count("gold"), 1 + LIMIT);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger greed")));

  // A new frame starts a new count. The trigger was only held back, so the same change sets off
  // LIMIT runs again.
  Pass(1);
  Apply(Set("gold", "1"));
  EXPECT_EQ(Count("gold"), 1 + LIMIT);
}

TEST_F(TriggersTest, AConditionThatCannotBeWatchedIsCheckedOnceAndTheOthersStart) {
  const LogCapture log;
  LoadGameData(Trigger("lucky", Add("gold"), "<condition_random weight='100'/>") +
               Trigger("broken", Add("gold"), "<condition_register_time/>") +
               Trigger("welcome", Add("gift")));

  // The first condition holds but cannot be watched, so its trigger runs this one time. The second
  // throws when checked and does not run. The last in the document must still start after both.
  StartRules();

  EXPECT_EQ(Count("gold"), 1);
  EXPECT_EQ(Count("gift"), 1);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger lucky is checked only once"),
                                        HasSubstr("Trigger broken cannot check its condition"),
                                        HasSubstr("Trigger broken is checked only once")));
}

TEST_F(TriggersTest, ABrokenTriggerIsLoggedOnceAndChangesNothingElse) {
  const std::string missingParameter =
      "<condition_compare_int compare='ge' value2='0'><value1><object_param_int_accessor "
      "object='game.levels' param_int='count'/></value1></condition_compare_int>";
  const std::string actionParameter =
      "<condition_compare_int compare='ge' value2='0'><value1><action_int_accessor "
      "param='level_time'/></value1></condition_compare_int>";
  // The item coins is changed only by the action below, so it decides when the watching triggers
  // run.
  const std::string watched = Has("coins", "ge", 1);
  // Earning moves the game on to levels that have no count.
  const std::string earn = Action(
      "earn", Steps({Add("coins"), Choose("seen"),
                     Tag("user_operation_timer_start",
                         "<start_time><current_time_accessor/></start_time>", "timer='clock'")}));
  const std::string unwatched = "Trigger broken is checked only once";
  const std::string unchecked = "Trigger broken cannot check its condition";
  const struct {
    const char* mistake;
    std::string trigger;
    const char* levels;
    std::vector<std::string> logged;
  } cases[] = {
      {"a condition that throws once it is reached",
       Trigger("broken", Add("gold"),
               Listing("condition_and", "conditions", {watched, missingParameter})),
       "gold",
       {unchecked}},
      {"a condition that throws at the start",
       Trigger("broken", Add("gold"), missingParameter),
       "seen",
       {unchecked, unwatched}},
      {"a condition that can be watched only in part",
       Trigger("broken", Add("gold"),
               Listing("condition_and", "conditions", {watched, actionParameter})),
       "seen",
       {unwatched}},
      {"an action that throws at the start and on every change",
       Trigger("broken", FAILING, Has("coins", "ge", 0)),
       "seen",
       {"Trigger broken failed in its action"}},
  };

  for (const auto& [mistake, trigger, levels, logged] : cases) {
    SCOPED_TRACE(mistake);
    _app.Relaunch();
    // The relaunch drops the game data of the fixture, so the items are declared again in the
    // document below.
    RegisterServices(std::make_unique<CountingUserService>());
    LoadGameData(
        "<item id='gold'/><item id='gift'/><item id='coins'/><item id='echoes'/>"
        "<flag id='seen'/><timer id='clock' duration='10'/><game_data id='game' version='1'/>" +
        earn + trigger + Trigger("echo", Add("echoes"), watched) + Trigger("welcome", Add("gift")));
    // The levels must be chosen before the start, since they decide whether the condition can be
    // read then.
    Apply(Choose(levels));
    const LogCapture log;
    const int saves = Profile().saves;

    EXPECT_NO_THROW({
      StartRules();
      for (int earned = 1; earned <= 3; ++earned) EXPECT_EQ(Invoke("earn"), true);
    });

    EXPECT_EQ(Count("gift"), 1);
    EXPECT_EQ(Count("coins"), 3);
    EXPECT_EQ(Count("echoes"), 3);
    EXPECT_EQ(Count("gold"), 0);
    // One save for the welcome, then two for each of three earnings, the action and its echo: 1 +
    // 3 * 2. The broken trigger must add none.
    EXPECT_EQ(Profile().saves, saves + 7);
    EXPECT_TRUE(User().TimersModel().IsRunning(Find<Timer::Timer>("clock")));
    // Asserted rather than expected, because the loop below indexes the log and would run past the
    // end of a shorter one.
    ASSERT_EQ(log.Errors().size(), logged.size()) << testing::PrintToString(log.Errors());
    for (std::size_t line = 0; line < logged.size(); ++line) {
      EXPECT_THAT(log.Errors()[line], HasSubstr(logged[line]));
    }
  }
}

TEST_F(TriggersTest, ATriggerThatGameDataReadLaterBringsBackIsLoggedAgain) {
  const LogCapture log;
  const std::string broken = Trigger("broken", FAILING, Has("gold", "ge", 1));
  LoadGameData(broken);
  StartRules();
  Apply(Add("gold"));
  Apply(Add("gold"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger broken failed in its action")));

  // Loading the trigger again forgets that it was logged, so it is reported once more, but again
  // only once for two changes.
  LoadGameData(broken);
  Apply(Add("gold"));
  Apply(Add("gold"));

  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger broken failed in its action"),
                                        HasSubstr("Trigger broken failed in its action")));
}

TEST_F(TriggersTest, ADocumentThatFailsLeavesNoTriggerBehind) {
  // The trigger stands before the faulty timer, so it has been read by the time the document is
  // refused, and has to be taken back.
  EXPECT_NE(LoadError(Trigger("welcome", Add("gift")) + "<timer id='instant'/>"), "");

  StartRules();

  EXPECT_EQ(Count("gift"), 0);
}

TEST_F(TriggersTest, ScheduledTriggersFireOnTimeEvenInTheSameSecond) {
  LoadGameData(Periodic("wage", "gold") + Periodic("advice", "hint"));
  StartRules();

  Pass(9);
  EXPECT_EQ(Count("gold"), 1);
  // This is second 22. Both triggers fired at 0, 10 and 20, in the same second each time, and
  // neither may push the other out.
  Pass(13);

  EXPECT_EQ(Count("gold"), 3);
  EXPECT_EQ(Count("hint"), 3);
}

TEST_F(TriggersTest, AnEarlyWakeDoesNotLoseTheTrigger) {
  LoadGameData(Periodic("wage", "gold"));
  StartRules();
  // Changed after the start, when the next run is already scheduled. The trigger is not due at
  // second 9, and must still fire by second 11.
  Service<Core::IRuntimeService>().SetTimeMultiplier(4);

  Pass(9);
  EXPECT_EQ(Count("gold"), 1);
  Pass(2);
  EXPECT_EQ(Count("gold"), 2);
}

TEST_F(TriggersTest, AScheduledTriggerNeedsBothItsTimeAndItsCondition) {
  LoadGameData(Periodic("wage", "gold", Has("gift", "ge", 1)));
  StartRules();
  // A scheduled trigger that was given no time is due from the start, so here only the condition
  // holds it back.
  EXPECT_EQ(User().UserParams().GetValue<int>("wage.schedule_time"), Now());

  // Time and condition change in one operation. The gift on its own would fire the trigger at
  // once, as its time has come.
  Apply(Steps({ScheduleIn("wage", 5), Add("gift")}));
  Apply(Set("gift", "0"));
  // The time passes while the condition is false, so nothing runs. The trigger stays due, and the
  // next gift fires it without a further wait.
  Pass(6);
  EXPECT_EQ(Count("gold"), 0);

  Apply(Add("gift"));
  EXPECT_EQ(Count("gold"), 1);
}

TEST_F(TriggersTest, AnActionThatThrowsDoesNotStopTheSchedule) {
  const LogCapture log;
  LoadGameData(Trigger("bad", FAILING, "", "scheduled_action_trigger") + Periodic("wage", "gold"));
  // Set before the start, as the trigger would otherwise be due right away. It fails at second 3,
  // between the two runs of the other at 0 and 10.
  Apply(ScheduleIn("bad", 3));
  StartRules();

  Pass(12);

  EXPECT_EQ(Count("gold"), 2);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger bad")));
}

}  // namespace
}  // namespace Game::Data
