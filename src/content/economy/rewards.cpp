/*
 * Sets a reward's good once; the same good again passes, null or another throws.
 */
#include "content/economy/rewards.h"

#include <stdexcept>

namespace Game::Data::Price {

void Reward::SetGood(IGood* good) {
  if (_good != nullptr && _good != good) throw std::logic_error("The reward already has a good.");
  _good = good;
}

}  // namespace Game::Data::Price
