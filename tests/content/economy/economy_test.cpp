/*
 * Loads a handful of packs from inline XML and checks how shops pick them, when they are
 * available, and how their prices and rewards behave. The fixture's constructor provides the packs
 * that the tests look up by id, and a test that needs more loads it on top. The form defined here
 * is handed to prices and rewards, which call back the method for their own kind, so one string
 * shows both the kinds met and the order of the visit.
 */
#include <gmock/gmock.h>

#include "content/economy/reward_util.h"
#include "content/economy/shop.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Game::Data::Price {
namespace {

using testing::ElementsAre;
using Testing::Find;
using testing::IsEmpty;
using Testing::LoadGameData;
using Testing::ReadObject;

/// Notes which of its members were called.
class Form : public IPriceForm, public IRewardForm, public IGoodForm {
 public:
  void FillResourcePrice(ResourcePrice&) override { calls += "ResourcePrice "; }
  void FillPriceList(PriceList&) override { calls += "PriceList "; }
  void FillRealPrice(CurrencyPrice&) override { calls += "RealPrice "; }
  // A reward adds no word of its own: it hands the form on to its good, so a reward of a booster
  // shows up as "Booster ". This expects a good to be set, since the result is used unchecked.
  void FillReward(Reward& reward) override { reward.Good()->FillForm(*this); }
  void FillRewardList(RewardList& list) override {
    // Visits the items in list order, and a list inside a list comes back here. The nesting
    // therefore leaves no trace in the string, only the leaves do.
    for (IReward* reward : list.items) reward->FillForm(*this);
  }
  void FillRandomReward(RandomReward&) override { calls += "RandomReward "; }
  void FillConditionalReward(ConditionalReward&) override { calls += "ConditionalReward "; }
  void FillGood(IGood&) override { calls += "Good "; }
  void FillResource(Item::Resource&) override { calls += "Resource "; }
  void FillBooster(Item::Booster&) override { calls += "Booster "; }
  void FillExpiringItem(Item::ExpiringItem&) override { calls += "ExpiringItem "; }

  // Grows by one word and a space per call, so a comparison with the whole string also catches a
  // call that is missing, doubled or out of order.
  std::string calls;
};

class EconomyTest : public testing::Test {
 protected:
  // The ids are what the tests rely on: "bare" has neither price nor reward, "one" leaves out the
  // quantity, "three" and "times" differ only in the booster, and "mixed" nests a list and can be
  // bought once.
  EconomyTest() {
    LoadGameData(R"(
      <booster id="hint"/><booster id="time"/><resource id="gold"/><resource id="gems"/>
      <good id="hat"/>
      <pack id="bare"/>
      <pack id="one"><reward><reward good="hint"/></reward><price><price_list/></price></pack>
      <pack id="three"><reward><reward good="hint" quantity="3"/></reward></pack>
      <pack id="times"><reward><reward good="time" quantity="3"/></reward></pack>
      <pack id="mixed">
        <reward><reward_list><items>
          <element><conditional_reward>
            <reward><reward good="time"/></reward></conditional_reward></element>
          <element><random_reward/></element>
          <element><reward_list>
            <items><element><reward good="hint"/></element></items></reward_list></element>
          <element><reward good="gold"/></element>
          <element><reward good="hat"/></element>
        </items></reward_list></reward>
        <price><resource_price resource="gold">
          <count><price_count value="5" old_value="10" discount_percent="50"/></count>
        </resource_price></price>
        <available><condition_pack_purchased pack="mixed" purchased="1" compare="lt"/></available>
      </pack>)");
  }

