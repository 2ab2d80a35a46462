#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/graphics/sdl_support.h"

namespace Engine {

/// The graphics device's copies of the bitmaps being drawn. A copy is made on first use, and
/// dropped once its bitmap is gone or has not been drawn for a while.
class TextureCache {
 public:
  struct Entry {
    SdlPtr<SDL_Texture> texture;

    /// The share of the texture that the bitmap fills: halving an odd size adds a sliver.
    Vec2 extent;
  };

  explicit TextureCache(SDL_Renderer& renderer) : _renderer(&renderer) {}

  /// The copy that suits drawing `bitmap` at `scale` screen pixels to one of its own: a reduced
  /// one when drawing would otherwise skip pixels and shimmer.
  const Entry& Get(const std::shared_ptr<const Bitmap>& bitmap, float scale);

  /// Call after each drawn frame.
  void Sweep();

  void Clear() { _slots.clear(); }

 private:
  struct Slot {
    std::weak_ptr<const Bitmap> bitmap;
    Entry entry;
    std::uint64_t lastUsed = 0;
  };

  Entry Upload(const Bitmap& bitmap, int halvings) const;

  SDL_Renderer* _renderer;
  std::map<std::pair<const Bitmap*, int>, Slot> _slots;
  std::uint64_t _frame = 0;
};

}  // namespace Engine
