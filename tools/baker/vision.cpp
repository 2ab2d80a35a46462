#include "baker/vision.h"

#include <array>
#include <cmath>

namespace Baker {
namespace {

using Colour = std::array<double, 3>;
using Matrix = std::array<Colour, 3>;

/// This many pixels each way blur into one in a small window.
constexpr int CELL = 3;
/// A CIE76 distance; about 2 is the least that can be told apart side by side.
constexpr double PLAIN_DISTANCE = 18;

// What a dichromat sees of linear RGB (Viénot, Brettel and Mollon, 1999).
constexpr Matrix DEUTERANOPE = {
    {{0.29275, 0.70725, 0}, {0.29275, 0.70725, 0}, {-0.02234, 0.02234, 1}}};
constexpr Matrix PROTANOPE = {
    {{0.11238, 0.88762, 0}, {0.11238, 0.88762, 0}, {0.00401, -0.00401, 1}}};
// Linear RGB to XYZ, each row divided by the D65 white point.
constexpr Matrix TO_XYZ = {
    {{0.4339, 0.3762, 0.1899}, {0.2126, 0.7152, 0.0722}, {0.0177, 0.1095, 0.8728}}};

Colour Apply(const Matrix& matrix, const Colour& colour) {
  const auto dot = [&](const Colour& row) {
    return (row[0] * colour[0]) + (row[1] * colour[1]) + (row[2] * colour[2]);
  };
  return {dot(matrix[0]), dot(matrix[1]), dot(matrix[2])};
}

double ToLinear(double channel) {
  const double value = channel / 255;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

Colour ToLab(const Colour& linear) {
  const auto compress = [](double value) {
    return value > 0.008856 ? std::cbrt(value) : (7.787 * value) + (16.0 / 116);
  };
  const auto [x, y, z] = Apply(TO_XYZ, linear);
  return {(116 * compress(y)) - 16, 500 * (compress(x) - compress(y)),
          200 * (compress(y) - compress(z))};
}

Colour SeenCell(const Image& image, int left, int top, Vision vision) {
  Colour sum{};
  for (int y = top; y < top + CELL; ++y) {
    for (int x = left; x < left + CELL; ++x) {
      sum[0] += Red(image.At(x, y));
      sum[1] += Green(image.At(x, y));
      sum[2] += Blue(image.At(x, y));
    }
  }
  for (double& channel : sum) {
    channel = ToLinear(channel / (CELL * CELL));
  }
  if (vision == Vision::Full) return ToLab(sum);
  return ToLab(Apply(vision == Vision::Deuteranopia ? DEUTERANOPE : PROTANOPE, sum));
}

}  // namespace

int VisibleArea(const Image& before, const Image& after, Vision vision) {
  int area = 0;
  for (int y = 0; y + CELL <= before.Height(); y += CELL) {
    for (int x = 0; x + CELL <= before.Width(); x += CELL) {
      const Colour a = SeenCell(before, x, y, vision);
      const Colour b = SeenCell(after, x, y, vision);
      if (std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) >= PLAIN_DISTANCE) area += CELL * CELL;
    }
  }
  return area;
}

}  // namespace Baker
