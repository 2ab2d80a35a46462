#include "effects/effects.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>

#include "effects/pixel_loops.h"
#include "effects/vectors.h"

namespace Imaging::Effects {
namespace {

using Engine::Pixel;

constexpr float FULL = MAX_CHANNEL;

float Percent(float p) { return Util::clamp(p, -100, 100); }

/// floor((a + b p) / d) for the exact value of a percentage `p` and a positive `d`. A float is a
/// whole number times a power of two, so scaled up far enough it is whole, and the rest is done in
/// whole numbers. Results that are whole on paper stay whole, and no others become whole.
std::int64_t FloorOf(int a, int b, float p, int d) {
  constexpr int SCALE_BITS = 40;
  // Any p nearer zero than this only decides on which side of a / d the quotient lies, since
  // |b p| < 1, so it may be moved out to where p times 2^SCALE_BITS is still whole.
  constexpr float TINY = 0x1p-16F;
  const float at = p != 0 && std::abs(p) < TINY ? std::copysign(TINY, p) : p;
  constexpr std::int64_t ONE = std::int64_t{1} << SCALE_BITS;
  const auto scaled = static_cast<std::int64_t>(std::ldexp(static_cast<double>(at), SCALE_BITS));
  const std::int64_t numerator = (a * ONE) + (b * scaled);
  const std::int64_t denominator = d * ONE;
  const std::int64_t quotient = numerator / denominator;
  return quotient - (numerator % denominator < 0 ? 1 : 0);
}

/// The least base r, and k, with r^k = `value`.
std::pair<int, int> AsPower(int value) {
  for (int base = 2; base * base <= value; ++base) {
    int raised = base;
    int power = 1;
    for (; raised < value; raised *= base) ++power;
    if (raised == value) return {base, power};
  }
  return {value, 1};
}

/// Whether c^g >= n, for g = (p + 100) / 100 with p exact and c, n >= 2: whether p is at least
/// 100 log_c(n / c). When c and n are powers of one base, that logarithm is a fraction and is
/// compared exactly. Otherwise it is transcendental and, for c and n up to 255, further from every
/// float than 5e-13 of its size, while the double computed here is within 2e-15 of its size: so
/// comparing with the double decides exactly.
bool PowerReaches(int c, float p, int n) {
  const auto [base, power] = AsPower(c);
  const auto [nBase, nPower] = AsPower(n);
  if (base == nBase) return static_cast<double>(p) * power >= 100.0 * (nPower - power);
  const double threshold = 100 * std::log1p(static_cast<double>(n - c) / c) / std::log(c);
  return p >= threshold;
}

/// c + f (255 - c) when f = p / 100 is positive, else c + f c. A share beyond 100% gives what 100%
/// gives, as the channel is clamped.
ChannelTable AdjustTable(float p) {
  const float percent = Percent(p);
  return Tabulate([percent](int c) {
    return FloorOf(100 * c, percent > 0 ? MAX_CHANNEL - c : c, percent, 100);
  });
}

// The sepia weights are in thousandths, so that each weighted sum is a whole number below 2^19,
// which a float holds exactly. A thousandth times such a sum truncates as dividing it would.
constexpr int MAX_SEPIA_SUM = (393 + 769 + 189) * MAX_CHANNEL;
constexpr float THOUSANDTH = 0.001F;

constexpr bool TruncatesLikeDividing() {
  // In two loops, each short enough for the compiler to evaluate.
  for (int thousands = 0; thousands <= MAX_SEPIA_SUM / 1000; ++thousands) {
    for (int sum = thousands * 1000; sum < (thousands + 1) * 1000; ++sum) {
      if (static_cast<int>(static_cast<float>(sum) * THOUSANDTH) != thousands) return false;
    }
  }
  return true;
}
static_assert(TruncatesLikeDividing());

/// Reads and writes each pixel as one word, which lets the compiler vectorise the loop.
void Sepia(std::span<Pixel> pixels) {
  constexpr int R = ShiftOf(&Pixel::r);
  constexpr int G = ShiftOf(&Pixel::g);
  constexpr int B = ShiftOf(&Pixel::b);
  constexpr std::uint32_t ALPHA = std::uint32_t{MAX_CHANNEL} << ShiftOf(&Pixel::a);
  for (Pixel& pixel : pixels) {
    std::uint32_t word = 0;
    std::memcpy(&word, &pixel, sizeof word);
    const auto at = [word](int shift) { return static_cast<float>((word >> shift) & MAX_CHANNEL); };
    const float r = at(R);
    const float g = at(G);
    const float b = at(B);
    const auto mix = [&](float wr, float wg, float wb, int shift) {
      const float sum = (wr * r) + (wg * g) + (wb * b);
      // Through a signed int, which vector instructions convert to without AVX-512.
      const auto value = std::min(static_cast<std::int32_t>(sum * THOUSANDTH), MAX_CHANNEL);
      return static_cast<std::uint32_t>(value) << shift;
    };
    word = mix(393, 769, 189, R) | mix(349, 686, 168, G) | mix(272, 534, 131, B) | (word & ALPHA);
    std::memcpy(&pixel, &word, sizeof word);
  }
}

#if defined(__x86_64__)
/// One channel of eight pixels: each pixel's weighted sum comes in two halves, which are added in
/// pixel order, then taken in thousandths and truncated.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i SepiaChannel(__m256i low, __m256i high,
                                                                        __m256i weights) {
  const __m256i sums =
      _mm256_hadd_epi32(_mm256_madd_epi16(low, weights), _mm256_madd_epi16(high, weights));
  return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(sums), _mm256_set1_ps(THOUSANDTH)));
}

