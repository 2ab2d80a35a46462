#pragma once

#include <vector>

#include "rules/conditions/condition.h"
#include "rules/items/items.h"

namespace Game::Data::Price {

class ConditionalReward;
class RandomReward;
class Reward;
class RewardList;

/// Something that is filled in from a reward, according to its kind.
class IRewardForm {
 public:
  virtual ~IRewardForm() = default;

  virtual void FillReward(Reward& reward) = 0;
  virtual void FillRewardList(RewardList& rewardList) = 0;
  virtual void FillRandomReward(RandomReward& randomReward) = 0;
  virtual void FillConditionalReward(ConditionalReward& conditionalReward) = 0;
};

/// What a pack gives. A reward only describes that: the game data's operations do the giving.
class IReward {
 public:
  virtual ~IReward() = default;

  virtual void FillForm(IRewardForm& form) = 0;
  virtual bool ShowPopup() const = 0;
};

/// An item whose only trait is that a reward can give it.
class Good : public Generated<Good, Item::Item>, public IGood {
 public:
  static constexpr std::string_view CLASS_ID = "good";
  using Generated::Generated;

  void FillForm(IGoodForm& form) override { form.FillGood(*this); }
};

/// A quantity of one good.
class Reward : public Generated<Reward>, public IReward {
 public:
  static constexpr std::string_view CLASS_ID = "reward";
  static void Describe(Fields<Reward>& fields) {
    fields.Key("good", &Reward::_good)
        .Key("quantity", &Reward::_quantity)
        .Key("show_popup", &Reward::_showPopup)
        .Key("free", &Reward::_free);
  }

  IGood* Good() const { return _good; }
  /// Throws `std::logic_error` rather than replace one good by another.
  void SetGood(IGood* good);
  int Quantity() const { return _quantity; }
  void SetQuantity(int quantity) { _quantity = quantity; }
  bool ShowPopup() const override { return _showPopup; }
  void SetShowPopup(bool showPopup) { _showPopup = showPopup; }
  bool Free() const { return _free; }

  void FillForm(IRewardForm& form) override { form.FillReward(*this); }

 private:
  IGood* _good = nullptr;
  int _quantity = 1;
  bool _showPopup = true;
  bool _free = false;
};

/// Several rewards at once.
class RewardList : public Generated<RewardList>, public IReward {
 public:
  static constexpr std::string_view CLASS_ID = "reward_list";
  static void Describe(Fields<RewardList>& fields) {
    fields.Key("items", &RewardList::items).Key("show_popup", &RewardList::_showPopup);
  }

  std::vector<IReward*> items;

  bool ShowPopup() const override { return _showPopup; }

  void FillForm(IRewardForm& form) override { form.FillRewardList(*this); }

 private:
  bool _showPopup = true;
};

/// One of the outcomes of a random reward.
class RandomRewardItem : public Generated<RandomRewardItem> {
 public:
  static constexpr std::string_view CLASS_ID = "random_reward_item";
  static void Describe(Fields<RandomRewardItem>& fields) {
    fields.Key("reward", &RandomRewardItem::_reward).Key("chance", &RandomRewardItem::_chance);
  }

  IReward* Reward() const { return _reward; }
  int Chance() const { return _chance; }

 private:
  IReward* _reward = nullptr;
  int _chance = 0;
};

/// A number of rewards drawn from a list.
class RandomReward : public Generated<RandomReward>, public IReward {
 public:
  static constexpr std::string_view CLASS_ID = "random_reward";
  static void Describe(Fields<RandomReward>& fields) {
    fields.Key("items", &RandomReward::items)
        .Key("num_items", &RandomReward::_numItems)
        .Key("show_popup", &RandomReward::_showPopup);
  }

  std::vector<RandomRewardItem*> items;

  int NumItems() const { return _numItems; }
  bool ShowPopup() const override { return _showPopup; }

  void FillForm(IRewardForm& form) override { form.FillRandomReward(*this); }

 private:
  int _numItems = 1;
  bool _showPopup = true;
};

/// A reward that is given only while a condition holds.
class ConditionalReward : public Generated<ConditionalReward>, public IReward {
 public:
  static constexpr std::string_view CLASS_ID = "conditional_reward";
  static void Describe(Fields<ConditionalReward>& fields) {
    fields.Key("condition", &ConditionalReward::_condition)
        .Key("reward", &ConditionalReward::_reward)
        .Key("show_popup", &ConditionalReward::_showPopup);
  }

  Data::Condition::Condition* Condition() const { return _condition; }
  IReward* Reward() const { return _reward; }
  bool ShowPopup() const override { return _showPopup; }

  void FillForm(IRewardForm& form) override { form.FillConditionalReward(*this); }

 private:
  Data::Condition::Condition* _condition = nullptr;
  IReward* _reward = nullptr;
  bool _showPopup = true;
};

}  // namespace Game::Data::Price
