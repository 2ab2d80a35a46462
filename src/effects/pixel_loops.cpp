#include "effects/pixel_loops.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <optional>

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

/// A channel rule short enough for vector arithmetic: (c & keep) + (c ^ flip) x scale / 65536 +
/// shift, truncated and clamped. It shifts (brighten), moves a share of the way towards 0 or 255
/// (adjust), or sets a constant.
struct Formula {
  std::uint16_t keep = 0;
  std::uint16_t flip = 0;
  std::uint16_t scale = 0;
  std::int16_t shift = 0;
};

constexpr std::uint16_t ALL = MAX_CHANNEL;
constexpr std::int64_t ONE = 1 << 16;

/// In 16 bits, as the vector loops do it.
std::uint8_t Apply(std::uint16_t keep, std::uint16_t flip, std::uint16_t scale, std::int16_t shift,
                   std::uint8_t c) {
  const auto scaled = static_cast<std::uint16_t>(
      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(c ^ flip)) * scale) >> 16);
  const auto sum = static_cast<std::int16_t>((c & keep) + scaled + shift);
  return static_cast<std::uint8_t>(std::clamp<int>(sum, 0, MAX_CHANNEL));
}

bool Gives(const Formula& formula, const ChannelTable& table) {
  for (int c = 0; c <= MAX_CHANNEL; ++c) {
    const auto value = static_cast<std::uint8_t>(c);
    if (Apply(formula.keep, formula.flip, formula.scale, formula.shift, value) != table[c]) {
      return false;
    }
  }
  return true;
}

/// The least scale for which floor(k x scale / 65536) reaches `floorAt(k)` for every k, which
/// `Gives` then checks.
template <class Floor>
std::uint16_t LeastScale(Floor floorAt) {
  std::int64_t least = 0;
  for (int k = 1; k <= MAX_CHANNEL; ++k) least = std::max(least, (floorAt(k) * ONE + k - 1) / k);
  return static_cast<std::uint16_t>(std::clamp<std::int64_t>(least, 0, ONE - 1));
}

/// The formula that gives `table`, if one does.
std::optional<Formula> FormulaFor(const ChannelTable& table) {
  const std::int16_t shift =
      table[0] > 0 ? table[0] : static_cast<std::int16_t>(table[MAX_CHANNEL] - MAX_CHANNEL);
  const std::array<Formula, 4> candidates = {{
      {.keep = ALL, .shift = shift},
      {.shift = table[0]},
      // c + floor((255 - c) x share)
      {.keep = ALL, .flip = ALL, .scale = LeastScale([&](int k) {
                                   return table[MAX_CHANNEL - k] - (MAX_CHANNEL - k);
                                 })},
      // floor(c x share)
      {.scale = LeastScale([&](int k) { return std::int64_t{table[k]}; })},
  }};
  for (const Formula& formula : candidates) {
    if (Gives(formula, table)) return formula;
  }
  return std::nullopt;
}

/// Each channel's formula, repeated along a block of channels in the order they lie in memory.
constexpr std::size_t BLOCK = 64;
struct FormulaLanes {
  std::array<std::uint16_t, BLOCK> keep;
  std::array<std::uint16_t, BLOCK> flip;
  std::array<std::uint16_t, BLOCK> scale;
  std::array<std::int16_t, BLOCK> shift;
};

/// Maps whole blocks of channels; the compiler vectorises the inner loop.
void MapBlocks(std::uint8_t* channels, std::size_t blocks, const FormulaLanes& lanes) {
  for (; blocks > 0; --blocks, channels += BLOCK) {
    for (std::size_t i = 0; i < BLOCK; ++i) {
      channels[i] =
          Apply(lanes.keep[i], lanes.flip[i], lanes.scale[i], lanes.shift[i], channels[i]);
    }
  }
}

/// The lanes for the four tables, if every one has a formula.
std::optional<FormulaLanes> LanesFor(const PixelTables& tables) {
  FormulaLanes lanes{};
  for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
    const std::optional<Formula> formula = FormulaFor(tables[channel]);
    if (!formula) return std::nullopt;
    for (std::size_t i = channel; i < BLOCK; i += CHANNELS) {
      lanes.keep[i] = formula->keep;
      lanes.flip[i] = formula->flip;
      lanes.scale[i] = formula->scale;
      lanes.shift[i] = formula->shift;
    }
  }
  return lanes;
}

/// Works out whole blocks, and gives the few pixels that are left over.
std::span<Pixel> MapByFormulas(std::span<Pixel> pixels, const FormulaLanes& lanes) {
  const std::size_t blocks = pixels.size_bytes() / BLOCK;
  Compiled<&MapBlocks>::Widest(reinterpret_cast<std::uint8_t*>(pixels.data()), blocks, lanes);
  return pixels.subspan(blocks * BLOCK / CHANNELS);
}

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
std::span<Pixel> MapQuickly(std::span<Pixel> pixels, const PixelTables& tables) {
  if (const std::optional<FormulaLanes> lanes = LanesFor(tables)) {
    return MapByFormulas(pixels, *lanes);
  }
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
