#pragma once

#include "effects/color.h"
#include "engine/graphics/texture.h"

namespace Imaging {

/// The image that the filters work on: a private copy of a texture. Pixels are counted from the
/// bottom left, and coordinates past an edge clamp to it.
class BitmapW {
 public:
  explicit BitmapW(const Engine::Texture& a) : _texture(Clone(a)) {}

  static Engine::Texture Clone(const Engine::Texture& texture);
  BitmapW Clone() const { return BitmapW(_texture); }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  /// Until this is called, written pixels read back but the texture still draws as it did.
  void Commit() { _texture.Apply(); }

  int Width() const { return _texture.Width(); }
  int Height() const { return _texture.Height(); }

  const Engine::Texture& GetBitmap() const { return _texture; }
  const Engine::Texture& Texture() const { return _texture; }
  Engine::Texture& Texture() { return _texture; }

 private:
  Engine::Texture _texture;
};

}  // namespace Imaging
