#pragma once

#include <vector>

#include "engine/graphics/shape.h"

namespace Engine {

class SceneObject;

/// The scenes as the player meets them: what shows, in which order, and what a touch would hit.
namespace View {

/// Whether `object` is `ancestor` or lies below it. Everything is within a null one.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor);

DrawList Paint();

/// The objects that have a touchable widget at a point of the screen, the frontmost first. Given
/// `within`, only that object and those below it are listed.
std::vector<SceneObject*> HitTest(Vec2 point, const SceneObject* within = nullptr);

/// Whether the object is active and under no hidden canvas or fully transparent group.
bool IsShown(const SceneObject& object);

}  // namespace View
}  // namespace Engine
