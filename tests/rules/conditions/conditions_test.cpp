/*
 * Checks the conditions of the rules in three respects: what they give for a user, when they tell
 * subscribers, and which structures the loader refuses. Conditions are built as XML by small
 * helpers and either read on their own or loaded under an id, by which others can name and share
 * them. Sharing lets a small document contain a huge number of paths, so many tests use chains and
 * lattices to show that loading, evaluation and subscription do not follow each path where that is
 * not needed. The cases where each path does count, random draws and operations, are held to a
 * limit when loaded.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "rules/conditions/composite_conditions.h"
#include "rules/conditions/cycle_check.h"
#include "rules/rules_xml.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"

namespace Game::Data::Condition {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using Core::Serial::NotImplementedError;
using testing::HasSubstr;

const std::string YES = "<condition_true/>";
const std::string NO = "<condition_false/>";
// Throws when it is evaluated, so placing it behind other conditions shows whether evaluation
// stopped before it.
const std::string UNSUPPORTED = "<condition_register_time/>";

std::string And(std::initializer_list<std::string> all) {
  return Listing("condition_and", "conditions", all);
}
std::string Or(std::initializer_list<std::string> any) {
  return Listing("condition_or", "conditions", any);
}
std::string Not(const std::string& child) { return Tag("condition_not", Tag("condition", child)); }
// Wraps a condition in one with an id, so that others can refer to it by that text.
std::string Named(const std::string& id, const std::string& condition) {
  return Tag("static_condition", Tag("condition", condition), "id='" + id + "'");
}

class ConditionsTest : public RulesFixture {
 protected:
  // Gold is exactly 5, the bound of "rich", and the comparisons below count on it.
  ConditionsTest() {
    LoadGameData(R"(<item id="gold"/><item id="hint"/><flag id="seen"/><ad id="video"/>
                    <timestamp_item id="offer"/>)" +
                 Named("rich", Has("gold", "ge", 5)));
    Apply(Set("gold", "5"));
  }

  static bool Holds(const std::string& xml) { return ReadObject<Condition>(xml).Validate(User()); }
};

TEST_F(ConditionsTest, EachKindHoldsWhenItShould) {
  // An empty "and" holds and an empty "or" does not. The unsupported condition stands behind one
  // that already settles the result, so a pass also proves that the rest is skipped. Texts are
  // compared with regard to case, "null" means no object in either case, and a draw with the full
  // weight, 1 of 1, is certain.
  for (const auto& [xml, holds] : std::vector<std::pair<std::string, bool>>{
           {And({}), true},
           {Or({}), false},
           {And({YES, "rich"}), true},
           {And({YES, NO, UNSUPPORTED}), false},
           {Or({NO, YES, UNSUPPORTED}), true},
           {Not("rich"), false},
           {"<condition_item_count item='gold'/>", false},
           {Has("hint", "lt", 1), true},
           {"<condition_ad_viewed ad='video' count='0'/>", true},
           {"<condition_ad_viewed ad='video'/>", false},
           {"<condition_compare_int value1='6' compare='gt' value2='gold.count'/>", true},
           {"<condition_compare_bool value1='seen.value' value2='false'/>", true},
           {"<condition_compare_string value1='Gold' value2='gold.id'/>", false},
           {"<condition_compare_object value1='gold' compare='ne' value2='hint'/>", true},
           {"<condition_compare_object value1='null' value2='NULL'/>", true},
           {"<condition_compare_platform runtime_platform='ios' compare='eq'/>", false},
           {"<condition_compare_platform runtime_platform='ios' compare='ne'/>", true},
           {"<condition_random/>", false},
           {"<condition_random weight='1' weight_sum='1'/>", true},
           {"<condition_new_user value='false'/>", true},
           {"<condition_session_days count='99'/>", true},
           {"<condition_payments_count value='99'/>", true}}) {
    EXPECT_EQ(Holds(xml), holds) << xml;
  }
  // These kinds can be read, but they throw once they are evaluated.
  for (const std::string& xml : {UNSUPPORTED, std::string("<condition_item_mod item='gold'/>"),
                                 std::string("<condition_interval duration='5'/>"),
                                 std::string("<condition_user_payments payments_param='avg'/>")}) {
    EXPECT_THROW(Holds(xml), NotImplementedError) << xml;
  }
}

TEST_F(ConditionsTest, TheUsersCounterIsTheLeftOperand) {
  // The signs are the results for the operands 4, 5 and 6 against 5 gold. For "gt" that is 5 > 4,
  // 5 > 5 and 5 > 6, hence "+--"; with the operands swapped it would read "--+".
  for (const auto& [compare, results] :
       std::vector<std::pair<std::string, std::string>>{{"eq", "-+-"},
                                                        {"ne", "+-+"},
                                                        {"gt", "+--"},
                                                        {"ge", "++-"},
                                                        {"lt", "--+"},
                                                        {"le", "-++"}}) {
    std::string actual;
    for (const int count : {4, 5, 6}) actual += Holds(Has("gold", compare, count)) ? '+' : '-';
    EXPECT_EQ(actual, results) << compare;
  }
}

TEST_F(ConditionsTest, TimeWindowsOpenAndCloseOnTheSecond) {
  Find<Item::TimestampItem>("offer").Time().SetValue(User(), 1000);
  // A period lasts 60 + 40 seconds, so windows open at 1000 and 1100, and each is closed again
  // from its 60th second on. With two repeats the interval is over at 1200.
  for (const auto& [now, open] : std::vector<std::pair<int, bool>>{{999, false},
                                                                   {1000, true},
                                                                   {1059, true},
                                                                   {1060, false},
                                                                   {1099, false},
                                                                   {1100, true},
                                                                   {1159, true},
                                                                   {1160, false},
                                                                   {1200, false}}) {
    SetNow(now);
    EXPECT_EQ(
        Holds("<condition_time_interval start='1000' duration='60' cooldown='40' repeat='2'/>"),
        open)
        << now;
    // This kind takes its start from the item and has no count of repeats, so a third window opens
    // at 1200.
    EXPECT_EQ(Holds("<condition_timestamp_interval item='offer' duration='60' cooldown='40'/>"),
              open || now == 1200)
        << now;
  }
  EXPECT_FALSE(Holds("<condition_time_interval/>")) << "no period";
  // The end lies 86400 * 30000 = 2,592,000,000 seconds after the start. If it wrapped round in 32
  // bits, the window would seem to be over.
  EXPECT_TRUE(Holds("<condition_time_interval start='1000' duration='86400' repeat='30000'/>"))
      << "the end is beyond 32 bits";
}

TEST_F(ConditionsTest, ASubscriberHearsOfEveryLeafUntilItUnsubscribes) {
  // The true condition already settles the inner "or", yet the hint comparison behind it must
  // still be subscribed to.
  auto& condition = ReadObject<Condition>(
      And({Not("rich"), Or({YES, "<condition_compare_int value1='1' value2='hint.count'/>"})}));
  int calls = 0;
  const Engine::Handler<> callback = [&] { ++calls; };

  condition.Subscribe(User(), callback);
  Apply(Add("gold"));
  Apply(Add("hint"));
  // No part of the condition reads this item, so the count stays at two.
  Apply(Add("offer"));
  EXPECT_EQ(calls, 2);

  condition.Unsubscribe(User(), callback);
  Apply(Steps({Add("gold"), Add("hint")}));
  EXPECT_EQ(calls, 2);
}

// A cycle would make any walk over the conditions endless, so it is refused at load, also when it
// runs through an accessor or through a variant of an object.
TEST_F(ConditionsTest, ConditionsThatContainOneAnotherAreRefusedAtLoad) {
  const std::string throughAnAccessor = R"(<condition_compare_int value2="1">
      <value1><conditional_int_accessor condition="a" value="1"/></value1>
    </condition_compare_int>)";
  const std::string throughAVariant = R"(<ab_object id="a"><condition><condition_compare_object>
      <value1><ab_object_accessor><objects><element>a</element></objects></ab_object_accessor></value1>
    </condition_compare_object></condition></ab_object>)";

  EXPECT_THAT(LoadError(throughAVariant), HasSubstr("contains itself"));
  EXPECT_THAT(LoadError(Named("a", "a")), HasSubstr("contains itself"));
  EXPECT_THAT(LoadError(Named("a", And({YES, "b"})) + Named("b", Not("a"))),
              HasSubstr("contains itself"));
  EXPECT_THAT(LoadError(Named("a", throughAnAccessor)), HasSubstr("contains itself"));
  EXPECT_THAT(LoadError(R"(<condition_not id="a" condition="a"/>)"), HasSubstr("contains itself"));
  // The same condition reached twice is allowed, as long as it does not lead back to itself.
  EXPECT_EQ(LoadError(Named("a", And({"rich", Not("rich")}))), "") << "sharing is no cycle";
  EXPECT_EQ(LoadError(Named("c", "<condition_not/>")), "condition is missing");
}

TEST_F(ConditionsTest, TheCheckForCyclesLooksIntoEachConditionOnceHoweverManyLeadToIt) {
  constexpr int LENGTH = 2000;
  const auto id = [](std::string_view name, int i) { return fmt::format("{}{}", name, i); };
  // A chain, each holding the next, and a lattice, each holding both of the next pair.
  std::string document;
  for (int i = 0; i < LENGTH; ++i) {
    // Both conditions of a pair hold both of the next pair, so the number of paths doubles with
    // each step, up to 2 to the power of 2000 here. A check that followed paths would not finish.
    const std::string both = And({id("a", i + 1), id("b", i + 1)});
    document +=
        Named(id("c", i), Not(id("c", i + 1))) + Named(id("a", i), both) + Named(id("b", i), both);
  }
  for (const char* name : {"c", "a", "b"}) document += Named(id(name, LENGTH), YES);
  LoadGameData(document);

  // One check serves all the calls, so what it has already looked into is not entered again.
  CycleCheck check;
  for (int i = 0; i <= LENGTH; ++i) {
    for (const char* name : {"c", "a", "b"}) check.Refuse(Find<Condition>(id(name, i)));
  }
  // Three names at 2001 positions, each a named condition with one condition inside: 12006 in all.
  EXPECT_EQ(check.Visited(), 2 * 3 * (LENGTH + 1)) << "each named condition and the one it names";

  // Replacing the last link closes the loop, which is then found at the far end of the whole
  // chain.
  EXPECT_THAT(LoadError(Named(id("c", LENGTH), Not("c0"))),
              HasSubstr("The static_condition contains itself"));
  EXPECT_THAT(LoadError(Named(id("b", LENGTH), Or({NO, "a0"}))),
              HasSubstr("The static_condition contains itself"));
}

TEST_F(ConditionsTest, RulesDeeperThanAWalkCanGoAreRefusedAtLoadAndTheDeepestAcceptedRun) {
  // Each link is a named condition and the negation it holds: two objects deep.
  const auto chain = [](int links) {
    std::string document;
    for (int i = 0; i < links; ++i) {
      document += Named(fmt::format("d{}", i), Not(fmt::format("d{}", i + 1)));
    }
    return document + Named(fmt::format("d{}", links), YES);
  };

  // Each link takes two levels, and the last named condition and its content take two more. With a
  // limit of 10 this gives 4 links: 8 + 2 = 10 levels.
  constexpr int DEEPEST = (CycleCheck::MAX_DEPTH - 1) / 2;
  LoadGameData(chain(DEEPEST));
  auto& first = Find<Condition>("d0");
  const Engine::Handler<> callback = [] {};
  // Subscribing, evaluating and unsubscribing each walk the whole chain, so all three have to cope
  // with the greatest depth that loads.
  first.Subscribe(User(), callback);
  // Each link negates, so an even number of links gives back the true condition at the end.
  EXPECT_EQ(first.Validate(User()), DEEPEST % 2 == 0);
  first.Unsubscribe(User(), callback);

  // Captures from here on, so that the line about the refused chain stands alone.
  const LogCapture log;
  EXPECT_ANY_THROW(LoadGameData(chain(DEEPEST + 1)));
  EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr(fmt::format(
                                "holds its parts more than {} deep", CycleCheck::MAX_DEPTH))));
}

/// Named conditions, each of which holds the next two, by one composite kind after another; the
/// last two are the leaves. From the first there are more paths to the leaves than atoms on Earth.
class LatticeTest : public ConditionsTest {
 protected:
  static constexpr int SIZE = 1000;
  // The length of both tables of kinds, which have to list the same kinds in the same order.
  static constexpr int KINDS = 4;

  static std::string Id(int i) { return fmt::format("s{}", i); }

  /// A number that a condition adds to a sum while it holds.
  static std::string WhileHolds(const std::string& condition, int value) {
    return fmt::format(R"(<conditional_int_accessor condition="{}" value="{}"/>)", condition,
                       value);
  }

  static std::string Lattice() {
    std::string document;
    for (int i = 0; i < SIZE; ++i) {
      const std::string a = Id(i + 1);
      const std::string b = Id(i + 2);
      // Gives 1 for the first part and 2 for the second, so the sum is 3 exactly when both hold.
      const std::string sum =
          Listing("accumulator_int_accessor", "values", {WhileHolds(a, 1), WhileHolds(b, 2)});
      // The four forms make the walk pass through plain composites, through nested negations and
      // through an accessor that holds conditions.
      const std::string kinds[KINDS] = {
          And({a, b}), Or({a, b}), Not(And({a, Not(b)})),
          Tag("condition_compare_int", Tag("value1", sum), R"(compare="eq" value2="3")")};
      document += Named(Id(i), kinds[i % KINDS]);
    }
    // Each condition refers to the next two, so two leaves are needed after the last of them.
    return document + Named(Id(SIZE), Has("gold", "ge", 1)) +
           Named(Id(SIZE + 1), Has("hint", "ge", 1));
  }

  /// What the conditions give, worked out as if each held its own copy of its parts.
  static std::vector<bool> AsATree(bool gold, bool hint) {
    std::vector<bool> holds(SIZE + 2);
    holds[SIZE] = gold;
    holds[SIZE + 1] = hint;
    // Runs from the leaves upwards, so that both parts are known before the condition that uses
    // them.
    for (int i = SIZE - 1; i >= 0; --i) {
      const bool a = holds[i + 1];
      const bool b = holds[i + 2];
      // The third entry is false just when the first part holds and the second does not; the
      // fourth is the sum of 3 written as a plain "and".
      const bool kinds[KINDS] = {a && b, a || b, !(a && !b), a && b};
      holds[i] = kinds[i % KINDS];
    }
    return holds;
  }
};

TEST_F(LatticeTest, SharedConditionsHoldAsATreeOfThemWould) {
  LoadGameData(Lattice());
  // The four combinations of the two leaves are all the inputs that the lattice depends on.
  for (const int gold : {0, 1}) {
    for (const int hint : {0, 1}) {
      Apply(Steps({Set("gold", std::to_string(gold)), Set("hint", std::to_string(hint))}));
      const std::vector<bool> expected = AsATree(gold == 1, hint == 1);
      // Evaluation has to reuse the results of shared parts, as walking each path from the first
      // conditions would not end in practice.
      for (int i = 0; i < SIZE; ++i) {
        ASSERT_EQ(Find<Condition>(Id(i)).Validate(User()), expected[i])
            << Id(i) << " with gold " << gold << " and hint " << hint;
      }
    }
  }
}

TEST_F(LatticeTest, ASubscriberIsToldOnceOfEachChangeOfALeafHoweverManyPathsLeadToIt) {
  LoadGameData(Lattice());
  auto& top = Find<Condition>(Id(0));
  int calls = 0;
  const Engine::Handler<> callback = [&] { ++calls; };

  top.Subscribe(User(), callback);
  Apply(Add("gold"));
  EXPECT_EQ(calls, 1);
  // Two leaves change in one commit, and each is reported once, which takes the count from 1 to 3.
  Apply(Steps({Add("gold"), Add("hint")}));
  EXPECT_EQ(calls, 3);

  top.Unsubscribe(User(), callback);
  Apply(Steps({Add("gold"), Add("hint")}));
  EXPECT_EQ(calls, 3);
}

// Reusing a result is right only for parts that do not draw. A shared coin has to be tossed anew
// on each path, or the rule would behave differently from one with the coin written out each time.
TEST_F(ConditionsTest, ASharedPartThatDrawsDrawsOnEveryPathAsItsCopiesWould) {
  const std::string coin = "<condition_random weight='1' weight_sum='2'/>";
  LoadGameData(Named("coin", coin) + Named("shared", And({Or({"coin", "coin"}), Not("coin")})) +
               Named("copies", And({Or({coin, coin}), Not(coin)})));
  for (int seed = 0; seed < 20; ++seed) {
    std::vector<std::pair<bool, std::uint64_t>> outcomes;
    for (const char* rule : {"shared", "copies"}) {
      // Both rules start from the same state of the generator, so a difference can only come from
      // how they use it.
      Engine::SharedRandom() = Engine::RandomGenerator(seed);
      outcomes.emplace_back(Find<Condition>(rule).Validate(User()), Engine::SharedRandom().Draws());
    }
    EXPECT_EQ(outcomes[0], outcomes[1]) << "seed " << seed;
  }
}

TEST_F(ConditionsTest, RulesThatWouldWalkTooManyPathsAreRefusedAtLoad) {
  // Each "or" holds the next two conditions, so the paths to the leaves grow like Fibonacci
  // numbers: 144 at depth 10, and about four trillion at depth 60.
  const auto lattice = [](const std::string& leaf, int depth) {
    std::string document;
    for (int i = 0; i < depth; ++i) {
      document +=
          Named(fmt::format("d{}", i), Or({fmt::format("d{}", i + 1), fmt::format("d{}", i + 2)}));
    }
    return document + Named(fmt::format("d{}", depth), leaf) +
           Named(fmt::format("d{}", depth + 1), leaf);
  };
  const std::string coin = "<condition_random weight='1' weight_sum='2'/>";
  // Each list holds the next one twice, which makes 2 to the power of the depth paths to the last
  // operation.
  const auto operations = [](int depth, const std::string& last) {
    std::string document = Action("run", "o0");
    for (int i = 0; i < depth; ++i) {
      document += fmt::format(R"(<user_operation_list id="o{0}"><operations>
          <element>o{1}</element><element>o{1}</element></operations></user_operation_list>)",
                              i, i + 1);
    }
    return document + fmt::format(R"(<user_operation_list id="o{}"><operations><element>{}
        </element></operations></user_operation_list>)",
                                  depth, last);
  };

  // The same shape and depth is refused below when its leaves draw, so it is the drawing that
  // brings the limit into force.
  EXPECT_EQ(LoadError(lattice(YES, 60)), "") << "what does not draw is evaluated once a part";
  EXPECT_EQ(LoadError(lattice(coin, 10)), "");
  for (const auto& [document, line] : std::vector<std::pair<std::string, std::string>>{
           {lattice(coin, 60),
            R"(Cannot read "d0/condition": The condition_or reaches its parts along more than)"
            " 10000 paths"},
           {operations(60, Add("gold")),
            R"(Cannot read "o0": The user_operation_list reaches its parts along more than)"
            " 10000 paths"}}) {
    const LogCapture log;
    EXPECT_ANY_THROW(LoadGameData(document));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr(line)));
  }

  LoadGameData(operations(5, Add("gold")));
  Invoke("run");
  // The user starts with 5 gold, and five doublings apply the addition 2 * 2 * 2 * 2 * 2 = 32
  // times.
  EXPECT_EQ(Count("gold"), 5 + 32) << "an operation is applied along every path";
}

TEST_F(ConditionsTest, ACompositeShowsItsChildrenAndLendsThemItsContext) {
  // Collects the description of each condition that the composite passes to the form.
  struct Form : IUserConditionForm {
    void MapCondition(Condition& leaf) override { leaves.push_back(leaf.Description()); }
    std::vector<std::string> leaves;
  } form;
  auto& all = ReadObject<Condition>(And({Or({YES}), "rich"}));
  // Set on the outermost condition; the check further down finds it on the innermost one.
  all.SetContext(&Find<StaticObject>("gold"));
  all.FillForm(form);

  // The search covers direct children, so the true condition is found through the "or" that holds
  // it but not from the top.
  EXPECT_EQ(all.FindCondition<ConditionTrue>(), nullptr);
  EXPECT_EQ(all.FindCondition<ConditionOr>()->FindCondition<ConditionTrue>()->Context()->Id(),
            "gold");
  // The composites themselves do not appear, and the named condition shows up as the item count
  // that it holds.
  EXPECT_THAT(form.leaves, testing::ElementsAre("condition_true default description",
                                                "condition_item_count default description"));
}

}  // namespace
}  // namespace Game::Data::Condition
