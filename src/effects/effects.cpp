#include "effects/effects.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "effects/pixel_loops.h"

namespace Imaging::Effects {
namespace {

using Engine::Pixel;

constexpr float FULL = MAX_CHANNEL;

/// Maps -100 to `low` and 100 to `high`.
float FromPercent(float p, float low, float high) {
  return Util::normalize(p, low, high, -100, 100);
}

ChannelTable AdjustTable(float p) {
  const float f = p / 100;
  return Tabulate([f](float c) { return c + (f * (f > 0 ? FULL - c : c)); });
}

}  // namespace

BitmapW& adjust(BitmapW& image, float pr, float pg, float pb, float pa) {
  return MapChannels(image, AdjustTable(pr), AdjustTable(pg), AdjustTable(pb), AdjustTable(pa));
}

BitmapW& brighten(BitmapW& image, float p) {
  return MapColors(image, [shift = FromPercent(p, -FULL, FULL)](float c) { return c + shift; });
}

BitmapW& alpha(BitmapW& image, float p) {
  const std::uint8_t value = ToChannel(FromPercent(p, 0, FULL));
  return ChangePixels(image, [value](Pixel& pixel) { pixel.a = value; });
}

BitmapW& saturate(BitmapW& image, float p) {
  return ChangePixels(image, [factor = FromPercent(p, 0, 2)](Pixel& pixel) {
    const float grey = static_cast<float>(pixel.r + pixel.g + pixel.b) / 3;
    const auto spread = [&](float c) { return ToChannel(grey + (factor * (c - grey))); };
    pixel = {spread(pixel.r), spread(pixel.g), spread(pixel.b), pixel.a};
  });
}

BitmapW& invert(BitmapW& image) {
  return MapColors(image, [](int c) { return MAX_CHANNEL - c; });
}

BitmapW& posterize(BitmapW& image, float p) {
  const auto step = static_cast<int>(FULL / Util::clamp(p, 1, FULL));
  return MapColors(image, [step](int c) { return c / step * step; });
}

BitmapW& gamma(BitmapW& image, float p) {
  // Powers fall arbitrarily close to whole numbers, so they need doubles and a far smaller slack.
  constexpr double SLACK = 1e-9;
  const double power = 1 + (Util::clamp(p, -100, 100) / 100.0);
  return MapColors(image, [power](int c) { return static_cast<int>(std::pow(c, power) + SLACK); });
}

BitmapW& contrast(BitmapW& image, float p) {
  const float factor = FromPercent(p, 0, 2);
  return MapColors(image, [factor](float c) { return contrastc(c / FULL, factor) * FULL; });
}

float contrastc(float f, float c) { return ((f - 0.5F) * c) + 0.5F; }

BitmapW& sepia(BitmapW& image) {
  return ChangePixels(image, [](Pixel& pixel) {
    const auto mix = [&](float r, float g, float b) {
      return ToChannel((r * pixel.r) + (g * pixel.g) + (b * pixel.b));
    };
    pixel = {mix(0.393F, 0.769F, 0.189F), mix(0.349F, 0.686F, 0.168F), mix(0.272F, 0.534F, 0.131F),
             pixel.a};
  });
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
  const float lift = FromPercent(p, -FULL, FULL);
  return curves(image, {0, 0}, {0, static_cast<int>(lift)},
                {static_cast<int>(FULL - lift), MAX_CHANNEL}, {MAX_CHANNEL, MAX_CHANNEL});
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
