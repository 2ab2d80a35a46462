/*
 * Tints a shape's colours and queues it under the painter's clip, unless all are transparent or
 * its rectangle is empty.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Painter::Draw(Shape shape) {
  for (Color& color : shape.colors) color = color * _tint;
  const bool shows = std::ranges::any_of(shape.colors, [](Color color) { return color.a > 0; });
  if (shows && !shape.outline.rect.IsEmpty()) _list->items.push_back({std::move(shape), _clip});
}

}  // namespace Engine
