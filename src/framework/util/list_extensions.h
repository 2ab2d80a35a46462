#pragma once

#include <algorithm>
#include <ranges>

#include "engine/random/random.h"

namespace Game::Core::Util::ListExtensions {

/// Puts the list in a random order, each as likely as any other.
void Shuffle(std::ranges::random_access_range auto& list) {
  const auto first = std::ranges::begin(list);
  for (auto count = static_cast<int>(std::ranges::size(list)); count > 1; --count) {
    std::ranges::iter_swap(first + Engine::SharedRandom().Range(0, count), first + (count - 1));
  }
}

}  // namespace Game::Core::Util::ListExtensions
