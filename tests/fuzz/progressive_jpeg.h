#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace Fuzzing {

/// Bits written most significant first, as a JPEG's coded data holds them: a zero byte follows
/// each 0xFF, and the last byte is padded with ones.
class CodedBits {
 public:
  void Put(std::uint32_t bits, int count) {
    for (int bit = count - 1; bit >= 0; --bit) {
      _byte = static_cast<std::uint8_t>(_byte << 1U | ((bits >> static_cast<unsigned>(bit)) & 1U));
      if (++_filled == BYTE_BITS) Flush();
    }
  }

  std::string Finish() {
    while (_filled != 0) Put(1, 1);
    return std::move(_bytes);
  }

 private:
  static constexpr int BYTE_BITS = 8;

  void Flush() {
    _bytes += static_cast<char>(_byte);
    if (_byte == 0xFF) _bytes += '\0';
    _byte = 0;
    _filled = 0;
  }

  std::string _bytes;
  std::uint8_t _byte = 0;
  int _filled = 0;
};

/// A flat grey progressive JPEG, `side` pixels square, with one scan of its DC values and then
/// `acScans` scans of all its other coefficients. Each of those is a few runs of empty blocks, so
/// it is tiny, but a decoder passes over every block of the picture for it.
inline std::string ProgressiveJpeg(int side, int acScans) {
  const auto word = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 8U), static_cast<char>(value & 0xFFU)};
  };
  const auto segment = [&word](std::uint8_t marker, const std::string& body) {
    return std::string{'\xFF', static_cast<char>(marker)} + word(body.size() + 2) + body;
  };

  constexpr int BLOCK_SIDE = 8;
  constexpr int COEFFICIENTS = 64;
  constexpr std::uint32_t LONGEST_RUN = (1U << 15U) - 1;
  constexpr int RUN_CLASSES = 15;
  const auto sideBlocks = static_cast<std::uint32_t>((side + BLOCK_SIDE - 1) / BLOCK_SIDE);
  const std::uint32_t blocks = sideBlocks * sideBlocks;

  std::string jpeg = "\xFF\xD8";
  jpeg += segment(0xDB, '\0' + std::string(COEFFICIENTS, '\1'));  // Every step of 1.
  jpeg += segment(0xC2, "\x08" + word(static_cast<std::uint32_t>(side)) +
                            word(static_cast<std::uint32_t>(side)) +
                            std::string("\x01\x01\x11\x00", 4));
  // The DC table has one code, 0, for a difference of nothing. The AC table has a four-bit code
  // for each length of a run of empty blocks, 2^0 to 2^14 and more.
  std::string counts(16, '\0');
  counts[0] = 1;
  jpeg += segment(0xC4, std::string(1, '\0') + counts + std::string(1, '\0'));
  counts[0] = 0;
  counts[3] = RUN_CLASSES;
  std::string runs;
  for (int length = 0; length < RUN_CLASSES; ++length) runs += static_cast<char>(length << 4);
  jpeg += segment(0xC4, "\x10" + counts + runs);

  // Component 1, tables 0 and 0, a band and a shift of nothing.
  jpeg += segment(0xDA, std::string("\x01\x01\x00\x00\x00\x00", 6));
  CodedBits dc;
  for (std::uint32_t block = 0; block < blocks; ++block) dc.Put(0, 1);
  jpeg += dc.Finish();

  CodedBits ac;
  for (std::uint32_t left = blocks; left > 0;) {
    const std::uint32_t run = std::min(left, LONGEST_RUN);
    const int length = std::bit_width(run) - 1;
    ac.Put(static_cast<std::uint32_t>(length), 4);
    ac.Put(run - (1U << static_cast<unsigned>(length)), length);
    left -= run;
  }
  const std::string acData = ac.Finish();
  for (int scan = 0; scan < acScans; ++scan) {
    jpeg += segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6)) + acData;
  }
  return jpeg + "\xFF\xD9";
}

}  // namespace Fuzzing
