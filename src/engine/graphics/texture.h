#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// How a texture is read between its pixels when it is drawn.
enum class TextureFilter { Bilinear, Nearest };

/// What lies beyond a texture's edge when a pixel is read or written there.
enum class TextureWrap { Repeat, Clamp };

/// An RGBA picture that can be drawn, read and written. Pixels are counted from the bottom left,
/// like everything on the screen. Written pixels read back at once but show only after `Apply`.
/// A copy is independent of its source, and costs nothing until either is written to.
class Texture {
 public:
  /// Starts transparent. Both constructors throw `std::invalid_argument` for an empty size.
  Texture(int width, int height);
  explicit Texture(Bitmap bitmap);

  int Width() const { return _picture->Width(); }
  int Height() const { return _picture->Height(); }
  std::size_t SizeInBytes() const { return _picture->Pixels().size_bytes(); }

  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter) { _filter = filter; }
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap) { _wrap = wrap; }

  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel pixel);
  void Apply();

  /// All the pixels as last written, for work along whole rows. `Edit` must keep their size.
  const Bitmap& Pixels() const { return _edited ? *_edited : *_picture; }
  Bitmap& Edit();

  /// What is drawn: the pixels as of the last `Apply`. The bitmap itself never changes.
  const std::shared_ptr<const Bitmap>& Picture() const { return _picture; }

 private:
  int Wrapped(int coordinate, int size) const;

  std::shared_ptr<const Bitmap> _picture;
  std::optional<Bitmap> _edited;
  TextureFilter _filter = TextureFilter::Bilinear;
  TextureWrap _wrap = TextureWrap::Repeat;
};

}  // namespace Engine
