#pragma once

#include <cstddef>
#include <list>
#include <memory>

#include "content/levels/picture_data.h"

namespace Game::Data::Pictures {

/// Keeps decoded pictures in memory after their users have let go of them. Beyond a budget it
/// releases the least recently used of those that nobody else holds.
class PictureCache {
 public:
  /// Room for some fifteen pictures of 1200 x 800.
  static constexpr std::size_t DEFAULT_BUDGET = std::size_t{64} << 20U;
  /// The most recent ones stay whatever their size: the level in play and the five preloaded.
  static constexpr std::size_t ALWAYS_KEPT = 6;

  static PictureCache& Instance();

  /// Adds the picture, or makes it the most recently used.
  void Use(const std::shared_ptr<const Veldra::Gameplay::PictureData>& picture);

  void SetBudget(std::size_t bytes);
  std::size_t SizeInBytes() const;

 private:
  void Trim();

  /// The least recently used first.
  std::list<std::shared_ptr<const Veldra::Gameplay::PictureData>> _pictures;
  std::size_t _budget = DEFAULT_BUDGET;
};

}  // namespace Game::Data::Pictures
