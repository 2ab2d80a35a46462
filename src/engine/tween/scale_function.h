#pragma once

#include <functional>

namespace Engine {

/// Maps an even progress from 0 to 1 to an eased one.
using Easing = std::function<float(float)>;

/// The easing curves that can be asked for by name.
enum class ScaleFunction {
  Linear,
  QuadraticEaseIn,
  QuadraticEaseOut,
  QuadraticEaseInOut,
  CubicEaseIn,
  CubicEaseOut,
  CubicEaseInOut,
  QuarticEaseIn,
  QuarticEaseOut,
  QuarticEaseInOut,
  QuinticEaseIn,
  QuinticEaseOut,
  QuinticEaseInOut,
  OcticEaseIn,
  OcticEaseOut,
  OcticEaseInOut,
  SineEaseIn,
  SineEaseOut,
  SineEaseInOut,
};

namespace ScaleFunctionExtensions {

/// The curve of that name; the linear one for a value that names none.
Easing GetScaleFunction(ScaleFunction function);

}  // namespace ScaleFunctionExtensions

using ScaleFunctionExtensions::GetScaleFunction;

}  // namespace Engine
