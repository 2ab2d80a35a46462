/*
 * Compares a counter of the user's with a count from the data. The shared base keeps the count and
 * the comparison, and each kind fetches its own counter and hands it to `Holds`. Item counts can
 * also be watched, while the advertisement kind keeps the subscriptions of the base, which throw.
 */
#pragma once

#include "rules/conditions/comparator.h"
#include "rules/conditions/condition.h"
#include "rules/items/items.h"

namespace Game::Data::Condition {

/// What the kinds share that compare some counter of the user's, on the left, with a count.
template <class Base = Condition>
class CountComparison : public Base {
 public:
  int Count() const { return _count; }
  CompareInt Compare() const { return _compare; }

 protected:
  // The counter is the left operand: with GE and a count of 3, counters of 3 and 5 hold and 2 does
  // not.
  bool Holds(int counter) const { return Comparator::CompareInt(_compare, counter, _count); }

  // Together the defaults mean exactly one: a counter of 2 does not hold until the comparison is
  // set to GE.
  int _count = 1;
  CompareInt _compare = CompareInt::EQ;
};

/// Compares how many of an item the user has.
class ConditionItemCount : public Generated<ConditionItemCount, CountComparison<>> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_item_count";
  static void Describe(Fields<ConditionItemCount>& fields) {
    // The shared base describes no keys, so each kind has to list `count` and `compare` next to
    // its own.
    fields.Key("item", &ConditionItemCount::_item)
        .Key("count", &ConditionItemCount::_count)
        .Key("compare", &ConditionItemCount::_compare);
  }

  Data::Item::Item& Item() const { return Required(_item, "item"); }

  bool Validate(const BaseUser& user) const override {
    return Holds(Item().Count().GetValue(user));
  }
  void Subscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    // The callback goes straight to the item's counter. The condition keeps no record of it, so
    // unsubscribing needs the same user and callback again.
    Item().Count().Subscribe(user, callback);
  }
  void Unsubscribe(BaseUser& user, const Engine::Handler<>& callback) override {
    Item().Count().Unsubscribe(user, callback);
  }

 private:
  Data::Item::Item* _item = nullptr;
};

/// Compares how often the user has seen an advertisement.
class ConditionAdViewed : public Generated<ConditionAdViewed, CountComparison<>> {
 public:
  static constexpr std::string_view CLASS_ID = "condition_ad_viewed";
  static void Describe(Fields<ConditionAdViewed>& fields) {
    fields.Key("ad", &ConditionAdViewed::_ad)
        .Key("count", &ConditionAdViewed::_count)
        .Key("compare", &ConditionAdViewed::_compare);
  }

  // Throws if the data names no advertisement, so `Validate` fails instead of counting zero views.
  Item::Ad& Ad() const { return Required(_ad, "ad"); }

  bool Validate(const BaseUser& user) const override { return Holds(Ad().Views().GetValue(user)); }

 private:
  Item::Ad* _ad = nullptr;
};

}  // namespace Game::Data::Condition
