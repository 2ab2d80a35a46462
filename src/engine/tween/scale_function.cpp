/*
 * Holds the easing curves and picks one by its enum value. The ease-out and ease-in-out curves are
 * made from the ease-in ones by templates, which relies on an ease-in that runs from 0 to 1.
 */
#include "engine/tween/scale_function.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/math/geometry.h"

namespace Engine::ScaleFunctionExtensions {
namespace {

using Curve = float (*)(float);

template <int EXPONENT>
float Power(float progress) {
  return std::pow(progress, static_cast<float>(EXPONENT));
}

float Sine(float progress) { return 1 - std::cos(progress * PI / 2); }

template <Curve EASE_IN>
float Out(float progress) {
  return 1 - EASE_IN(1 - progress);
}

template <Curve EASE_IN>
float InOut(float progress) {
  // For the square, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875; the halves meet
  // at 0.5.
  return progress < 0.5F ? EASE_IN(2 * progress) / 2 : 1 - (EASE_IN(2 - (2 * progress)) / 2);
}

// In the order of ScaleFunction.
constexpr auto CURVES = std::to_array<Curve>({
    Power<1>,                                  //
    Power<2>, Out<Power<2>>, InOut<Power<2>>,  //
    Power<3>, Out<Power<3>>, InOut<Power<3>>,  //
    Power<4>, Out<Power<4>>, InOut<Power<4>>,  //
    Power<5>, Out<Power<5>>, InOut<Power<5>>,  //
    Power<8>, Out<Power<8>>, InOut<Power<8>>,  //
    Sine,     Out<Sine>,     InOut<Sine>,      //
});
// Catches a missing curve, but not two in the wrong order.
static_assert(CURVES.size() == static_cast<std::size_t>(ScaleFunction::SineEaseInOut) + 1);

}  // namespace

Easing GetScaleFunction(ScaleFunction function) {
  // A negative value wraps to a huge index and so gets the linear curve too.
  const auto index = static_cast<std::size_t>(function);
  return index < CURVES.size() ? CURVES.at(index) : CURVES.front();
}

}  // namespace Engine::ScaleFunctionExtensions
