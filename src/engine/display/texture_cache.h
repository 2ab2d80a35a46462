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

  /// SDL's software renderer does not filter, so a picture is reduced sooner for it. It also reads
  /// up to one texel short of the largest coordinate it is given, and takes none past the edge of
  /// the texture, so each texture has a texel more than its bitmap along each axis, a copy of the
  /// edge.
  TextureCache(SDL_Renderer& renderer, bool isSoftware)
      : _renderer(&renderer), _isSoftware(isSoftware) {}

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
  bool _isSoftware;
  std::map<std::pair<const Bitmap*, int>, Slot> _slots;
  std::uint64_t _frame = 0;
};

}  // namespace Engine
