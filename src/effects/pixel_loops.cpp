#include "effects/pixel_loops.h"

#include <bit>

namespace Imaging {
namespace {

using Engine::Pixel;
using WordTable = std::array<std::uint32_t, MAX_CHANNEL + 1>;

/// Each entry is a whole pixel with only this channel set, so four lookups make one store.
WordTable InPlace(const ChannelTable& table, std::uint8_t Pixel::* channel) {
  WordTable words{};
  std::ranges::transform(table, words.begin(), [channel](std::uint8_t value) {
    Pixel pixel{};
    pixel.*channel = value;
    return std::bit_cast<std::uint32_t>(pixel);
  });
  return words;
}

}  // namespace

BitmapW& MapChannels(BitmapW& image, const ChannelTable& red, const ChannelTable& green,
                     const ChannelTable& blue, const ChannelTable& alpha) {
  const WordTable r = InPlace(red, &Pixel::r);
  const WordTable g = InPlace(green, &Pixel::g);
  const WordTable b = InPlace(blue, &Pixel::b);
  const WordTable a = InPlace(alpha, &Pixel::a);
  return ChangePixels(image, [&](Pixel& pixel) {
    pixel = std::bit_cast<Pixel>(r[pixel.r] | g[pixel.g] | b[pixel.b] | a[pixel.a]);
  });
}

}  // namespace Imaging
