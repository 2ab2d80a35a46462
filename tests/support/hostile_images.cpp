/*
 * Builds JPEG, PNG and SVG images that are valid in outline but cost a decoder far more work or
 * memory than their size suggests. The JPEG is put together from marker segments and scans coded
 * bit by bit, the PNG gains compressed text chunks, and the SVG piles up wide strokes. Each
 * function returns the finished file as a string and writes nothing to disk.
 */
#include "support/hostile_images.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

namespace Testing {
namespace {

using namespace std::string_literals;

// Two bytes, high one first, for values up to 65535: 300 becomes 01 2C.
std::string Word(int value) { return {char(value >> 8), char(value & 0xFF)}; }

// The length counts its own two bytes but not the marker, so a body of 65 bytes is announced as
// 67.
std::string Segment(char marker, const std::string& body) {
  return "\xFF"s + marker + Word(static_cast<int>(body.size()) + 2) + body;
}

/// Coded data, with a zero after each data byte of FF.
class BitWriter {
 public:
  // Appends the lowest `length` bits, highest first.
  void Put(std::uint32_t bits, int length) {
    for (int bit = length - 1; bit >= 0; --bit) {
      _byte = static_cast<std::uint8_t>(_byte << 1U | (bits >> static_cast<unsigned>(bit) & 1U));
      if (++_filled == 8) Flush();
    }
  }
  /// Pads the last byte with ones.
  std::string Finish() {
    while (_filled != 0) Put(1, 1);
    return _bytes;
  }

 private:
  void Flush() {
    _bytes += static_cast<char>(_byte);
    // Without the zero, a decoder would take the FF for the start of a marker.
    if (_byte == 0xFF) _bytes += '\0';
    _byte = 0;
    _filled = 0;
  }

  std::string _bytes;
  std::uint8_t _byte = 0;
  int _filled = 0;
};

// A block has 64 coefficients, one of which is the DC.
constexpr int AC_BANDS = 63;
constexpr int MOST_POINT = 13;
/// An end-of-band run of 2^14 blocks, and 14 bits more, codes 00; a run of one block, 01.
constexpr int LONG_RUN = 1 << 14;
// 16384 + 16383, the most that 14 extra bits can add.
constexpr int LONGEST_RUN = 2 * LONG_RUN - 1;

/// Every block's DC difference is zero: the one code of length 1.
std::string ZeroDc(int blocks) {
  // Nine blocks give nine zero bits, padded to the bytes 00 7F.
  BitWriter writer;
  for (int block = 0; block < blocks; ++block) writer.Put(0, 1);
  return writer.Finish();
}

std::string NoAc(int blocks) {
  BitWriter writer;
  for (int left = blocks; left > 0;) {
    // A run of 16386 blocks is code 00 and the extra value 2. What is left below 16384 takes one
    // code for each block.
    if (left >= LONG_RUN) {
      const int run = std::min(left, LONGEST_RUN);
      writer.Put(0b00, 2);
      writer.Put(static_cast<std::uint32_t>(run - LONG_RUN), 14);
      left -= run;
    } else {
      writer.Put(0b01, 2);
      --left;
    }
  }
  return writer.Finish();
}

std::string ScanHeader(int first, int last, int high, int low) {
  return Segment('\xDA', "\x01\x01\x00"s + char(first) + char(last) + char(high << 4 | low));
}

}  // namespace

std::string ProgressiveJpeg(int side, int scans, bool arithmetic) {
  // Sides are rounded up to whole blocks: 20 pixels make 3, so 9 blocks in all.
  const int blocks = (side + 7) / 8 * ((side + 7) / 8);
  std::string jpeg = "\xFF\xD8"s + Segment('\xDB', '\0' + std::string(64, '\x01')) +
                     Segment(arithmetic ? '\xCA' : '\xC2',
                             "\x08"s + Word(side) + Word(side) + "\x01\x01\x11\x00"s);
  if (!arithmetic) {
    // Each table lists how many codes there are of lengths 1 to 16, then their values. One DC code
    // of length 1 and two AC codes of length 2 give the codes used by ZeroDc and NoAc.
    jpeg += Segment('\xC4', "\x00\x01"s + std::string(15, '\0') + '\0');
    jpeg += Segment('\xC4', "\x10\x00\x02"s + std::string(14, '\0') + "\xE0\x00"s);
  }
  // Arithmetic data that the decoder reads as it likes: no encoder is at hand for it.
  const std::string ac = arithmetic ? std::string(4, '\0') : NoAc(blocks);
  jpeg += ScanHeader(0, 0, 0, 0) + (arithmetic ? std::string(4, '\0') : ZeroDc(blocks));
  // The DC scan above counts as one, so one fewer follows.
  for (int scan = 0; scan + 1 < scans; ++scan) {
    const int band = 1 + scan % AC_BANDS;
    // Scan 0 sends band 1 with high 0 and low 13; scan 63 refines it with 13 and 12. After 882
    // scans, 63 bands by 14 passes, it starts over. No coefficient ever becomes nonzero, so
    // refinements need no correction bits and the same data serves every pass.
    const int pass = scan / AC_BANDS % (MOST_POINT + 1);
    jpeg += ScanHeader(band, band, pass == 0 ? 0 : MOST_POINT + 1 - pass, MOST_POINT - pass) + ac;
  }
  return jpeg + "\xFF\xD9"s;
}

std::string PngWithNotes(const std::string& png, int notes) {
  // The 8 signature bytes and the 25 of the IHDR chunk, which must stay first. A shorter `png`
  // makes substr throw.
  constexpr std::size_t SIGNATURE_AND_HEADER = 33;
  constexpr std::size_t UNPACKED = 7'900'000;
  const std::string zeros(UNPACKED, '\0');
  std::string packed(compressBound(UNPACKED), '\0');
  auto packedSize = static_cast<uLongf>(packed.size());
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(zeros.data()), UNPACKED, Z_BEST_COMPRESSION);
  packed.resize(packedSize);

  std::string chunks;
  for (int note = 0; note < notes; ++note) {
    // A keyword, its end, and the one way of packing.
    const std::string body = "zTXtnote" + std::to_string(note) + '\0' + '\0' + packed;
    // The checksum covers the chunk's type and data, while the length leaves out the 4 bytes of
    // the type.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    chunks += Word(static_cast<int>((body.size() - 4) >> 16)) +
              Word(static_cast<int>((body.size() - 4) & 0xFFFF)) + body +
              Word(static_cast<int>(crc >> 16)) + Word(static_cast<int>(crc & 0xFFFF));
  }
  return png.substr(0, SIGNATURE_AND_HEADER) + chunks + png.substr(SIGNATURE_AND_HEADER);
}

std::string StrokedSvg(int side, int strokes) {
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" )"
      R"(height="{0}" fill="#2BC48A"/>)",
      side);
  for (int stroke = 0; stroke < strokes; ++stroke) {
    // Each stroke is as wide as the picture. With side 100, stroke 130 runs from (0, 30) to (100,
    // 70). The side must not be zero if there are strokes.
    svg += fmt::format(R"(<path d="M0 {0}L{1} {2}" stroke="#FF5D6C" stroke-width="{1}"/>)",
                       stroke % side, side, side - stroke % side);
  }
  return svg + "</svg>";
}

}  // namespace Testing
