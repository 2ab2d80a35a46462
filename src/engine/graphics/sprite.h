#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// A picture for an `Image` to show: a texture with a name and a pivot. One made from an SVG
/// drawing stays sharp at any size. Sprites are shared by whoever shows them.
class Sprite {
 public:
  static constexpr Vec2 CENTER{0.5F, 0.5F};
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

  /// Covers the whole of `texture`. The pivot is a fraction of its size.
  explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = CENTER,
                  float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

  /// Its texture is the drawing at its declared size. Throws `ImageError`.
  static std::shared_ptr<Sprite> FromSvg(std::string svg);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

  /// In the texture's pixels.
  Vec2 Size() const { return _texture->Picture()->Size().ToVec2(); }
  Vec2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }

  bool IsScalable() const { return !_svg.empty(); }

  /// The best pixels for showing the sprite `width` screen pixels wide.
  std::shared_ptr<const Bitmap> PictureFor(int width) const;

 private:
  std::string _name;
  std::shared_ptr<Texture> _texture;
  Vec2 _pivot;
  float _pixelsPerUnit;
  std::string _svg;
  mutable std::vector<std::weak_ptr<const Bitmap>> _renderings;
};

}  // namespace Engine
