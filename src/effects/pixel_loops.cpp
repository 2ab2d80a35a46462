#include "effects/pixel_loops.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <bit>

#include "effects/vectors.h"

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

using PixelTables = std::array<ChannelTable, CHANNELS>;

#if defined(__x86_64__)
/// Looks up 64 channels at a time, and gives the few pixels that are left over.
[[gnu::target("avx512vbmi,avx512bw")]] std::span<Pixel> MapByVectors(std::span<Pixel> pixels,
                                                                     const PixelTables& tables) {
  constexpr std::size_t WIDTH = sizeof(__m512i);
  constexpr __mmask64 FIRST_CHANNEL = 0x1111'1111'1111'1111;
  for (; pixels.size_bytes() >= WIDTH; pixels = pixels.subspan(WIDTH / CHANNELS)) {
    const __m512i old = _mm512_loadu_si512(pixels.data());
    const __mmask64 inUpperHalf = _mm512_movepi8_mask(old);
    __m512i mapped = old;
    for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
      // One instruction looks up in half a table.
      const std::uint8_t* table = tables[channel].data();
      const __m512i lower = _mm512_permutex2var_epi8(_mm512_loadu_si512(table), old,
                                                     _mm512_loadu_si512(table + WIDTH));
      const __m512i upper = _mm512_permutex2var_epi8(_mm512_loadu_si512(table + 2 * WIDTH), old,
                                                     _mm512_loadu_si512(table + 3 * WIDTH));
      mapped = _mm512_mask_mov_epi8(mapped, FIRST_CHANNEL << channel,
                                    _mm512_mask_blend_epi8(inUpperHalf, lower, upper));
    }
    _mm512_storeu_si512(pixels.data(), mapped);
  }
  return pixels;
}
#endif

/// Maps as much as the processor has a faster way for, and gives the rest.
std::span<Pixel> MapQuickly(std::span<Pixel> pixels, [[maybe_unused]] const PixelTables& tables) {
#if defined(__x86_64__)
  if (Usable(VectorSet::Avx512) && __builtin_cpu_supports("avx512vbmi")) {
    return MapByVectors(pixels, tables);
  }
#endif
  return pixels;
}

}  // namespace

BitmapW& MapChannels(BitmapW& image, const ChannelTable& red, const ChannelTable& green,
                     const ChannelTable& blue, const ChannelTable& alpha) {
  const WordTable r = InPlace(red, &Pixel::r);
  const WordTable g = InPlace(green, &Pixel::g);
  const WordTable b = InPlace(blue, &Pixel::b);
  const WordTable a = InPlace(alpha, &Pixel::a);
  for (Pixel& pixel : MapQuickly(image.Texture().Edit().Pixels(), {red, green, blue, alpha})) {
    pixel = std::bit_cast<Pixel>(r[pixel.r] | g[pixel.g] | b[pixel.b] | a[pixel.a]);
  }
  image.Commit();
  return image;
}

}  // namespace Imaging
