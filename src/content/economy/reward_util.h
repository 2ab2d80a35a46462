#pragma once

#include "content/economy/rewards.h"

namespace Game::Core::Util {

/// Looks inside rewards.
struct RewardUtil {
  /// The first good that is a `T` in a single reward or, depth first, in a list of rewards. Null if
  /// there is none; random and conditional rewards are not looked into.
  template <class T>
  static T* GetItem(const Data::Price::IReward* reward) {
    if (const auto* list = dynamic_cast<const Data::Price::RewardList*>(reward)) {
      for (const Data::Price::IReward* item : list->items) {
        if (T* good = GetItem<T>(item)) return good;
      }
    }
    const auto* single = dynamic_cast<const Data::Price::Reward*>(reward);
    return single ? dynamic_cast<T*>(single->Good()) : nullptr;
  }
};

}  // namespace Game::Core::Util
