#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/color.h"
#include "engine/graphics/texture.h"

namespace Imaging {

/// A scratch buffer of raw pixels, blue first, as large as a texture. It takes only its size from
/// the texture: no pixels are copied in or written back.
class LockBitmap {
 public:
  explicit LockBitmap(std::shared_ptr<Engine::Texture> source) : _source(std::move(source)) {}

  /// Makes a new buffer of zeros, 32 bits deep.
  void LockBits();
  void UnlockBits() {}

  /// These throw `std::out_of_range` for a pixel outside the buffer.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  const std::shared_ptr<Engine::Texture>& GetBitmap() const { return _source; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  std::vector<std::uint8_t>& Pixels() { return _pixels; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  /// Bits a pixel: 32, 24 (opaque) or 8 (grey). At any other depth pixels are empty.
  int Depth() const { return _depth; }
  void SetDepth(int depth) { _depth = depth; }

 private:
  std::size_t OffsetOf(int x, int y) const;

  std::shared_ptr<Engine::Texture> _source;
  std::vector<std::uint8_t> _pixels;
  int _depth = 0;
  int _width = 0;
  int _height = 0;
};

}  // namespace Imaging
