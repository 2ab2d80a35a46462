#pragma once

#include <array>

#include "content/economy/prices.h"
#include "content/economy/rewards.h"
#include "rules/actions/user_action.h"
#include "rules/conditions/comparator.h"
#include "rules/conditions/composite_conditions.h"

namespace Game::Data::Price {

/// The badge that a pack is shown with.
enum class PackSpecialType { NONE, POPULAR, BENEFICIAL, STOCK, NEW, SALE, BEST };
constexpr auto EnumIds(PackSpecialType) {
  return std::array{"none", "popular", "beneficial", "stock", "new", "sale", "best"};
}

/// Buys a pack. What that costs and gives is up to its operation.
class PackBuyAction : public Generated<PackBuyAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "pack_buy_action";
};

/// Says how many of a pack are bought.
class PackBuyActionContext : public Generated<PackBuyActionContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "pack_buy_action_context";
  static void Describe(Fields<PackBuyActionContext>& fields) {
    fields.Key("quantity", &PackBuyActionContext::_quantity);
  }
  using Generated::Generated;

  int Quantity() const { return _quantity; }
  void SetQuantity(int quantity) { _quantity = quantity; }

 private:
  int _quantity = 1;
};

/// Marks what may have a price in real money.
class IRealPriceProcessor {};

/// One offer of the shop: a reward for a price.
class Pack : public Generated<Pack, StaticObject>, public IRealPriceProcessor {
 public:
  static constexpr std::string_view CLASS_ID = "pack";
  static void Describe(Fields<Pack>& fields);
  using Generated::Generated;

  /// The condition that was read, and any that code has added. Only the first is ever written.
  Condition::ConditionAnd AvailableInternal;

  IReward* Reward() const { return _reward; }
  Data::Price::Price* Price() const { return _price; }
  Condition::Condition& Available() { return AvailableInternal; }
  PackSpecialType Special() const { return _special; }
  Assets::Asset* Icon() const { return _icon; }
  Condition::Condition* ShowRewardCondition() const { return _showRewardCondition; }
  bool ShowPopupOnTop() const { return _showPopupOnTop; }
  PackBuyAction* BuyAction() const { return _buyAction; }

  const LocaleString& Title() const { return _title; }
  const LocaleString& RewardCaption() const { return _rewardCaption; }
  const LocaleString& RewardText() const { return _rewardText; }
  const LocaleString& Description() const { return _description; }

  const ParamInt& TakeRequestCount() const { return _takeRequestCount; }
  const ParamInt& PurchasedCount() const { return _purchasedCount; }

  /// Throws for a currency that the pack has no price in.
  PriceCount* GetRealPrice(Currency currency) const { return _realPrice.At(currency); }
  /// Whether it has a "price" of any kind.
  bool HasResourcePrice() const { return _price != nullptr; }
  void FillPriceForm(IPriceForm& form) const;

  void Read(ISerialReadInput& input) override;

 private:
  Condition::ConditionTrue _always;

  IReward* _reward = nullptr;
  Data::Price::Price* _price = nullptr;
  OrderedMap<Currency, PriceCount*> _realPrice;
  Condition::Condition* _available = &_always;
  PackSpecialType _special = PackSpecialType::NONE;
  Assets::Asset* _icon = nullptr;
  Condition::Condition* _showRewardCondition = &_always;
  bool _showPopupOnTop = true;
  PackBuyAction* _buyAction = nullptr;

  LocaleString _title;
  LocaleString _rewardCaption;
  LocaleString _rewardText;
  LocaleString _description;

  ParamInt _takeRequestCount;
  ParamInt _purchasedCount;
};

/// So many of one pack.
class PackOrder {
 public:
  PackOrder(Data::Price::Pack& pack, int quantity) : _pack(&pack), _quantity(quantity) {}

  Data::Price::Pack& Pack() const { return *_pack; }
  int Quantity() const { return _quantity; }

 private:
  Data::Price::Pack* _pack;
  int _quantity;
};

}  // namespace Game::Data::Price

namespace Game::Data::Condition {

/// Compares how often the user has bought a pack with a number.
class ConditionPackPurchased : public Generated<ConditionPackPurchased, Condition> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_pack_purchased";
  static void Describe(Fields<ConditionPackPurchased>& fields) {
    fields.Key("pack", &ConditionPackPurchased::_pack)
        .Key("purchased", &ConditionPackPurchased::_purchased)
        .Key("compare", &ConditionPackPurchased::_compare);
  }

  Price::Pack& Pack() const { return Required(_pack, "pack"); }
  int Purchased() const { return _purchased; }
  CompareInt Compare() const { return _compare; }

  bool Validate(const BaseUser& user) const override {
    return Comparator::CompareInt(_compare, Pack().PurchasedCount().GetValue(user), _purchased);
  }

 private:
  Price::Pack* _pack = nullptr;
  int _purchased = 0;
  CompareInt _compare = CompareInt::EQ;
};

}  // namespace Game::Data::Condition
