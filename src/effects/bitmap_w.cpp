/*
 * Makes the clamped copy of a texture that a BitmapW owns, and converts between the engine's
 * pixels and Color, which puts alpha first.
 */
#include "effects/bitmap_w.h"

namespace Imaging {

Engine::Texture BitmapW::Clone(const Engine::Texture& texture) {
  Engine::Texture copy = texture;
  copy.SetWrap(Engine::TextureWrap::Clamp);
  copy.Apply();
  return copy;
}

Color BitmapW::GetPixel(int x, int y) const {
  const Engine::Pixel pixel = _texture.GetPixel(x, y);
  return {pixel.a, pixel.r, pixel.g, pixel.b};
}

void BitmapW::SetPixel(int x, int y, Color color) {
  _texture.SetPixel(x, y, {color.r, color.g, color.b, color.a});
}

}  // namespace Imaging
