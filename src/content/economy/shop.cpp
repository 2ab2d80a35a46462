/*
 * Picks packs out of the shop's catalogues: the booster query turns its two criteria into a
 * predicate on a pack's reward and runs it through the catalogue's filter.
 */
#include "content/economy/shop.h"

namespace Game::Data::Price {

std::vector<Pack*> ShopCatalog::Filter(const std::function<bool(Pack&)>& predicate) const {
  std::vector<Pack*> kept;
  for (Pack* pack : packs) {
    if (predicate(Required(pack, "A pack of the catalogue"))) kept.push_back(pack);
  }
  return kept;
}

std::vector<Pack*> Shop::GetBoosterPacks(const Item::Booster* booster, int quantity) const {
  // Asked first because GetCatalog throws for a category without an entry.
  if (!_catalog.Contains(ShopCategory::BOOSTER)) return {};

  const auto matches = [&](const Pack& pack) {
    // A reward of another type casts to null, which passes only when neither criterion is set.
    const auto* reward = dynamic_cast<const Reward*>(pack.Reward());
    return (booster == nullptr || (reward != nullptr && reward->Good() == booster)) &&
           (quantity <= 0 || (reward != nullptr && reward->Quantity() == quantity));
  };
  return Required(GetCatalog(ShopCategory::BOOSTER), "The booster catalogue").Filter(matches);
}

}  // namespace Game::Data::Price
