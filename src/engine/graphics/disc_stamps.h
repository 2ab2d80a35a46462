#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/graphics/shape.h"

namespace Engine {

/// Pictures of small discs, each rendered once at its real pixel size. As triangles, such a disc is
/// a hundred slivers, which cost a driver far more than their few pixels do.
class DiscStamps {
 public:
  /// A square that looks the same as `shape`, if that is a small disc of one colour.
  std::optional<Shape> For(const Shape& shape);

 private:
  std::map<int, std::shared_ptr<const Bitmap>> _byDiameter;
};

}  // namespace Engine
