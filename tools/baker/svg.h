#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <string>

#include "baker/image.h"

namespace Baker {

/// An SVG text as librsvg understands it, to be drawn or measured.
class Svg {
 public:
  explicit Svg(const std::string& text);

  /// The size of the view box, in user units.
  double Width() const { return _viewBox.width; }
  double Height() const { return _viewBox.height; }

  /// The whole drawing over `backdrop`, `width` pixels across.
  Image Render(int width, Pixel backdrop) const;
  /// The geometry of the element with this id, without its strokes, in user units.
  RsvgRectangle Bounds(const std::string& id) const;

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
  RsvgRectangle _viewBox{};
};

}  // namespace Baker
