#pragma once

#include <array>
#include <map>
#include <vector>

#include "content/economy/goods.h"

namespace Game::Data::Price {

class CurrencyPrice;
class PriceList;
class ResourcePrice;

/// The kinds of real money that a pack may have a price in.
enum class Currency { TEST };
constexpr auto EnumIds(Currency) { return std::array{"test"}; }

/// Something that is filled in from a price, according to its kind.
class IPriceForm {
 public:
  virtual ~IPriceForm() = default;

  virtual void FillResourcePrice(ResourcePrice& price) = 0;
  virtual void FillPriceList(PriceList& price) = 0;
  virtual void FillRealPrice(CurrencyPrice& price) = 0;
};

/// An amount, with what it was before a discount.
class PriceCount : public Generated<PriceCount> {
 public:
  static constexpr std::string_view CLASS_ID = "price_count";
  static void Describe(Fields<PriceCount>& fields) {
    fields.Key("value", &PriceCount::_value)
        .Key("old_value", &PriceCount::_oldValue)
        .Key("discount_percent", &PriceCount::_discountPercent);
  }
  PriceCount() = default;
  PriceCount(float value, float oldValue, int discountPercent)
      : _value(value), _oldValue(oldValue), _discountPercent(discountPercent) {}

  float RealValue() const { return _value; }
  void SetRealValue(float value) { _value = value; }
  float RealOldValue() const { return _oldValue; }
  void SetRealOldValue(float value) { _oldValue = value; }
  int DiscountPercent() const { return _discountPercent; }
  void SetDiscountPercent(int percent) { _discountPercent = percent; }

  // These two always throw, naming the getter to use.
  static float Value();
  static float OldValue();

 private:
  float _value = 0;
  float _oldValue = 0;
  int _discountPercent = 0;
};

/// What a pack costs. A price only describes that: the game data's operations do the charging.
class Price : public Generated<Price> {
 public:
  static constexpr std::string_view CLASS_ID = "price";

  /// Only a resource price has anything to fill in.
  virtual void FillForm(IPriceForm& /*form*/) {}
};

/// Several prices that are paid together.
class PriceList : public Generated<PriceList, Price> {
 public:
  static constexpr std::string_view CLASS_ID = "price_list";
  static void Describe(Fields<PriceList>& fields) { fields.Key("items", &PriceList::items); }

  std::vector<Price*> items;
};

/// A price in real money. Documents cannot make one.
class CurrencyPrice : public Price {};

/// An amount of a resource.
class ResourcePrice : public Generated<ResourcePrice, Price> {
 public:
  static constexpr std::string_view CLASS_ID = "resource_price";
  static void Describe(Fields<ResourcePrice>& fields) {
    fields.Key("count", &ResourcePrice::_count).Key("resource", &ResourcePrice::_resource);
  }

  PriceCount* Count() const { return _count; }
  void SetCount(PriceCount* count) { _count = count; }
  Item::Resource* Resource() const { return _resource; }
  void SetResource(Item::Resource* resource) { _resource = resource; }

  /// The caller's own copy of `Count`, made once for each resource, to change as it likes.
  PriceCount& GetPrice();

  void FillForm(IPriceForm& form) override { form.FillResourcePrice(*this); }

 private:
  PriceCount* _count = nullptr;
  Item::Resource* _resource = nullptr;
  std::map<const Item::Resource*, PriceCount> _priceByResource;
};

}  // namespace Game::Data::Price
