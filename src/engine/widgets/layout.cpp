/*
 * Places objects by walking the scene down from the world. A `Stack` with children is arranged
 * twice in one walk, so its `Arrange` starts afresh from the current sizes each time and keeps no
 * running state.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/scenes.h"

namespace Engine {
namespace {

auto ActiveChildren(const SceneObject& object) {
  return object.Children() | std::views::filter(&SceneObject::Active);
}

void ArrangeWidgets(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->Enabled()) widget->Arrange();
  }
}

/// Room is handed down on the way in, and sizes that follow their content come back on the way out.
void ArrangeTree(const SceneObject& object) {
  ArrangeWidgets(object);
  if (object.Children().empty()) return;
  for (const auto& child : ActiveChildren(object)) ArrangeTree(*child);
  ArrangeWidgets(object);
}

}  // namespace

void UpdateLayout() { ArrangeTree(Scenes::Instance().World()); }

Stack& Stack::SetPadding(Insets padding) {
  _padding = padding;
  return *this;
}

Stack& Stack::SetAlignment(Vec2 alignment) {
  _alignment = alignment;
  return *this;
}

Stack& Stack::HugContent() {
  _hugs = true;
  return *this;
}

void Stack::Arrange() {
  // Starting one spacing short leaves gaps only between children: 30 and 50 with a spacing of 10
  // give -10 + 40 + 60 = 90. Without children it stays negative, hence the floor of 0 when
  // hugging.
  float fixedLength = -_spacing;
  float stretchers = 0;
  for (const auto& child : ActiveChildren(Object())) {
    fixedLength += _spacing + (child->Stretches(_axis) ? 0 : child->Size()[_axis]);
    stretchers += child->Stretches(_axis) ? 1 : 0;
  }
  // The room below is read from the object, so its length is set first.
  if (_hugs) {
    const Vec2 padding{_padding.left + _padding.right, _padding.top + _padding.bottom};
    Object().SetLength(_axis, std::max(fixedLength, 0.0F) + padding[_axis]);
  }

  const Rect room = Object().LocalRect().Inset(_padding);
  const float spare = room.Size()[_axis] - fixedLength;
  // Children that overflow the room leave stretchers a length of 0, not a negative one.
  const float share = stretchers > 0 ? std::max(spare, 0.0F) / stretchers : 0;
  const float length = fixedLength + share * stretchers;
  const float lineStart = room.PointAt(_alignment)[_axis] - length * _alignment[_axis];
  const Axis across = Across(_axis);

  float used = 0;
  for (const auto& child : ActiveChildren(Object())) {
    Vec2 size = child->Size();
    if (child->Stretches(_axis)) size[_axis] = share;
    if (child->Stretches(across)) size[across] = room.Size()[across];
    Vec2 corner = room.PointAt(_alignment) - size * _alignment;
    corner[_axis] = lineStart + (_axis == Axis::Horizontal ? used : length - used - size.y);
    child->SetRectInParent(Rect::At(corner, size));
    used += size[_axis] + _spacing;
  }
}

void AspectFit::Arrange() {
  const Rect room = Object().Parent()->LocalRect();
  // An aspect of 2 in a 300 by 300 parent gives 300 by 150.
  const Vec2 size = FitInside({_aspect, 1}, room.Size());
  Object().SetRectInParent(Rect::At(room.PointAt(_alignment) - size * _alignment, size));
}

}  // namespace Engine