/// Eight pixels at a time, with channels widened to 16 bits, where one instruction multiplies and
/// adds them in pairs. The sums and results are those of `Sepia`, in fewer steps than the compiler
/// finds for vectors of this width. Gives the pixels left over.
[[gnu::target("avx2")]] std::span<Pixel> SepiaByPairs(std::span<Pixel> pixels) {
  static_assert(ShiftOf(&Pixel::r) == 0 && ShiftOf(&Pixel::g) == 8 && ShiftOf(&Pixel::b) == 16 &&
                ShiftOf(&Pixel::a) == 24);
  constexpr std::size_t WIDTH = sizeof(__m256i) / CHANNELS;
  // Red, green and blue's weights, and none for alpha, in the four 16 bits of one pixel.
  const auto weighed = [](std::int64_t r, std::int64_t g, std::int64_t b) {
    return r | (g << 16) | (b << 32);
  };
  const __m256i red = _mm256_set1_epi64x(weighed(393, 769, 189));
  const __m256i green = _mm256_set1_epi64x(weighed(349, 686, 168));
  const __m256i blue = _mm256_set1_epi64x(weighed(272, 534, 131));
  // Packing leaves each half as red, green, blue, then alpha, of four pixels.
  const __m256i interleave = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,
                                              0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  for (; pixels.size() >= WIDTH; pixels = pixels.subspan(WIDTH)) {
    auto* at = reinterpret_cast<__m256i*>(pixels.data());
    const __m256i old = _mm256_loadu_si256(at);
    const __m256i low = _mm256_unpacklo_epi8(old, _mm256_setzero_si256());
    const __m256i high = _mm256_unpackhi_epi8(old, _mm256_setzero_si256());
    const __m256i redGreen =
        _mm256_packs_epi32(SepiaChannel(low, high, red), SepiaChannel(low, high, green));
    const __m256i blueAlpha =
        _mm256_packs_epi32(SepiaChannel(low, high, blue), _mm256_srli_epi32(old, 24));
    // Packing into bytes also clamps to 255.
    _mm256_storeu_si256(at,
                        _mm256_shuffle_epi8(_mm256_packus_epi16(redGreen, blueAlpha), interleave));
  }
  return pixels;
}
#endif

}  // namespace

BitmapW& adjust(BitmapW& image, float pr, float pg, float pb, float pa) {
  return MapChannels(image, AdjustTable(pr), AdjustTable(pg), AdjustTable(pb), AdjustTable(pa));
}

BitmapW& brighten(BitmapW& image, float p) {
  // c + 2.55 p
  const std::int64_t shift = FloorOf(0, MAX_CHANNEL, Percent(p), 100);
  return MapColors(image, [shift](int c) { return c + shift; });
}

BitmapW& alpha(BitmapW& image, float p) {
  // 1.275 (p + 100)
  const std::uint8_t value = ToChannel(FloorOf(100 * MAX_CHANNEL, MAX_CHANNEL, Percent(p), 200));
  return ChangePixels(image, [value](Pixel& pixel) { pixel.a = value; });
}

BitmapW& saturate(BitmapW& image, float p) {
  // m + s (c - m), with m = (r + g + b) / 3 and s = (p + 100) / 100, is c + p k / 300, where
  // k = 3 c - r - g - b lies within 2 x 255 of zero: so there is one shift for each k.
  constexpr int REACH = 2 * MAX_CHANNEL;
  std::array<std::int16_t, (2 * REACH) + 1> shifts{};
  for (int k = -REACH; k <= REACH; ++k) {
    shifts[k + REACH] = static_cast<std::int16_t>(FloorOf(0, k, Percent(p), 300));
  }
  return ChangePixels(image, [&shifts](Pixel& pixel) {
    const int sum = pixel.r + pixel.g + pixel.b;
    const auto spread = [&](int c) { return ToChannel(c + shifts[(3 * c) - sum + REACH]); };
    pixel = {spread(pixel.r), spread(pixel.g), spread(pixel.b), pixel.a};
  });
}

BitmapW& invert(BitmapW& image) {
  return MapColors(image, [](int c) { return MAX_CHANNEL - c; });
}

BitmapW& posterize(BitmapW& image, float p) {
  const double levels = Util::clamp(p, 1, FULL);
  // Rounding may carry the quotient up to the next whole number, never further and never down;
  // whole multiples of the levels are exact in a double, so the product tells.
  int step = static_cast<int>(MAX_CHANNEL / levels);
  if (step * levels > MAX_CHANNEL) --step;
  return MapColors(image, [step](int c) { return c / step * step; });
}

