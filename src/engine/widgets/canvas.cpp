/*
 * Folds widget settings into a scope: a canvas can take visibility and input away but not restore
 * them, and group alphas multiply.
 */
#include "engine/widgets/canvas.h"

namespace Engine {

void Canvas::Affect(Scope& scope) const {
  scope.visible = scope.visible && Enabled();
  scope.takesInput = scope.takesInput && _takesInput;
  scope.order = _order.value_or(scope.order);
}

void Group::Affect(Scope& scope) const {
  if (Enabled()) scope.tint.a *= Clamp01(_alpha);
}

void Clip::Affect(Scope& scope) const {
  if (Enabled()) scope.clipRadius = _radius;
}

}  // namespace Engine
