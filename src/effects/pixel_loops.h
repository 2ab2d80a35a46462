#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "effects/bitmap_w.h"

// What the filters use to work along rows. Rows here are the bitmap's own, counted from the top.

namespace Imaging {

constexpr std::size_t CHANNELS = sizeof(Engine::Pixel);

/// A row as a run of channels, for work that treats all four alike.
inline std::span<std::uint8_t> ChannelsOf(Engine::Bitmap& bitmap, int row) {
  return {reinterpret_cast<std::uint8_t*>(&bitmap.At(0, row)), CHANNELS * bitmap.Width()};
}

inline std::span<const std::uint8_t> ChannelsOf(const Engine::Bitmap& bitmap, int row) {
  const auto pixels = bitmap.Pixels().subspan(static_cast<std::size_t>(row) * bitmap.Width());
  return {reinterpret_cast<const std::uint8_t*>(pixels.data()), CHANNELS * bitmap.Width()};
}

/// Where `channel` lies in a pixel read as one 32-bit word, in bits from the lowest.
constexpr int ShiftOf(std::uint8_t Engine::Pixel::* channel) {
  Engine::Pixel pixel{};
  pixel.*channel = MAX_CHANNEL;
  return std::countr_zero(std::bit_cast<std::uint32_t>(pixel));
}

/// Lets `change` alter each pixel in place, then commits the image.
template <class Change>
BitmapW& ChangePixels(BitmapW& image, Change change) {
  for (Engine::Pixel& pixel : image.Texture().Edit().Pixels()) change(pixel);
  image.Commit();
  return image;
}

/// A channel's new value for each old one.
using ChannelTable = std::array<std::uint8_t, MAX_CHANNEL + 1>;

template <class Rule>
ChannelTable Tabulate(Rule rule) {
  ChannelTable table{};
  for (int value = 0; value <= MAX_CHANNEL; ++value) table[value] = ToChannel(rule(value));
  return table;
}

BitmapW& MapChannels(BitmapW& image, const ChannelTable& red, const ChannelTable& green,
                     const ChannelTable& blue, const ChannelTable& alpha);

/// Puts red, green and blue through one rule, and keeps alpha.
template <class Rule>
BitmapW& MapColors(BitmapW& image, Rule rule) {
  const ChannelTable table = Tabulate(rule);
  return MapChannels(image, table, table, table, Tabulate([](int alpha) { return alpha; }));
}

}  // namespace Imaging
