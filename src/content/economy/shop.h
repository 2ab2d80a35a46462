#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/economy/pack.h"

namespace Game::Data::Price {

/// The departments of the shop.
enum class ShopCategory {
  DEFAULT,
  GOLD,
  LIFE,
  BOOSTER,
  PRELOSE,
  CHARGE,
  TREASURE,
  ARTIFACT,
  OFFER,
  CUSTOM_BAR,
  BUFF,
  BUFF_OFFER,
  VIP,
  GOOGLE_PLAY,
  APP_STORE
};
constexpr auto EnumIds(ShopCategory) {
  return std::array{"default", "gold",       "life",     "booster",     "prelose",
                    "charge",  "treasure",   "artifact", "offer",       "custom_bar",
                    "buff",    "buff_offer", "vip",      "google_play", "app_store"};
}

/// The packs of one category.
class ShopCatalog : public Generated<ShopCatalog> {
 public:
  static constexpr std::string_view CLASS_ID = "shop_catalog";
  static void Describe(Fields<ShopCatalog>& fields) { fields.Key("packs", &ShopCatalog::packs); }

  std::vector<Pack*> packs;

  /// In catalogue order.
  std::vector<Pack*> Filter(const std::function<bool(Pack&)>& predicate) const;
};

/// A pack that is put on show while a condition holds.
class ShowcaseItem : public Generated<ShowcaseItem> {
 public:
  static constexpr std::string_view CLASS_ID = "showcase_item";
  static void Describe(Fields<ShowcaseItem>& fields) {
    fields.Key("visible", &ShowcaseItem::_visible).Key("pack", &ShowcaseItem::_pack);
  }

  Condition::Condition* Visible() const { return _visible; }
  Data::Price::Pack* Pack() const { return _pack; }

 private:
  Condition::ConditionTrue _always;
  Condition::Condition* _visible = &_always;
  Data::Price::Pack* _pack = nullptr;
};

/// The packs on show in one category.
class ShowcaseCatalog : public Generated<ShowcaseCatalog> {
 public:
  static constexpr std::string_view CLASS_ID = "showcase_catalog";
  static void Describe(Fields<ShowcaseCatalog>& fields) {
    fields.Key("items", &ShowcaseCatalog::items);
  }

  std::vector<ShowcaseItem*> items;
};

/// All that is on offer, by category.
class Shop : public Generated<Shop, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "shop";
  static void Describe(Fields<Shop>& fields) {
    fields.Key("catalog", &Shop::_catalog)
        .Key("showcase", &Shop::_showcase)
        .Key("online", &Shop::_online);
  }
  using Generated::Generated;

  // These throw for a category that has no entry.
  ShopCatalog* GetCatalog(ShopCategory category) const { return _catalog.At(category); }
  ShowcaseCatalog* GetShowcase(ShopCategory category) const { return _showcase.At(category); }
  ShopCatalog* GetOnline(ShopCategory category) const { return _online.At(category); }

  /// The packs of the booster category whose reward is exactly so many of this booster. A null
  /// booster, or a quantity of 0 or less, matches any pack.
  std::vector<Pack*> GetBoosterPacks(const Item::Booster* booster, int quantity) const;

 private:
  OrderedMap<ShopCategory, ShopCatalog*> _catalog;
  OrderedMap<ShopCategory, ShowcaseCatalog*> _showcase;
  OrderedMap<ShopCategory, ShopCatalog*> _online;
};

}  // namespace Game::Data::Price
