#pragma once

#include "engine/math/geometry.h"

namespace Game::Core::Util::RectUtil {

// A result without area is the zero rectangle.
Engine::Rect Intersection(const Engine::Rect& rc1, const Engine::Rect& rc2);
Engine::Rect Join(const Engine::Rect& rc1, const Engine::Rect& rc2);

/// Whether no edge is further than `tolerance` from its counterpart.
bool EqualsTolerance(const Engine::Rect& rc1, const Engine::Rect& rc2, float tolerance);

// The distance between the two rectangles' edges on one side.
float BorderLeft(const Engine::Rect& rc1, const Engine::Rect& rc2);
float BorderRight(const Engine::Rect& rc1, const Engine::Rect& rc2);
float BorderTop(const Engine::Rect& rc1, const Engine::Rect& rc2);
float BorderBottom(const Engine::Rect& rc1, const Engine::Rect& rc2);

}  // namespace Game::Core::Util::RectUtil
