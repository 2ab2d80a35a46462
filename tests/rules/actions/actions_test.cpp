/*
 * Runs user actions against a test profile and checks what is committed, saved, reported to
 * subscribers and logged. An action's steps work on pending values, and the commit then writes
 * them, saves the profile and tells the subscribers. A call for the same user made while another
 * is running is queued until that one has called back, so its failure goes to the log, whereas a
 * direct call throws to its caller. Many tests use a subscriber of the gold count to act in the
 * middle of a commit.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>

#include "data/user/subscriber_guard.h"
#include "rules/game/consent.h"
#include "rules/game/game_actions.h"
#include "rules/game/game_data.h"
#include "rules/game/settings.h"
#include "rules/game/statistics.h"
#include "rules/operations/user_operation_util.h"
#include "rules/rules_xml.h"
#include "support/rules_fixture.h"

namespace Game::Data {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using Actions::UserAction;
using Core::Serial::NotImplementedError;
using testing::ElementsAre;
using testing::HasSubstr;

class ActionsTest : public RulesFixture {
 protected:
  // The actions are built so that counts tell what ran: "earn" brings 10 gold, "buy" turns 10 gold
  // into one hint, and "broken" adds 100 hints before it fails, so a partial commit would show in
  // the hints.
  ActionsTest() {
    LoadGameData(R"(<item id="gold"/><item id="hint"/>)" + Action("earn", Add("gold", "10")) +
                 Action("buy", Steps({Add("gold", "-10"), Add("hint")}), Has("gold", "ge", 10)) +
                 Action("broken", Steps({Add("hint", "100"), FAILING})));
  }

  // Hands the callback back so that a test can later unsubscribe with the same handler.
  static Engine::Handler<> OnGold(const Engine::Handler<>& callback) {
    Find<Item::Item>("gold").Count().Subscribe(User(), callback);
    return callback;
  }
};

TEST_F(ActionsTest, OnlyAnAvailableActionIsCommittedAndSaved) {
  // There is no gold yet, so "buy" is refused, and it leaves neither a save nor a written
  // parameter behind.
  EXPECT_EQ(Invoke("buy"), false);
  EXPECT_EQ(Profile().saves, 0);
  EXPECT_EQ(Find<UserAction>("buy").CurrentContext()->OriginalUser().UserParams().Params().size(),
            0);

  EXPECT_EQ(Invoke("earn"), true);
  EXPECT_EQ(Invoke("buy"), true);
  EXPECT_EQ(Count("gold"), 0);
  EXPECT_EQ(Count("hint"), 1);
  // One save for each committed action, and none for the refused one.
  EXPECT_EQ(Profile().saves, 2);
}

TEST_F(ActionsTest, LaterStepsSeeEarlierWritesAndSubscribersHearOnceAtTheCommit) {
  const auto when = [](const std::string& condition, const std::string& operation) {
    return Tag("conditional_user_operation",
               Tag("condition", condition) + Tag("operation", operation));
  };
  std::vector<int> heard;
  OnGold([&] { heard.push_back(Count("gold")); });

  // The steps make gold 5, then 8, and the later conditions see that pending 8. The hints
  // therefore grow by 8, and the failing step, which waits for gold to be 0 as it still is in the
  // committed state, is not run.
  Apply(Steps({Set("gold", "5"), Add("gold", "3"), "<user_void_operation/>",
               "<user_operation_debug/>", when(Has("gold", "eq", 8), Add("hint", "gold.count")),
               when(Has("gold", "eq", 0), FAILING)}));
  // Writing the value that is already there is still reported, which gives the second 8.
  Apply(Set("gold", "8"));

  EXPECT_EQ(Count("hint"), 8);
  EXPECT_THAT(heard, ElementsAre(8, 8));
}

TEST_F(ActionsTest, ACallMadeDuringAnotherWaitsForItsCallbackUnlessItIsAnotherUsers) {
  Data::User::User other;
  std::vector<std::string> order;
  OnGold([&] {
    // The queued "buy" changes gold as well and comes back here; without this line it would queue
    // further calls.
    if (!order.empty()) return;
    order.emplace_back("commit");
    Find<UserAction>("buy").Invoke(
        User(), [&](bool ran) { order.emplace_back(ran ? "bought" : "refused"); });
    Find<UserAction>("earn").Invoke(other, [&](bool) { order.emplace_back("other user"); });
  });

  Find<UserAction>("earn").Invoke(User(), [&](bool) { order.emplace_back("earned"); });

  // The other user's call runs at once, inside the commit. The queued "buy" waits until "earn" has
  // called back, and by then it finds the 10 gold it needs.
  EXPECT_THAT(order, ElementsAre("commit", "other user", "earned", "bought"));
}

TEST_F(ActionsTest, ACallThatThrowsCommitsNothingAndLaterCallsStillRun) {
  const LogCapture log;
  // Runs after "earn" has committed, so the queued "buy" can pay although the callback itself
  // throws.
  const auto queueMoreAndThrow = [](bool) {
    Invoke("broken");
    Invoke("buy");
    throw std::domain_error("from the callback");
  };

  // The exception reaches the caller, but the two queued calls are still run, and the failure of
  // "broken" is logged in place of being thrown.
  EXPECT_THROW(Find<UserAction>("earn").Invoke(User(), queueMoreAndThrow), std::domain_error);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("user_operation cannot be applied")));
  EXPECT_THROW(Invoke("broken"), NotImplementedError);

  // The one hint comes from "buy"; neither run of "broken" left any of its 100.
  EXPECT_EQ(Count("hint"), 1);
  EXPECT_EQ(Invoke("earn"), true);
}

TEST_F(ActionsTest, ACallQueuedBehindAnotherFailsOnlyItself) {
  const LogCapture log;
  // Queued from within the commit of "earn", so its failure must not change what "earn" returns or
  // has written.
  OnGold([] { Invoke("broken"); });

  EXPECT_NO_THROW(EXPECT_EQ(Invoke("earn"), true));

  EXPECT_EQ(Count("gold"), 10);
  EXPECT_EQ(Count("hint"), 0);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("A queued action failed")));
}

TEST_F(ActionsTest, ACallThatFailsBehindAnotherIsLoggedByItsActionAndWhatQueuedIt) {
  LoadGameData(
      Tag("action_trigger",
          Tag("action", Tag("scheduled_trigger_action", Does(FAILING, Has("gold", "ge", 1)))),
          R"(id="greed")") +
      Tag("timer", Tag("on_stop_action", Tag("timer_action", Does(FAILING))),
          R"(id="doomed" duration="100")") +
      Action("halt", R"(<user_operation_timer_stop timer="doomed"/>)") +
      Tag("default_user_action", Does(FAILING), R"(id="gift")"));
  StartRules();
  // Each case names who queues a failing action and the start of the log line that has to identify
  // it. The trigger case stays first: it needs gold of at least 1, which the first "earn" brings,
  // and the later cases expect a single line that is not the trigger's.
  const struct {
    const char* caller;
    std::function<void()> queue;
    const char* logged;
  } cases[] = {
      {"a trigger that the call sets off", [] {}, "Trigger greed failed in its action"},
      {"an operation of the game",
       [] { Find<UserAction>("broken").Invoke("difference_found", User()); },
       "A queued action failed: action broken, invoked by difference_found: "},
      {"an operation with an action that its document names",
       [] { Find<UserAction>("gift").Invoke("get_gift", User()); },
       "A queued action failed: action gift, invoked by get_gift: "},
      {"an operation with an action of no id",
       [] { ReadObject<UserAction>(Tag("user_action", Does(FAILING))).Invoke("get_gift", User()); },
       "A queued action failed: an action without an id, invoked by get_gift: "},
      {"a timer",
       [] {
         // The timer is started before "halt" is queued, so that there is a running timer whose
         // stop action can fail.
         Apply(R"(<user_operation_timer_start timer="doomed">
                    <start_time><current_time_accessor/></start_time>
                  </user_operation_timer_start>)");
         Invoke("halt");
       },
       "Timer doomed failed in its stop action"},
  };

  for (const auto& [caller, queue, logged] : cases) {
    SCOPED_TRACE(caller);
    // A new capture for each case, so that the single expected line cannot come from an earlier
    // one.
    const LogCapture log;
    const auto behind = OnGold([&] { queue(); });

    EXPECT_NO_THROW(EXPECT_EQ(Invoke("earn"), true));

    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(logged)));
    // Otherwise the handler of this case would run again in the next one, after the entry it
    // refers to has gone out of scope.
    Find<Item::Item>("gold").Count().Unsubscribe(User(), behind);
  }
}

TEST_F(ActionsTest, EachListenerOfAParameterIsLoggedOnceForEachWayItFails) {
  const LogCapture log;
  int round = 0;
  OnGold([] { throw DataError("the purse is full"); });
  OnGold([] { throw DataError("the purse is full"); });
  // Changes its message from the third round on, and a new message counts as a new way to fail.
  OnGold([&] { throw DataError(round < 2 ? "the purse is torn" : "the purse is lost"); });

  for (; round < 4; ++round) Invoke("earn");

  // Round 0 logs all three listeners, the first two separately although their texts are equal.
  // Round 1 repeats known failures and logs nothing, round 2 adds "lost", and round 3 is silent
  // again.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("A subscriber of gold.count failed, and was "
                                                  "passed over: the purse is full"),
                                        HasSubstr("full"), HasSubstr("torn"), HasSubstr("lost")));
}

TEST_F(ActionsTest, WhatIsRememberedOfFailuresIsBounded) {
  using Data::User::SubscriberGuard;
  const LogCapture log;
  int round = 0;
  // The counter makes each message new, so the limit on messages for one listener is reached.
  OnGold([&] { throw DataError(fmt::format("gold {} is too much", ++round)); });
  for (int call = 0; call < 10; ++call) Invoke("earn");
  // The messages up to the limit, and one closing line that announces the silence. Ten calls
  // suffice as long as the limit is below ten.
  ASSERT_EQ(log.Errors().size(), SubscriberGuard::MAX_MESSAGES + 1);
  EXPECT_THAT(log.Errors().back(), HasSubstr("in yet another way, and is not logged again"));

  // As many other failures again, each once, and the first is forgotten.
  auto& hint = Find<Item::Item>("hint").Count();
  for (std::size_t other = 0; other < SubscriberGuard::MAX_FAILURES; ++other) {
    hint.Subscribe(User(), [] { throw DataError("no hints"); });
  }
  // Changes both counts: gold fails for the 11th time, still unlogged, and each hint listener
  // fails for the first time, which pushes the gold listener out of what is remembered.
  Invoke("buy");
  Invoke("earn");

  // To the earlier lines come one for each hint listener and one for the 12th gold failure, which
  // is logged as if the listener were new.
  EXPECT_EQ(log.Errors().size(), SubscriberGuard::MAX_MESSAGES + 2 + SubscriberGuard::MAX_FAILURES);
  EXPECT_THAT(log.Errors().back(), HasSubstr("gold 12 is too much"));
}

TEST_F(ActionsTest, AFailedSaveIsLoggedAndTheCommitStands) {
  const LogCapture log;
  Profile().diskFull = true;

  // The call still reports success, since saving comes after the commit and its failure is only
  // logged.
  EXPECT_EQ(Invoke("earn"), true);

  EXPECT_EQ(Count("gold"), 10);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("No space left")));
}

TEST_F(ActionsTest, MistakesInTheDataAreErrorsThatNameThem) {
  EXPECT_EQ(LoadError(R"(<static_user_action id="idle"/>)"), "Operation is null in action");
  EXPECT_THROW(Find<UserAction>("earn").Invoke(nullptr), std::invalid_argument);

  // The operations are applied directly, without an action around them, and the message has to
  // name the object, field or value at fault. The last one is an operation that a plain user
  // context cannot carry out.
  for (const auto& [operation, message] : std::vector<std::pair<std::string, std::string>>{
           {R"(<user_operation_add_int object="gold" param_int="weight" value="1"/>)",
            "Object with id: gold not containing field: weight"},
           {R"(<user_operation_set_bool object="gold" param_bool="count" value="true"/>)",
            "gold.count is not a ParamBool"},
           {R"(<user_operation_set_int object="gold" param_int="count"/>)", "value is missing"},
           {Set("null", "1"), "The object to change is missing"},
           {"<user_operation_timer_stop/>", "timer is missing"},
           {R"(<user_operation_add_turns num_moves="3"/>)", "cannot be applied"}}) {
    EXPECT_THAT([&] { Apply(operation); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_EQ(Profile().saves, 0);
}

TEST_F(ActionsTest, OperationsThatContainOneAnotherAreRefusedAtLoad) {
  // Names "b" twice, so the same text serves both for a cycle, when "b" leads back to "a", and for
  // harmless sharing, when it does not.
  const std::string leadsToB = R"(<user_operation_list id="a">
      <operations><element>b</element><element>b</element></operations>
    </user_operation_list>)";

  EXPECT_THAT(LoadError(leadsToB + R"(<conditional_user_operation id="b" operation="a"/>)"),
              HasSubstr("contains itself"));
  EXPECT_EQ(LoadError(leadsToB + R"(<user_void_operation id="b"/>)"), "") << "sharing is no cycle";
}

TEST_F(ActionsTest, AnOperationIsFoundInAListButNotInANestedOne) {
  using Core::Util::UserOperationUtil;
  auto& list = ReadObject<Actions::UserOperation>(
      Steps({Steps({"<user_operation_debug/>"}), "<user_void_operation/>"}));

  // The search starts with the operation it is given and goes on to its direct elements, but not
  // into a list among them.
  EXPECT_EQ(UserOperationUtil::GetOperation<Actions::UserOperationList>(&list), &list);
  EXPECT_NE(UserOperationUtil::GetOperation<Actions::UserVoidOperation>(&list), nullptr);
  EXPECT_EQ(UserOperationUtil::GetOperation<Actions::UserOperationDebug>(&list), nullptr);
}

TEST_F(ActionsTest, TheGameRootLeadsToActionsThatReadTheirContextAndSetEveryTypeOfParameter) {
  LoadGameData(
      R"(
    <game_data id="game" version="7" session="session" hint_booster="hint" ui_click="click"/>
    <session id="session"/>
    <ui_click_action id="click">)" +
      Does(Steps({
          R"(<user_operation_set_string object="game.session" param_string="current_utm_source">
           <value><action_string_accessor param="ui_element_name"/></value>
         </user_operation_set_string>)",
          R"(<user_operation_set_object object="game" param_object="levels"
                                        value="game.hint_booster"/>)",
          R"(<user_operation_set_bool object="game" param_bool="is_new_user" value="TRUE"/>)"})) +
      "</ui_click_action>");
  const auto& game = Find<Common::GameData>("game");
  const auto click = std::make_shared<Common::UiClickContext>(User());
  // The first step of the click action reads this name from the context and stores it in the
  // session.
  click->SetUiElementName("play");

  game.UiClick()->Invoke(click);

  EXPECT_EQ(game.Session()->CurrentUtmSource().GetValue(User()), "play");
  EXPECT_EQ(game.Levels().GetValue(User()), game.HintBooster());
  // The stored value is also reached by a key made of the object's id and the parameter's name.
  EXPECT_TRUE(User().UserParams().GetValue<bool>("game.is_new_user"));
  EXPECT_THROW(Invoke("click"), DataError) << "a plain context has no element name";
}

TEST_F(ActionsTest, OptionsAndConsentChangeThroughTheirActions) {
  // Builds the content of an action that sets one bool parameter, shared by the option and consent
  // actions below.
  const auto set = [](const char* object, const char* param, const char* value) {
    return Does(fmt::format(R"(<user_operation_set_bool object="{}" param_bool="{}" value="{}"/>)",
                            object, param, value));
  };
  LoadGameData(
      Listing("settings", "options", {"label", "sound", "second"}, R"(id="settings")") +
      R"(<settings_option id="label" name="About"/>
         <settings_bool_option id="second" name="Sound"/>)" +
      Tag("settings_bool_option",
          Tag("check", Tag("settings_bool_option_check_action", set("sound", "value", "true"))) +
              Tag("uncheck",
                  Tag("settings_bool_option_uncheck_action", set("sound", "value", "false"))),
          R"(id="sound" name="Sound")") +
      Tag("gdrp_data", Tag("accept", Tag("gdrp_accept_action", set("gdrp", "is_accepted", "true"))),
          R"(id="gdrp")"));
  const auto& settings = Find<Settings::Settings>("settings");
  // Two bool options carry this name. The first in the order of the settings list wins, although
  // "second" stands earlier in the document.
  const auto* sound = settings.FindBoolOption("Sound");
  ASSERT_EQ(sound->Id(), "sound");
  // An option of this name exists, but it is not a bool option.
  EXPECT_EQ(settings.FindBoolOption("About"), nullptr);

  sound->Check()->Invoke(User());
  EXPECT_TRUE(sound->Value().GetValue(User()));
  sound->Uncheck()->Invoke(User());
  EXPECT_FALSE(sound->Value().GetValue(User()));

  const auto& consent = Find<Gdrp::GdrpData>("gdrp");
  consent.Accept()->Invoke(User());
  EXPECT_TRUE(consent.IsAccepted().GetValue(User()));
}

}  // namespace
}  // namespace Game::Data
