#pragma once

#include <string_view>
#include <vector>

#include "effects/bitmap_w.h"
#include "effects/blur.h"
#include "effects/util.h"

/// The pixel filters. One that returns a reference changes its image in place and commits it; the
/// others make a new image. Results are clamped and truncated, and alpha is kept unless said
/// otherwise. A `p` is a percentage from -100 to 100, with 0 changing nothing, unless said
/// otherwise.
namespace Imaging::Effects {

inline constexpr Blur CustomBlur;

/// Moves each channel, alpha included, that far towards 255 or, when negative, towards 0.
BitmapW& adjust(BitmapW& image, float pr, float pg, float pb, float pa);
BitmapW& brighten(BitmapW& image, float p);
/// Sets alpha everywhere: -100 is transparent and 100 opaque.
BitmapW& alpha(BitmapW& image, float p);
BitmapW& saturate(BitmapW& image, float p);
BitmapW& invert(BitmapW& image);
/// `p` is a number of levels, from 1 to 255.
BitmapW& posterize(BitmapW& image, float p);
/// Raises the 0 to 255 values themselves to a power from 0 to 2, so a little goes a long way.
BitmapW& gamma(BitmapW& image, float p);
BitmapW& contrast(BitmapW& image, float p);
/// The contrast rule for one value `f` from 0 to 1, stretched by the factor `c`.
float contrastc(float f, float c);
BitmapW& sepia(BitmapW& image);
BitmapW& fill(BitmapW& image, int r, int g, int b);
/// Takes each colour channel from itself, which leaves black.
BitmapW& subtract(BitmapW& image);
/// Fades into the given colour away from the centre.
BitmapW& vignette(BitmapW& image, int r, int g, int b);
/// Adds grey noise that is always the same for one amount. A negative amount adds none.
BitmapW& noise(BitmapW& image, int p);

/// Maps red, green and blue through the Bezier curve from `s` to `e`.
BitmapW& curves(BitmapW& image, Point s, Point c1, Point c2, Point e);
/// Lifts the mid-tones or, when negative, darkens them.
BitmapW& expose(BitmapW& image, float p);

/// Weights indexed `[dx + kw][dy + kh]`, with y up.
using Kernel = std::vector<std::vector<float>>;

/// Convolves all four channels; neighbours outside the image are skipped. An infinite or NaN
/// weight that meets a neighbour makes that sum infinite or NaN: +inf gives 255, -inf and NaN 0.
/// Throws `std::invalid_argument` unless the kernel is (2 kw + 1) x (2 kh + 1).
[[nodiscard]] BitmapW convolve(const BitmapW& image, const Kernel& kernel, int kw, int kh);
/// A 3 x 3 mean when `p` is "simple", otherwise a 5 x 5 Gaussian. Commits `image` too.
[[nodiscard]] BitmapW blur(BitmapW& image, std::string_view p);
[[nodiscard]] BitmapW sharpen(const BitmapW& image);

/// The distance between two points, truncated.
int dist(int x1, int y1, int x2, int y2);
/// The length of (dx, dy) to within a few percent, without a square root.
int approx_distance(int dx, int dy);

}  // namespace Imaging::Effects
