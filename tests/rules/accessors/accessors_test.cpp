/*
 * Reads accessors from small pieces of XML, evaluates them for the test user and compares the
 * value, the error or the number of notifications. The fixture loads two items, a flag and a game
 * object, then gives the user 7 gold and 2 hints, and the expected sums and choices build on these
 * counts. Some mistakes surface when an accessor is evaluated, others already when the game data
 * is loaded, and separate tests cover the two.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "data/config/global_settings.h"
#include "rules/accessors/abstract_accessor.h"
#include "rules/rules_xml.h"
#include "support/rules_fixture.h"

namespace Game::Data::Actions {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using testing::HasSubstr;

class AccessorsTest : public RulesFixture {
 protected:
  AccessorsTest() {
    LoadGameData(R"(<item id="gold"/><item id="hint"/><flag id="seen"/>
                    <game_data id="game" version="1.2" hint_booster="hint"/>)");
    Apply(Steps({Set("gold", "7"), Set("hint", "2")}));
  }

  static int Int(const std::string& xml) {
    return ReadObject<AbstractIntAccessor>(xml).GetValue(User());
  }
  static std::optional<std::string> Text(const std::string& xml) {
    return ReadObject<AbstractStringAccessor>(xml).GetValue(User());
  }
  static std::string ObjectId(const std::string& xml) {
    const StaticObject* object = ReadObject<AbstractObjectAccessor>(xml).GetValue(User());
    // A null object becomes a word, so that tests can compare it like an id.
    return object ? object->Id() : "none";
  }
  static std::string Sum(std::initializer_list<std::string> values) {
    return Listing("accumulator_int_accessor", "values", values);
  }
  static std::string Duration(const std::string& text) {
    return "<value_string_time_to_unix_time_accessor value='" + text + "'/>";
  }
  // Changes which object game.levels yields, the parent that the subscription test follows.
  static void Choose(const std::string& id) {
    Apply("<user_operation_set_object object='game' param_object='levels' value='" + id + "'/>");
  }
};

TEST_F(AccessorsTest, IntegersAndTextsAreEvaluatedForTheUser) {
  Core::Settings::GlobalSettingsDataLocalData settings;
  settings.defaultParamsArray = {{"lives", "3"}};
  // The settings and the clock are set before the table runs, as its entries read both when
  // evaluated.
  Core::Settings::GlobalSettings::Provide(settings);
  SetNow(1000);

  // The first full sum is 7 + 2 - 10 + 4 = 3, and a sum past the largest int wraps round. A
  // duration of one part counts days, two parts are hours and minutes, and three add seconds: "2"
  // is 2 * 86400, " 1:30 " is 5400 and "1.12:00:00" is 86400 + 43200. A fraction of a second is
  // cut towards zero, so -1.5 gives -1. A random range with equal ends yields its start.
  for (const auto& [xml, value] : std::vector<std::pair<std::string, int>>{
           {Sum({}), 0},
           {Sum({"gold.count", "game.hint_booster.count", "-10",
                 "<value_int_accessor value='+4'/>"}),
            3},
           {Sum({"2147483647", "1"}), INT_MIN},
           {"<current_time_accessor/>", 1000},
           {"<object_param_int_accessor object='gold' param_int='count'/>", 7},
           {"<settings_int_accessor param='lives' default_value='5'/>", 3},
           {"<settings_int_accessor param='other' default_value='5'/>", 5},
           {"<random_value_int_accessor from_inclusive='3' to_exclusive='3'/>", 3},
           {"<conditional_int_accessor "
            "value='1'><condition><condition_true/></condition></conditional_int_accessor>",
            1},
           {"<conditional_int_accessor "
            "default='9'><condition><condition_false/></condition></conditional_int_accessor>",
            9},
           {Duration("0:0:45"), 45},
           {Duration(" 1:30 "), 5400},
           {Duration("2"), 172'800},
           {Duration("1.12:00:00"), 129'600},
           {Duration("-00:10"), -600},
           {Duration("-00:00:01.5"), -1}}) {
    EXPECT_EQ(Int(xml), value) << xml;
  }
  // The branch name has no value here and adds nothing between "1.2" and "-5".
  EXPECT_EQ(Text(Listing("concat_string_accessor", "values",
                         {"v", "game.version", "game.levels_branch_name",
                          "<int_to_string_accessor int_value='-5'/>"})),
            "v1.2-5");
  // Joining nothing gives an empty text, whereas a value accessor without a value gives no text at
  // all.
  EXPECT_EQ(Text("<concat_string_accessor/>"), "");
  EXPECT_EQ(Text("<value_string_accessor/>"), std::nullopt);
}

TEST_F(AccessorsTest, WhatCannotBeEvaluatedIsAnError) {
  // Hours stop at 23 and minutes at 59, and a fraction needs seconds before it. The last text
  // means 25000 days, or 2,160,000,000 seconds, which is more than an int holds.
  for (const char* text : {"", "soon", "24:00", "1:60", "1:2:3:4", "1.5", "1:30.5",
                           "0:0:0.12345678", "--1", "25000"}) {
    EXPECT_THROW(Int(Duration(text)), Core::Serial::FormatError) << text;
  }
  EXPECT_THROW(Int("<action_int_accessor param='level'/>"), TypeError);
  EXPECT_THROW(Int("<object_int_accessor object='game' property='version'/>"), TypeError);
  // The game object was loaded without a session, so the chain breaks at a null object.
  EXPECT_THROW(Int(Sum({"game.session.num"})), DataError);
  EXPECT_THROW(ObjectId("<ab_object_accessor/>"), DataError);
  EXPECT_THROW(ReadObject<AbstractObjectAccessor>("<value_object_accessor value='seen'/>")
                   .GetValue<Item::Item>(User()),
               TypeError);
  EXPECT_THAT([] { ReadObject<AbstractAccessor>("<null_object_accessor/>").Subscribe(User(), {}); },
              testing::ThrowsMessage<Core::Serial::NotImplementedError>("in NullObjectAccessor"));
}

TEST_F(AccessorsTest, AShortTextThatDoesNotResolveFailsTheLoad) {
  // A chain is checked against the declared type of each link: game.levels is declared as a plain
  // static object, so "count" is refused even though an item could be chosen there at run time.
  // The last number is one more than an int can hold.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"silver.count",
            "root object  with id silver in reference chain silver.count does not exist"},
           {"gold.weight", "item has no \"weight\""},
           {"gold..count", "item has no \"\""},
           {"gold.", "item has no \"\""},
           {"game.levels.count", "static_object has no \"count\""},
           {"game.ui_click", "game_data has no \"ui_click\""},
           {"gold.count.id", "AbstractObjectAccessor"},
           {"gold", "AbstractIntAccessor"},
           {"Null.count", "AbstractIntAccessor"},
           {"seen.value", "AbstractIntAccessor"},
           {"2147483648", "AbstractIntAccessor"}}) {
    EXPECT_THAT(LoadError(Action("bad", Add("gold", text))), HasSubstr(message)) << text;
  }
}

TEST_F(AccessorsTest, ObjectsAreDrawnByWeightAndASeedRepeatsTheDraw) {
  const auto draw = [](const std::string& seed) {
    return ObjectId(Listing(
        "random_object_accessor", "objects",
        {"<random_object weight='0' object='seen'/>", "<random_object weight='3' object='gold'/>",
         "<random_object weight='1' object='hint'/>"},
        "seed='" + seed + "'"));
  };
  std::map<std::string, int> drawn;
  for (int seed = 0; seed < 400; ++seed) {
    const std::string id = draw(std::to_string(seed));
    // A second draw with the same seed has to give the same object.
    ASSERT_EQ(draw(std::to_string(seed)), id);
    ++drawn[id];
  }

  // Gold has 3 of the 4 parts of the weight, hence about 300 of 400 draws.
  EXPECT_NEAR(drawn["gold"], 300, 30);
  // These two make up all the draws, so the object of weight 0 did not come up.
  EXPECT_EQ(drawn["gold"] + drawn["hint"], 400);
  EXPECT_EQ(ObjectId("<random_object_accessor/>"), "none");
}

TEST_F(AccessorsTest, TheFirstVariantThatHoldsIsChosenAndTheLastIgnoresItsCondition) {
  const auto variant = [](const std::string& id, const std::string& condition) {
    return Tag("ab_object", Tag("condition", condition), "object='" + id + "'");
  };
  // The last condition throws if it is evaluated, so reaching "seen" shows that it was not.
  const std::string choice =
      Listing("ab_object_accessor", "objects",
              {variant("gold", Has("gold", "ge", 7)), variant("hint", Has("hint", "ge", 1)),
               variant("seen", "<condition_register_time/>")});

  EXPECT_EQ(ObjectId(choice), "gold");
  Apply(Set("gold", "0"));
  EXPECT_EQ(ObjectId(choice), "hint");
  Apply(Set("hint", "0"));
  EXPECT_EQ(ObjectId(choice), "seen");
}

TEST_F(AccessorsTest, AParameterSubscriptionFollowsTheObjectThatItsParentYields) {
  auto& count = ReadObject<AbstractIntAccessor>(
      "<object_param_int_accessor object='game.levels' param_int='count'/>");
  int calls = 0;
  const Engine::Handler<> callback = [&] { ++calls; };
  // The counter is cleared first, so the result covers this one change.
  const auto heard = [&](const std::string& item) {
    calls = 0;
    Apply(Add(item));
    return calls;
  };
  count.Subscribe(User(), callback);

  // A change of the parent is itself reported, once.
  Choose("gold");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(heard("gold"), 1);

  // The subscription has moved, so the item chosen before falls silent.
  Choose("hint");
  EXPECT_EQ(heard("gold"), 0);
  EXPECT_EQ(heard("hint"), 1);

  Choose("null");
  EXPECT_EQ(heard("hint"), 0);

  Choose("gold");
  count.Unsubscribe(User(), callback);
  EXPECT_EQ(heard("gold"), 0);
  // A single call after subscribing again shows that nothing was left over from the first
  // subscription.
  count.Subscribe(User(), callback);
  EXPECT_EQ(heard("gold"), 1);

  // Subscriptions belong to one user: the change made below for the test user must not reach this
  // one.
  Data::User::User other;
  count.Subscribe(other, [] { ADD_FAILURE() << "Another user's subscriber was called"; });
  Choose("hint");
}

}  // namespace
}  // namespace Game::Data::Actions
