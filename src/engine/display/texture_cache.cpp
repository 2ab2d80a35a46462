#include "engine/display/texture_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint64_t FRAMES_KEPT_UNUSED = 600;
constexpr int MAX_HALVINGS = 4;

/// Filtering starts to skip pixels below a half, but down to here it is still sharper than a halved
/// copy and does not visibly shimmer.
constexpr float LEAST_DIRECT_SCALE = 0.4F;
/// Unfiltered, a picture skips pixels below 1, but down to here a halved copy would be blurrier.
constexpr float LEAST_UNFILTERED_SCALE = 0.75F;

/// Gives each transparent pixel beside a visible one that neighbour's colour. Filtering mixes the
/// two, and would otherwise draw a dark rim.
void BleedColors(Bitmap& bitmap) {
  for (int row = 0; row < bitmap.Height(); ++row) {
    for (int column = 0; column < bitmap.Width(); ++column) {
      if (bitmap.At(column, row).a != 0) continue;
      for (int y = std::max(row - 1, 0); y <= std::min(row + 1, bitmap.Height() - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, bitmap.Width() - 1); ++x) {
          const Pixel neighbour = bitmap.At(x, y);
          if (neighbour.a != 0) bitmap.At(column, row) = {neighbour.r, neighbour.g, neighbour.b, 0};
        }
      }
    }
  }
}

/// A column more on the right and a row more at the bottom, repeating the edge.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap wider(bitmap.Width() + 1, bitmap.Height() + 1);
  for (int row = 0; row < wider.Height(); ++row) {
    for (int column = 0; column < wider.Width(); ++column) {
      wider.At(column, row) =
          bitmap.At(std::min(column, bitmap.Width() - 1), std::min(row, bitmap.Height() - 1));
    }
  }
  return wider;
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(const std::shared_ptr<const Bitmap>& bitmap,
                                             float scale) {
  int halvings = 0;
  const float least = _isSoftware ? LEAST_UNFILTERED_SCALE : LEAST_DIRECT_SCALE;
  for (; halvings < MAX_HALVINGS && scale < least; scale *= 2) ++halvings;

  // A new bitmap may have the address of one that has gone.
  Slot& slot = _slots[{bitmap.get(), halvings}];
  if (slot.bitmap.expired()) slot = {bitmap, Upload(*bitmap, halvings)};
  slot.lastUsed = _frame;
  return slot.entry;
}

void TextureCache::Sweep() {
  ++_frame;
  std::erase_if(_slots, [this](const auto& keyed) {
    const Slot& slot = keyed.second;
    return slot.bitmap.expired() || _frame - slot.lastUsed > FRAMES_KEPT_UNUSED;
  });
}

TextureCache::Entry TextureCache::Upload(const Bitmap& bitmap, int halvings) const {
  Bitmap pixels = halvings > 0 ? bitmap.Halved() : bitmap;
  for (int done = 1; done < halvings; ++done) pixels = pixels.Halved();
  if (!pixels.IsOpaque()) BleedColors(pixels);

  if (_isSoftware && pixels.Width() > 0 && pixels.Height() > 0) pixels = WithMargin(pixels);

  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                                SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                                pixels.Height()));
  if (!texture) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
  SDL_UpdateTexture(texture.get(), nullptr, pixels.Pixels().data(), pixels.BytesPerRow());

  const Vec2 covered = pixels.Size().ToVec2() * static_cast<float>(1 << halvings);
  return {std::move(texture), bitmap.Size().ToVec2() / covered};
}

}  // namespace Engine
