/*
 * Makes changeable copies of a price's amount; two getters only throw.
 */
#include "content/economy/prices.h"

#include <stdexcept>

namespace Game::Data::Price {

float PriceCount::Value() { throw std::logic_error("Use realValue instead!"); }

float PriceCount::OldValue() { throw std::logic_error("Use realOldValue instead!"); }

PriceCount& ResourcePrice::GetPrice() {
  const PriceCount& count = Required(_count, "The count of a resource price");
  // An existing copy is kept with the caller's changes, even if `_count` has changed since.
  return _priceByResource
      .try_emplace(_resource, count.RealValue(), count.RealOldValue(), count.DiscountPercent())
      .first->second;
}

}  // namespace Game::Data::Price
