/*
 * Keeps a shared, unchanging picture for drawing and a private copy for writing, which the first
 * `Edit` makes and `Apply` turns into the next picture.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}

Texture::Texture(Bitmap bitmap) : _picture(std::make_shared<const Bitmap>(std::move(bitmap))) {
  if (_picture->Pixels().empty()) throw std::invalid_argument("A texture cannot be empty.");
}

Pixel Texture::GetPixel(int x, int y) const {
  return Pixels().At(Wrapped(x, Width()), Height() - 1 - Wrapped(y, Height()));
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
  Edit().At(Wrapped(x, Width()), Height() - 1 - Wrapped(y, Height())) = pixel;
}

// Whoever still holds the old picture keeps it intact, because a new bitmap replaces the pointer.
void Texture::Apply() {
  if (!_edited) return;
  _picture = std::make_shared<const Bitmap>(std::move(*_edited));
  _edited.reset();
}

Bitmap& Texture::Edit() {
  if (!_edited) _edited = *_picture;
  return *_edited;
}

// For size 4, -1 repeats as (-1 + 4) % 4 = 3 and clamps to 0.
int Texture::Wrapped(int coordinate, int size) const {
  if (coordinate >= 0 && coordinate < size) return coordinate;
  if (_wrap == TextureWrap::Clamp) return std::clamp(coordinate, 0, size - 1);
  return (coordinate % size + size) % size;
}

}  // namespace Engine
