/*
 * Draws a rectangle filled with colours or a sprite. `Draw` builds a shape from the stored
 * settings, lets `ShowSprite` fit, render and align the picture, and then cuts it to the fill
 * amount. A sprite set by path arrives later, through a routine that calls `SetSprite`.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/handle.h"
#include "engine/graphics/resources.h"
#include "engine/tasks/routines.h"

namespace Engine {
namespace {

constexpr long WIDEST_RENDERING = 2048;

/// The images that wait for their sprites. Each waits whether or not its object is active, and
/// stops waiting when it is destroyed.
struct AwaitedSprites {
  Routines routines{"Images"};
};

Task<> ShowWhenDecoded(Handle<Image> image, std::string path) {
  const auto decoded = SpriteDecoded(path);
  co_await decoded;
  if (image) image->SetSprite(LoadSprite(path));
}

}  // namespace

Image& Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  // The kept rendering belongs to the former sprite.
  _picture.reset();
  return *this;
}

Image& Image::SetSpriteWhenLoaded(std::string path) {
  Global<AwaitedSprites>().routines.Start(ShowWhenDecoded(this, std::move(path)));
  return *this;
}

Image& Image::SetTexture(std::shared_ptr<Texture> texture) {
  return SetSprite(texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr);
}

Image& Image::SetFit(ImageFit fit) {
  _fit = fit;
  return *this;
}

Image& Image::SetColor(Color color) {
  _color = color;
  return *this;
}

Image& Image::SetGradient(Color top, Color bottom) {
  _gradient = {bottom, top, top, bottom};
  return *this;
}

Image& Image::SetRadius(float radius) {
  _radius = radius;
  return *this;
}

Image& Image::SetBorder(float width) {
  _border = width;
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  _fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
  return *this;
}

Image& Image::CatchTouches() {
  SetTouchable(true);
  return *this;
}

void Image::Draw(Painter& painter) {
  if (painter.Bounds().IsEmpty()) return;
  Shape shape{.outline = {painter.ToScreen(), painter.Bounds(), _radius},
              .colors = _gradient,
              .border = _border};
  for (Color& color : shape.colors) color = color * _color;
  if (_sprite) ShowSprite(shape);
  // Cutting outline and crop alike keeps the picture from being squeezed: at 0.25, a rectangle 200
  // wide draws 50, filled with the left quarter of its crop. `ShowSprite` needs the full width, so
  // it goes first.
  shape.outline.rect.width *= _fillAmount;
  shape.crop.width *= _fillAmount;
  painter.Draw(std::move(shape));
}

void Image::ShowSprite(Shape& shape) {
  Rect& rect = shape.outline.rect;
  if (_fit == ImageFit::Contain) {
    rect = Rect::Around(rect.Center(), FitInside(_sprite->Size(), rect.Size()));
  }
  // This is the size of the entire sprite when it covers the rectangle. A 200 by 100 sprite
  // covering 100 by 100 keeps that size, and `Cover` shows the middle half of its width.
  const Vec2 whole = FitAround(_sprite->Size(), rect.Size());
  if (_fit == ImageFit::Cover) shape.crop = Rect::Around(Anchor::CENTER, rect.Size() / whole);

  const long width = std::lround(whole.x * _renderScale.Follow(shape.outline.toScreen));
  _picture = _sprite->PictureFor(static_cast<int>(std::clamp(width, 1L, WIDEST_RENDERING)));
  shape.picture = _picture;
  shape.filter = _sprite->GetTexture()->Filter();
  // Snapping reads the picture and the crop, so both are set by now.
  if (_sprite->IsScalable()) SnapToPixels(shape);
}

}  // namespace Engine
