/*
 * Runs timers against a controlled clock and a real profile, and checks when their tick and stop
 * actions run. A test launches with timer XML, applies start and stop operations, lets seconds
 * pass and then reads two counter items, ticks and stops, that the default timer actions add to.
 * Tests of saving relaunch with the same XML and look at what came back from the profile. Others
 * make actions, conditions or listeners throw, and check that each mistake is logged once and does
 * not hold up the rest.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "rules/rules_xml.h"
#include "rules/timers/timer_helper.h"
#include "support/rules_fixture.h"

namespace Game::Data {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using testing::ElementsAre;
using testing::HasSubstr;

// The defaults count the runs of each action in the items that Launch declares, so a test replaces
// them only where the action itself matters.
std::string TimerXml(const std::string& attributes, const std::string& onTick = Add("ticks"),
                     const std::string& onStop = Add("stops")) {
  return Tag("timer",
             Tag("on_tick_action", Tag("timer_action", Does(onTick))) +
                 Tag("on_stop_action", Tag("timer_action", Does(onStop))),
             attributes);
}

// The time is the content of a key, so it may be an accessor or a plain number such as "0".
std::string Start(const std::string& timer, const std::string& time = "<current_time_accessor/>") {
  return Tag("user_operation_timer_start", Tag("start_time", time), "timer='" + timer + "'");
}

std::string Stop(const std::string& timer) {
  return "<user_operation_timer_stop timer='" + timer + "'/>";
}

/// The profile is a real file here, so that a new launch can go on from it.
class TimersTest : public RulesFixture {
 protected:
  using RealProfile = Core::Service::User::UserService;

  TimersTest() : RulesFixture(std::make_unique<RealProfile>()) {}

  // The order matters: the game data is loaded before the user service starts, and the rules start
  // last, when both are there.
  static void Launch(const std::string& timers) {
    LoadGameData("<item id='ticks'/><item id='stops'/>" + timers);
    Service<UserService>().Init();
    StartRules();
  }

  /// Nothing is saved on the way out, as if the process were killed.
  void Relaunch(const std::string& timers, int secondsLater = 0) {
    // The clock moves before the restart, so the new launch finds that this time went by while the
    // game was off.
    _app.Clock().Advance(secondsLater);
    _app.Relaunch();
    RegisterServices(std::make_unique<RealProfile>());
    Launch(timers);
  }

  // Looks the record up on each call, so after Relaunch it belongs to the new user and not to the
  // one before.
  static Data::User::TimerInfo& Record(const std::string& id = "t") {
    return User().TimersModel().GetUserTimer(Find<Timer::Timer>(id));
  }
};

TEST_F(TimersTest, EveryPeriodButTheLastTicksAndTheLastStops) {
  Launch(TimerXml("id='t' duration='10' repeat='3'"));
  std::vector<bool> changes;
  Record().EventChanged.Add([&] { changes.push_back(Record().Active()); });
  Apply(Start("t"));

  Pass(9);
  EXPECT_EQ(Count("ticks"), 0);
  Apply(Start("t"));  // It is running, so this does not restart it.
  // This is second 11 of the run. A restart at second 9 would have put the first tick off to
  // second 19.
  Pass(2);
  EXPECT_EQ(Count("ticks"), 1);
  // The periods end at seconds 10, 20 and 30: two ticks, then the stop. The listener hears the
  // start, both ticks and the stop, hence three times true and then false.
  Pass(40);

  EXPECT_EQ(Count("ticks"), 2);
  EXPECT_EQ(Count("stops"), 1);
  EXPECT_THAT(changes, ElementsAre(true, true, true, false));
}

TEST_F(TimersTest, AStopActionRunsOnceAndOnlyForATimerThatReallyRan) {
  Launch(TimerXml("id='t' duration='10'"));

  // Started and stopped within one operation, the timer has not run once the change is committed,
  // so its stop action must not run. The loop below relies on this too, as it counts stops from 0.
  Apply(Steps({Start("t"), Stop("t")}));
  EXPECT_EQ(Find<Timer::Timer>("t").OnStopAction()->CurrentContext(), nullptr);

  int stops = 0;
  // Three ways to end a timer that is already running: a start and a stop in one operation, and
  // starts with explicit times that leave it inactive. Each must pay exactly one stop.
  for (const std::string& stop :
       {Steps({Start("t"), Stop("t")}), Start("t", "0"), Start("t", "1000")}) {
    Apply(Start("t"));
    Apply(stop);
    EXPECT_FALSE(Record().Active()) << stop;
    EXPECT_EQ(Count("stops"), ++stops) << stop;
  }
}

TEST_F(TimersTest, ATimersOwnActionsMayStopAndRestartIt) {
  // With repeat 0 a timer goes on ticking until it is stopped, so only its own action ends the
  // first one after a single tick. The second has one period and therefore no tick, which is why
  // its tick action may be one that throws.
  Launch(TimerXml("id='once' duration='10' repeat='0'", Steps({Add("ticks"), Stop("once")}),
                  "<user_void_operation/>") +
         TimerXml("id='again' duration='10'", FAILING, Steps({Add("stops"), Start("again")})));
  Apply(Steps({Start("once"), Start("again")}));

  // The second timer stops and restarts itself at seconds 10, 20 and 30, and is in its fourth run
  // at 35.
  Pass(35);

  EXPECT_EQ(Count("ticks"), 1);
  EXPECT_EQ(Count("stops"), 3);
  EXPECT_TRUE(Record("again").Active());
}

TEST_F(TimersTest, ATickActionThatStartsItsTimerBeginsANewRun) {
  // Each tick starts a new run, so the second and last period is not reached: ticks at 10, 20 and
  // 30 and no stop. Without new runs there would be one tick, and a stop at 20.
  Launch(TimerXml("id='t' duration='10' repeat='2'", Steps({Add("ticks"), Start("t")})));
  Apply(Start("t"));

  Pass(35);

  EXPECT_EQ(Count("ticks"), 3);
  EXPECT_EQ(Count("stops"), 0);
}

TEST_F(TimersTest, AnotherActionThatRunsDuringATickDoesNotRestartTheTimer) {
  // The first tick makes the trigger's condition true while the tick is being handled. Its start
  // comes from outside the timer's own action, so it counts as a start of a running timer and
  // changes nothing: a tick at 10, a stop at 20.
  Launch(
      TimerXml("id='t' duration='10' repeat='2'") +
      Tag("action_trigger",
          Tag("action", Tag("scheduled_trigger_action", Does(Start("t"), Has("ticks", "ge", 1)))),
          "id='again'"));
  Apply(Start("t"));

  Pass(35);

  EXPECT_EQ(Count("ticks"), 1);
  EXPECT_EQ(Count("stops"), 1);
}

TEST_F(TimersTest, AnActionThatThrowsCostsNoTimerItsRun) {
  const LogCapture log;
  Launch(TimerXml("id='bad' duration='10' repeat='0'", FAILING) +
         TimerXml("id='t' duration='10' repeat='0'"));
  Apply(Steps({Start("bad"), Start("t")}));

  // Both timers are due at seconds 10 and 20. The bad one fails twice but is logged once, and the
  // other still gets both of its ticks.
  Pass(21);

  EXPECT_EQ(Count("ticks"), 2);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Timer bad failed in its tick action")));
}

TEST_F(TimersTest, ACommitAppliesEveryTimerAndSavesPastWhateverItNotifiesThatThrows) {
  // The properties of an action's context cannot be read for the real user, whom a timer checks.
  const std::string contextOnly =
      "<condition_compare_int compare='ge' value2='0'><value1><action_int_accessor "
      "param='level_time'/></value1></condition_compare_int>";
  const auto fail = [] { throw DataError("a listener's mistake"); };
  const struct {
    const char* mistake;
    std::string doomed;
    std::function<void()> listen;
    const char* blamed;
  } cases[] = {
      {"a stop action whose condition throws",
       Tag("timer", Tag("on_stop_action", Tag("timer_action", Does(Add("stops"), contextOnly))),
           "id='doomed' duration='100'"),
       [] {}, "Timer doomed cannot check its stop action's condition"},
      {"a stop action that throws", TimerXml("id='doomed' duration='100'", Add("ticks"), FAILING),
       [] {}, "Timer doomed failed in its stop action"},
      {"a listener of a parameter", TimerXml("id='doomed' duration='100'"),
       [&] { Find<Item::Item>("gold").Count().Subscribe(User(), fail); },
       "A subscriber of gold.count"},
      {"a listener of a timer", TimerXml("id='doomed' duration='100'"),
       [&] { Record("doomed").EventChanged.Add(fail); }, "A subscriber of timer doomed"},
  };

  for (const auto& [mistake, doomed, listen, blamed] : cases) {
    SCOPED_TRACE(mistake);
    const std::string timers =
        "<item id='gold'/>" + doomed + TimerXml("id='old' duration='100'") +
        TimerXml("id='fresh' duration='100'") +
        Action("switch", Steps({Add("gold"), Stop("doomed"), Stop("old"), Start("fresh")}));
    // Without a profile file the case starts from a new user, so the gold of the case before does
    // not count here.
    std::filesystem::remove(RealProfile::ProfilePath());
    Relaunch(timers);
    // Listeners are added after the launch, since they have to hang on the objects of the user
    // that it created.
    listen();
    const LogCapture log;

    for (int round = 0; round < 2; ++round) {
      // The timers start in an operation of their own. If they were started and stopped in the
      // same one, no stop action would be due and nothing could fail.
      Apply(Steps({Start("doomed"), Start("old")}));
      EXPECT_NO_THROW(EXPECT_EQ(Invoke("switch"), true));
    }
    // The mistake happens in both rounds but is logged only in the first.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(blamed)));

    // What is read now can only come from the profile, so it shows that the commit was saved in
    // spite of the exception.
    Relaunch(timers);
    EXPECT_EQ(Count("gold"), 2);
    EXPECT_FALSE(Record("doomed").Active());
    EXPECT_FALSE(Record("old").Active());
    EXPECT_TRUE(Record("fresh").Active());
  }
}

TEST_F(TimersTest, EachOfATimersActionsAndConditionsIsLoggedOnceWhenItFails) {
  // Reading the count of the game's levels throws while they are a flag, which has none.
  const std::string fragile =
      "<condition_compare_int compare='ge' value2='0'><value1><object_param_int_accessor "
      "object='game.levels' param_int='count'/></value1></condition_compare_int>";
  const auto choose = [](const std::string& levels) {
    Apply("<user_operation_set_object object='game' param_object='levels' value='" + levels +
          "'/>");
  };
  const LogCapture log;
  Launch("<item id='gold'/><flag id='seen'/><game_data id='game' version='1'/>" +
         Tag("timer",
             Tag("on_tick_action", Tag("timer_action", Does(FAILING, fragile))) +
                 Tag("on_stop_action", Tag("timer_action", Does(FAILING, fragile))),
             "id='clock' duration='10' repeat='3'"));

  // The levels decide what fails. As a flag they make the condition throw, at the tick of second
  // 10 and the stop of second 30. As gold they let the condition hold, so the action throws, at
  // the tick of second 20 and at the stop of the second start. The second pass repeats all four
  // mistakes and must add nothing to the log.
  for (int run = 0; run < 2; ++run) {
    choose("seen");
    Apply(Start("clock"));
    Pass(11);
    choose("gold");
    Pass(10);
    choose("seen");
    Pass(10);
    choose("gold");
    Apply(Start("clock"));
    Pass(31);
  }

  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Timer clock cannot check its tick action's"),
                                        HasSubstr("Timer clock failed in its tick action"),
                                        HasSubstr("Timer clock cannot check its stop action's"),
                                        HasSubstr("Timer clock failed in its stop action")));
}

TEST_F(TimersTest, ANewLaunchResumesWithoutPayingATickTwice) {
  const std::string timers = TimerXml("id='t' duration='10' repeat='8'");
  Launch(timers);
  const int start = Now();
  Apply(Start("t"));
  Pass(21);

  Relaunch(timers);
  // This is second 24. The ticks of seconds 10 and 20 were paid before the relaunch and must not
  // be paid again.
  Pass(3);
  EXPECT_EQ(Record().StartTime(), start);
  EXPECT_EQ(Count("ticks"), 2);

  Relaunch(timers, 30);
  // This is second 56. The periods that ended at 30, 40 and 50 give one tick together, and the
  // next is due at 60.
  Pass(2);
  EXPECT_EQ(Count("ticks"), 3) << "missed periods are paid as one";
  EXPECT_EQ(Record().NextUpdateTime(), start + 60);

  Relaunch(timers, 100);
  // The eight periods ended at second 80, while the game was off, so the timer is found finished
  // and its stop action is not paid.
  Pass(2);
  EXPECT_FALSE(Record().Active());
  EXPECT_EQ(Count("stops"), 0);
}

TEST_F(TimersTest, ASecondRunDoesNotInheritTheTicksOfTheFirst) {
  const std::string timers = TimerXml("id='t' duration='10' repeat='3'");
  Launch(timers);
  Apply(Start("t"));
  Pass(31);
  Apply(Start("t"));

  Relaunch(timers, 12);
  // The first run paid two ticks. Fourteen seconds into the second, one more is due; if the old
  // ticks still counted, this period would seem paid and the count would stay at 2.
  Pass(2);

  EXPECT_EQ(Count("ticks"), 3);
}

TEST_F(TimersTest, TheRunningConditionFollowsTheRealUserAndIsFalseForAnOverlay) {
  const std::string running = "<condition_timer_active timer='t'/>";
  Launch("<timer id='t' duration='10'/><expiring_item id='shield' timer='t'/>" +
         Action("use", Add("ticks"), running));
  auto& condition = ReadObject<Condition::Condition>(running);
  std::vector<bool> heard;
  condition.Subscribe(User(), [&] { heard.push_back(condition.Validate(User())); });

  Apply(Start("t"));
  Apply(Add("shield"));
  // The timer is running, yet the action is refused, because its condition is checked on an
  // overlay and not on the real user.
  EXPECT_EQ(Invoke("use"), false);
  Pass(11);

  EXPECT_THAT(heard, ElementsAre(true, true, false));
}

TEST_F(TimersTest, ACountdownAddsAPeriodForEachFurtherItemAndEndsWithTheTimer) {
  Launch(
      "<timer id='t' duration='30'/><expiring_item id='a' timer='t'/><expiring_item id='b' "
      "timer='t'/>");
  std::vector<int> shown;
  Core::Model::Timers::TimerHelper countdown(User(), Find<Timer::Timer>("t"),
                                             [&](int seconds) { shown.push_back(seconds); });
  countdown.Activate();

  // One a and two b make three items, so the run lasts 3 * 30 seconds. It began 10 seconds ago,
  // which leaves 80. As one operation, the changes are shown together and not as steps in between.
  Apply(Steps({Add("a"), Add("b", "2"), Start("t", std::to_string(Now() - 10))}));
  Pass(3);
  Apply(Stop("t"));
  Pass(3);
  // Once deactivated, the countdown must stay silent even when the timer starts again.
  countdown.Deactivate();
  Apply(Start("t"));

  EXPECT_THAT(shown, ElementsAre(80, 79, 78));
}

TEST_F(TimersTest, ATimerWithoutADurationIsRefusedByName) {
  EXPECT_THAT(LoadError("<timer id='instant'/>"), HasSubstr("Timer instant"));
}

}  // namespace
}  // namespace Game::Data
