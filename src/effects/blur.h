#pragma once

#include <vector>

#include "effects/bitmap_w.h"

namespace Imaging {

/// Blurs whose cost does not grow with their radius. Each makes a new image, alpha blurred too.
class Blur {
 public:
  [[nodiscard]] static BitmapW Box(const BitmapW& src, int radius) {
    return FastBoxBlur(src, radius);
  }
  [[nodiscard]] static BitmapW Gaussain(const BitmapW& src, int radius) {
    return FastGaussianBlur(src, radius);
  }

  /// The mean over a square `radius` pixels wide, made odd; below 2 that is a plain copy. Near an
  /// edge the window stops moving rather than leave the image. Along a row or column shorter than
  /// the window, the first half takes the window that starts with the line and the second half the
  /// one that ends with it, each reading the edge again where it passes one; the middle pixel of an
  /// odd line takes its centred window, which reads both edges again. So the blur of a mirrored
  /// image is the mirror of its blur.
  [[nodiscard]] static BitmapW FastBoxBlur(const BitmapW& img, int radius);
  /// Three box blurs in turn, as wide as `boxesForGaussian` gives for `sigma`.
  [[nodiscard]] static BitmapW FastGaussianBlur(const BitmapW& src, int sigma);

  /// The widths of `n` box blurs that together come closest to a Gaussian, decided exactly from
  /// the double's value. They depend on sigma squared only, so a negative sigma gives the widths of
  /// its size; a sigma beyond 2^29 gives those of 2^29. Throws `std::invalid_argument` for NaN.
  static std::vector<int> boxesForGaussian(double sigma, int n);
};

}  // namespace Imaging