BitmapW& gamma(BitmapW& image, float p) {
  const float percent = Percent(p);
  const double power = 1 + (percent / 100.0);
  return MapColors(image, [&](int c) {
    // 0^0 is 1.
    if (c == 0) return percent == -100 ? 1 : 0;
    if (c == 1) return 1;
    // Truncating the power in doubles may miss by one either way; exact comparisons settle it.
    int whole = std::clamp(static_cast<int>(std::pow(c, power)), 1, MAX_CHANNEL);
    while (whole < MAX_CHANNEL && PowerReaches(c, percent, whole + 1)) ++whole;
    while (whole > 1 && !PowerReaches(c, percent, whole)) --whole;
    return whole;
  });
}

BitmapW& contrast(BitmapW& image, float p) {
  // ((c / 255 - 0.5) k + 0.5) 255 with k = (p + 100) / 100 is c + (2 c - 255) p / 200.
  return MapColors(image, [percent = Percent(p)](int c) {
    return FloorOf(200 * c, (2 * c) - MAX_CHANNEL, percent, 200);
  });
}

float contrastc(float f, float c) { return ((f - 0.5F) * c) + 0.5F; }

BitmapW& sepia(BitmapW& image) {
  std::span<Pixel> pixels = image.Texture().Edit().Pixels();
#if defined(__x86_64__)
  // With AVX-512, the compiler's own loop does better.
  if (Usable(VectorSet::Avx2) && !Usable(VectorSet::Avx512)) pixels = SepiaByPairs(pixels);
#endif
  Compiled<&Sepia>::Widest(pixels);
  image.Commit();
  return image;
}

BitmapW& fill(BitmapW& image, int r, int g, int b) {
  return ChangePixels(image, [color = Color(r, g, b)](Pixel& pixel) {
    pixel = {color.r, color.g, color.b, pixel.a};
  });
}

BitmapW& subtract(BitmapW& image) { return fill(image, 0, 0, 0); }

BitmapW& vignette(BitmapW& image, int r, int g, int b) {
  const Point centre = {image.Width() / 2, image.Height() / 2};
  // The colour comes in over this distance, starting half as far from the centre.
  const int fade = dist(0, 0, centre.x, centre.y) * 3 / 5;
  for (int y = 0; fade > 0 && y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const std::int64_t depth = std::max(0, dist(x, y, centre.x, centre.y) - (fade / 2));
      const auto towards = [&](int target, int c) {
        return ToChannel(((depth * target) + ((fade - depth) * c)) / fade);
      };
      const Color old = image.GetPixel(x, y);
      image.SetPixel(x, y, {old.a, towards(r, old.r), towards(g, old.g), towards(b, old.b)});
    }
  }
  image.Commit();
  return image;
}

BitmapW& noise(BitmapW& image, int p) {
  const std::int64_t amount = std::int64_t{p} * MAX_CHANNEL / 100;
  if (amount > 0) {
    std::mt19937_64 generator(amount);
    std::uniform_int_distribution<std::int64_t> draw(-amount, amount - 1);
    for (int x = 0; x < image.Width(); ++x) {
      for (int y = 0; y < image.Height(); ++y) {
        const std::int64_t n = draw(generator);
        const Color old = image.GetPixel(x, y);
        image.SetPixel(x, y,
                       {old.a, ToChannel(old.r + n), ToChannel(old.g + n), ToChannel(old.b + n)});
      }
    }
  }
  image.Commit();
  return image;
}

BitmapW& curves(BitmapW& image, Point s, Point c1, Point c2, Point e) {
  const Util::Bezier::Table table = Util::Bezier(s, c1, c2, e).genColorTable();
  return MapColors(image, [&table](int c) { return table[c]; });
}

BitmapW& expose(BitmapW& image, float p) {
  // q = 2.55 p, and the curve pulls towards (0, q) and (255 - q, 255), each truncated towards zero.
  const float percent = Percent(p);
  const auto lift = static_cast<int>(percent < 0 ? -FloorOf(0, MAX_CHANNEL, -percent, 100)
                                                 : FloorOf(0, MAX_CHANNEL, percent, 100));
  const auto reach = static_cast<int>(FloorOf(100 * MAX_CHANNEL, -MAX_CHANNEL, percent, 100));
  return curves(image, {0, 0}, {0, lift}, {reach, MAX_CHANNEL}, {MAX_CHANNEL, MAX_CHANNEL});
}

int dist(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  return static_cast<int>(std::sqrt((dx * dx) + (dy * dy)));
}

int approx_distance(int dx, int dy) {
  const auto [low, high] = std::minmax({std::llabs(dx), std::llabs(dy)});
  // An octagon fitted to the circle, in 1024ths, pulled in except near the axes.
  const std::int64_t correction = high < 16 * low ? high * 40 : 0;
  return static_cast<int>(((low * 441) + (high * 1007) + 512 - correction) / 1024);
}

}  // namespace Imaging::Effects
