#include <gmock/gmock.h>

#include "rules/rules_xml.h"
#include "support/rules_fixture.h"

namespace Game::Data {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Trigger(const std::string& id, const std::string& operation,
                    const std::string& available = "",
                    const std::string& classId = "action_trigger") {
  return Tag(classId, Tag("action", Tag("scheduled_trigger_action", Does(operation, available))),
             "id='" + id + "'");
}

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

class TriggersTest : public RulesFixture {
 protected:
  TriggersTest() { LoadGameData("<item id='gold'/><item id='hint'/><item id='gift'/>"); }
};

TEST_F(TriggersTest, ATriggerRunsAtTheStartAndWheneverItBecomesAvailable) {
  LoadGameData(Trigger("welcome", Add("gift")) +
               Trigger("trade", Steps({Add("gold", "-10"), Add("hint")}), Has("gold", "ge", 10)));
  StartRules();
  EXPECT_EQ(Count("hint"), 0);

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

  Apply(Set("gold", "1"));
  EXPECT_EQ(Count("gold"), 1 + LIMIT);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Trigger greed")));

  Pass(1);
  Apply(Set("gold", "1"));
  EXPECT_EQ(Count("gold"), 1 + LIMIT);
}

TEST_F(TriggersTest, AConditionThatCannotBeWatchedIsCheckedOnceAndTheOthersStart) {
  const LogCapture log;
  LoadGameData(Trigger("lucky", Add("gold"), "<condition_random weight='100'/>") +
               Trigger("broken", Add("gold"), "<condition_register_time/>") +
               Trigger("welcome", Add("gift")));

  StartRules();

  EXPECT_EQ(Count("gold"), 1);
  EXPECT_EQ(Count("gift"), 1);
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("lucky"), HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(TriggersTest, ADocumentThatFailsLeavesNoTriggerBehind) {
  EXPECT_NE(LoadError(Trigger("welcome", Add("gift")) + "<timer id='instant'/>"), "");

  StartRules();

  EXPECT_EQ(Count("gift"), 0);
}

TEST_F(TriggersTest, ScheduledTriggersFireOnTimeEvenInTheSameSecond) {
  LoadGameData(Periodic("wage", "gold") + Periodic("advice", "hint"));
  StartRules();

  Pass(9);
  EXPECT_EQ(Count("gold"), 1);
  Pass(13);

  EXPECT_EQ(Count("gold"), 3);
  EXPECT_EQ(Count("hint"), 3);
}

TEST_F(TriggersTest, AnEarlyWakeDoesNotLoseTheTrigger) {
  LoadGameData(Periodic("wage", "gold"));
  StartRules();
  Service<Core::IRuntimeService>().SetTimeMultiplier(4);

  Pass(9);
  EXPECT_EQ(Count("gold"), 1);
  Pass(2);
  EXPECT_EQ(Count("gold"), 2);
}

TEST_F(TriggersTest, AScheduledTriggerNeedsBothItsTimeAndItsCondition) {
  LoadGameData(Periodic("wage", "gold", Has("gift", "ge", 1)));
  StartRules();
  EXPECT_EQ(User().UserParams().GetValue<int>("wage.schedule_time"), Now());

  Apply(Steps({ScheduleIn("wage", 5), Add("gift")}));
  Apply(Set("gift", "0"));
  Pass(6);
  EXPECT_EQ(Count("gold"), 0);

  Apply(Add("gift"));
  EXPECT_EQ(Count("gold"), 1);
}

TEST_F(TriggersTest, AnActionThatThrowsDoesNotStopTheSchedule) {
  LoadGameData(Trigger("bad", FAILING, "", "scheduled_action_trigger") + Periodic("wage", "gold"));
  Apply(ScheduleIn("bad", 3));
  StartRules();

  EXPECT_THROW(Pass(4), DataError);
  Pass(8);

  EXPECT_EQ(Count("gold"), 2);
}

}  // namespace
}  // namespace Game::Data
