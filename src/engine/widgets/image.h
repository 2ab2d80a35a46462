#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/widgets/sharpness.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// How a sprite takes up a rectangle of other proportions.
enum class ImageFit {
  Stretch,
  Contain,  ///< Shows all of it, centred.
  Cover,    ///< Fills the rectangle and loses what sticks out.
};

/// Fills its object's rectangle with a colour, or with a sprite that the colour tints.
///
///     panel.Add<Image>(PAPER).SetRadius(40);
///     mark.Add<Image>(MINT).SetRadius(Image::ROUND).SetBorder(6);
///     icon.Add<Image>(LoadSprite("ui/icons/pause"), INK);
class Image : public Widget {
 public:
  /// The radius that makes a pill of a rectangle and a disc of a square.
  static constexpr float ROUND = std::numeric_limits<float>::infinity();

  explicit Image(Color color = WHITE) : _color(color) {}
  explicit Image(std::shared_ptr<Sprite> sprite, Color color = WHITE)
      : _sprite(std::move(sprite)), _color(color) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  Image& SetSprite(std::shared_ptr<Sprite> sprite);
  /// Shows the sprite of `LoadSprite(path)` once a worker has decoded it, so that a screen is not
  /// held up by its pictures. Until then, or if it cannot be loaded, the image shows its colour.
  Image& SetSpriteWhenLoaded(std::string path);
  /// Shows a bare texture, such as a capture of the screen.
  Image& SetTexture(std::shared_ptr<Texture> texture);
  Image& SetFit(ImageFit fit);

  Color GetColor() const { return _color; }
  Image& SetColor(Color color);
  Image& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }
  /// Shades it from top to bottom. The image's own colour tints the gradient.
  Image& SetGradient(Color top, Color bottom);

  Image& SetRadius(float radius);
  /// Draws only a band of this width inside the edge: a frame or a ring.
  Image& SetBorder(float width);

  /// The share of its width that is drawn, from the left; clamped to 0 to 1.
  float FillAmount() const { return _fillAmount; }
  Image& SetFillAmount(float amount);

  /// Makes it catch touches: a scrim behind a popup, or a control's larger tap area.
  Image& CatchTouches();

  void Draw(Painter& painter) override;

 private:
  void ShowSprite(Shape& shape);

  std::shared_ptr<Sprite> _sprite;
  ImageFit _fit = ImageFit::Stretch;
  Color _color;
  CornerColors _gradient = Solid(WHITE);
  float _radius = 0;
  float _border = 0;
  float _fillAmount = 1;
  RenderScale _renderScale;
  std::shared_ptr<const Bitmap> _picture;  ///< Keeps a drawing's rendering from being made anew.
};

}  // namespace Engine