  // Members are initialised before the constructor's body runs, so the app is there when the data
  // is loaded.
  Testing::TestApp app;
  User::User user;
};

TEST_F(EconomyTest, BoosterPacksAreChosenByBoosterAndQuantity) {
  LoadGameData(
      R"(<shop id="empty"/><shop id="shop"><catalog><element key="booster"><shop_catalog><packs>
      <element>one</element><element>three</element><element>times</element><element>mixed</element>
    </packs></shop_catalog></element></catalog></shop>)");
  // Gives the ids in the order the shop returns them, which the checks below compare with the
  // order of the catalog.
  const auto ids = [](const Item::Booster* booster, int quantity) {
    std::vector<std::string> found;
    for (const Pack* pack : Find<Shop>("shop").GetBoosterPacks(booster, quantity)) {
      found.push_back(pack->Id());
    }
    return found;
  };
  const auto* hint = &Find<Item::Booster>("hint");

  EXPECT_THAT(ids(hint, 3), ElementsAre("three"));
  // Quantity 0 does not filter by quantity, so "one" joins "three". The pack "mixed" stays out
  // although a hint lies in its list.
  EXPECT_THAT(ids(hint, 0), ElementsAre("one", "three"));
  EXPECT_THAT(ids(nullptr, 3), ElementsAre("three", "times"));
  // Without a booster and with -1 every pack of the category comes back, even one whose reward is
  // a list.
  EXPECT_THAT(ids(nullptr, -1), ElementsAre("one", "three", "times", "mixed"));
  EXPECT_THAT(Find<Shop>("empty").GetBoosterPacks(hint, 0), IsEmpty());
  // Asking for a category that the shop lacks throws here, while the search for booster packs
  // above answers with an empty result.
  EXPECT_THROW(Find<Shop>("empty").GetCatalog(ShopCategory::BOOSTER), std::out_of_range);
}

TEST_F(EconomyTest, APackIsAvailableWhileItsOwnConditionAndAnyAddedOnesHold) {
  auto& bare = Find<Pack>("bare");
  auto& once = Find<Pack>("mixed");
  EXPECT_TRUE(bare.Available().Validate(user));
  EXPECT_TRUE(once.Available().Validate(user));

  bare.AvailableInternal.Add(ReadObject<Condition::Condition>("<condition_false/>"));
  // The condition asks for fewer than 1 purchase: 0 < 1 held above, 1 < 1 does not.
  once.PurchasedCount().SetValue(user, 1);

  EXPECT_FALSE(bare.Available().Validate(user));
  EXPECT_FALSE(once.Available().Validate(user));
}

TEST_F(EconomyTest, EachResourceGetsItsOwnCopyOfThePrice) {
  auto& price = dynamic_cast<ResourcePrice&>(*Find<Pack>("mixed").Price());
  // Changes the count for gold from 5 to 1. If the copies were shared, the 1 would turn up again
  // after the switch to gems.
  price.GetPrice().SetRealValue(1);
  EXPECT_EQ(price.GetPrice().RealValue(), 1);

  price.SetResource(&Find<Item::Resource>("gems"));

  const PriceCount& inGems = price.GetPrice();
  EXPECT_EQ(std::tuple(inGems.RealValue(), inGems.RealOldValue(), inGems.DiscountPercent()),
            std::tuple(5, 10, 50));
  EXPECT_THROW(ReadObject<ResourcePrice>("<resource_price/>").GetPrice(), DataError);
}

TEST_F(EconomyTest, ARewardKeepsItsFirstGood) {
  auto& reward = ReadObject<Reward>("<reward/>");
  auto& hat = Find<Good>("hat");

  reward.SetGood(&hat);
  // Setting the same good again is accepted; only a different one throws, and the first stays in
  // place.
  reward.SetGood(&hat);

  EXPECT_THROW(reward.SetGood(&Find<Item::Booster>("hint")), std::logic_error);
  EXPECT_EQ(reward.Good(), &hat);
}

TEST_F(EconomyTest, AFormHearsOfEachKind) {
  Form form;

  // Only "mixed" adds a word: "bare" has no price, and the empty price_list of "one" never reaches
  // FillPriceList.
  for (const char* id : {"bare", "one", "mixed"}) Find<Pack>(id).FillPriceForm(form);
  Find<Pack>("mixed").Reward()->FillForm(form);

  // The conditional reward is reported as itself and the booster inside it is not visited, so the
  // single "Booster " comes from the nested list.
  EXPECT_EQ(form.calls, "ResourcePrice ConditionalReward RandomReward Booster Resource Good ");
}

TEST_F(EconomyTest, AGoodIsFoundInNestedListsButNotBehindAChanceOrACondition) {
  using Core::Util::RewardUtil;
  const IReward* mixed = Find<Pack>("mixed").Reward();

  // The booster "time" comes earlier in the list, but under a condition, so the search passes over
  // it and finds "hint" in the nested list.
  EXPECT_EQ(RewardUtil::GetItem<Item::Booster>(mixed), &Find<Item::Booster>("hint"));
  EXPECT_EQ(RewardUtil::GetItem<Item::TimestampItem>(mixed), nullptr);
  EXPECT_EQ(RewardUtil::GetItem<Item::Booster>(nullptr), nullptr);
}

}  // namespace
}  // namespace Game::Data::Price
