/*
 * Ties a texture to a pivot and a scale. A sprite made from an SVG also keeps the source text,
 * from which it draws a bitmap for each new width it is asked for.
 */
#include "engine/graphics/sprite.h"

#include <stdexcept>
#include <utility>

#include "engine/graphics/image_codec.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {
  if (!_texture) throw std::invalid_argument("A sprite needs a texture.");
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg) {
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(RenderSvg(svg)));
  // Moved only now, since the drawing above still reads the text.
  sprite->_svg = std::move(svg);
  return sprite;
}

std::shared_ptr<const Bitmap> Sprite::PictureFor(int width) const {
  if (!IsScalable()) return _texture->Picture();

  // A rendering is shared for as long as some image holds it.
  std::erase_if(_renderings, [](const auto& rendering) { return rendering.expired(); });
  // Only an exact width matches: after 64, asking for 65 draws again.
  for (const auto& rendering : _renderings) {
    if (auto bitmap = rendering.lock(); bitmap->Width() == width) return bitmap;
  }
  auto bitmap = std::make_shared<const Bitmap>(RenderSvg(_svg, width));
  _renderings.emplace_back(bitmap);
  return bitmap;
}

}  // namespace Engine
