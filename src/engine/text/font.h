#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

namespace Engine {

/// The game's one typeface, as a `Global`. Measurements are in ems, and so hold at every size: a
/// text breaks into the same lines whatever the window.
class Font {
 public:
  /// A line of text in white on transparent.
  struct Rendering {
    std::shared_ptr<const Bitmap> bitmap;
    /// From the bitmap's lower-left corner to the start of the baseline, in pixels.
    Vec2 origin;
  };

  /// Throws if the font is missing from the assets.
  Font();
  ~Font();

  float CapHeight() const { return _capHeight; }
  float Width(const std::u32string& line) const;

  /// `em` is in pixels. The line must not be empty.
  Rendering Render(const std::u32string& line, float em);

 private:
  struct Faces;

  std::unique_ptr<Faces> _faces;
  float _capHeight;
};

}  // namespace Engine
