#include "engine/graphics/jpeg_decoder.h"

// The decoder's header needs `FILE` and `size_t` declared before it.
#include <cstddef>
#include <cstdio>
// The header after them.
#include <jerror.h>
#include <jpeglib.h>
// The project's own after the decoder's.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <string>

#include "engine/graphics/image_codec.h"
#include "engine/graphics/image_errors.h"

namespace Engine {
namespace {

using ImageErrors::ReadBigEndian;
using ImageErrors::ThrowDamaged;

constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::uint32_t MARKER_PREFIX = 0xFF;
constexpr std::uint32_t START_OF_SCAN = 0xDA;
constexpr std::uint32_t END_OF_IMAGE = 0xD9;
constexpr std::uint32_t FIRST_RESTART = 0xD0;
constexpr std::uint32_t LAST_RESTART = 0xD7;
constexpr std::size_t FRAME_HEIGHT = 5;
constexpr std::size_t FRAME_WIDTH = 7;
constexpr int RGBA = 4;

/// Markers C0 to CF start a frame, apart from three that carry tables.
bool StartsFrame(std::uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Other markers have no length, and would let a frame hide from the walk over the segments.
bool StartsSegment(std::uint32_t marker) {
  return marker >= 0xC0 && (marker < FIRST_RESTART || marker > START_OF_SCAN);
}

/// Where the coded data that starts at `offset` ends: at the first marker that is neither a
/// restart nor a zero that stands for a data byte of FF.
std::size_t EndOfCodedData(std::string_view bytes, std::size_t offset) {
  while (true) {
    offset = bytes.find('\xFF', offset);
    if (offset == std::string_view::npos) ThrowDamaged("it is cut short");
    const std::uint32_t next = ReadBigEndian(bytes, offset + 1, 1);
    if (next == MARKER_PREFIX) {
      ++offset;
    } else if (next == 0 || (next >= FIRST_RESTART && next <= LAST_RESTART)) {
      offset += 2;
    } else {
      return offset;
    }
  }
}

/// Walks the segments from the frame to the end marker, counting the scans, so that a file that
/// would cost too much is refused before any of it is decoded.
void CheckScans(std::string_view bytes, std::size_t offset) {
  int scans = 0;
  while (true) {
    // Stray bytes between segments are the decoder's to complain of.
    offset = bytes.find('\xFF', offset);
    if (offset == std::string_view::npos) ThrowDamaged("it is cut short");
    const std::uint32_t marker = ReadBigEndian(bytes, offset + 1, 1);
    if (marker == END_OF_IMAGE) return;
    if (marker == MARKER_PREFIX) {
      ++offset;
      continue;
    }
    offset += 2;
    if (marker != START_OF_SCAN && !StartsSegment(marker)) continue;
    offset += ReadBigEndian(bytes, offset, 2);
    if (marker != START_OF_SCAN) continue;
    if (++scans > MAX_JPEG_SCANS) {
      throw ImageError(fmt::format("The image is too large: more than {} scans.", MAX_JPEG_SCANS));
    }
    offset = EndOfCodedData(bytes, offset);
  }
}

/// Checks the frame's size and the number of scans.
void CheckJpeg(std::string_view bytes) {
  std::size_t offset = JPEG_START.size();
  while (true) {
    const std::uint32_t marker = ReadBigEndian(bytes, offset + 1, 1);
    if (ReadBigEndian(bytes, offset, 1) != MARKER_PREFIX || !StartsSegment(marker)) {
      ThrowDamaged("it has no header");
    }
    if (StartsFrame(marker)) break;
    const bool isPadding = marker == MARKER_PREFIX;
    offset += isPadding ? 1 : 2 + ReadBigEndian(bytes, offset + 2, 2);
  }
  ImageErrors::CheckSize(ReadBigEndian(bytes, offset + FRAME_WIDTH, 2),
                         ReadBigEndian(bytes, offset + FRAME_HEIGHT, 2));
  CheckScans(bytes, offset);
}

/// Why the decoder was stopped.
enum class Refusal { NONE, FAILED, CUT_SHORT, CORRUPT, TOO_MANY_SCANS };

/// The decoder's warnings that say nothing about the pixels.
constexpr std::array HARMLESS_WARNINGS{JWRN_ADOBE_XFORM, JWRN_JFIF_MAJOR, JWRN_BOGUS_ICC};

/// The decoder and what it reports. The library leaves a failed call with a long jump to `exit`.
struct Decoder {
  Decoder() {
    info.err = jpeg_std_error(&errors);
    info.client_data = this;
    errors.error_exit = [](j_common_ptr common) { Stop(common, Refusal::FAILED); };
    errors.emit_message = [](j_common_ptr common, int level) {
      const bool isWarning = level < 0;
      const int code = common->err->msg_code;
      if (!isWarning || std::ranges::find(HARMLESS_WARNINGS, code) != HARMLESS_WARNINGS.end()) {
        return;
      }
      const bool endsEarly = code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER;
      Stop(common, endsEarly ? Refusal::CUT_SHORT : Refusal::CORRUPT);
    };
    // The walk over the segments has counted the scans; this holds the decoder to the same
    // bound, whatever it makes of the bytes.
    progress.progress_monitor = [](j_common_ptr common) {
      if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > MAX_JPEG_SCANS) {
        Stop(common, Refusal::TOO_MANY_SCANS);
      }
    };
    jpeg_create_decompress(&info);
    info.progress = &progress;
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { jpeg_destroy_decompress(&info); }

  [[noreturn]] static void Stop(j_common_ptr common, Refusal refusal) {
    auto& decoder = *static_cast<Decoder*>(common->client_data);
    decoder.refusal = refusal;
    (*common->err->format_message)(common, decoder.message.data());
    std::longjmp(decoder.exit, 1);  // NOLINT(cert-err52-cpp): the library's own way out.
  }

  /// Throws `ImageError` for the reason the decoder was stopped.
  void Refuse() const {
    switch (refusal) {
      case Refusal::CUT_SHORT:
        ThrowDamaged("it is cut short");
      case Refusal::CORRUPT:
        ThrowDamaged("its data is corrupt");
      case Refusal::TOO_MANY_SCANS:
        throw ImageError(
            fmt::format("The image is too large: more than {} scans.", MAX_JPEG_SCANS));
      case Refusal::NONE:
      case Refusal::FAILED:
        break;
    }
    std::string reason(message.data());
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
    ThrowDamaged(reason);
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf exit{};
  Refusal refusal = Refusal::NONE;
  std::array<char, JMSG_LENGTH_MAX> message{};
};

// The two steps below hold nothing that needs destroying, as a long jump may leave them.

bool ReadHeader(Decoder& decoder, std::string_view bytes) {
  if (setjmp(decoder.exit) != 0) return false;  // NOLINT(cert-err52-cpp)
  auto& info = decoder.info;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  const bool isInk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
  return true;
}

/// Four bytes a pixel, row after row from the top.
bool ReadPixels(Decoder& decoder, unsigned char* pixels) {
  if (setjmp(decoder.exit) != 0) return false;  // NOLINT(cert-err52-cpp)
  auto& info = decoder.info;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = std::size_t{info.output_width} * RGBA;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

/// Turns ink into light. Files with an Adobe marker store each ink inverted.
void InkToLight(Bitmap& bitmap, bool inverted) {
  constexpr int FULL = 255;
  for (Pixel& pixel : bitmap.Pixels()) {
    const auto light = [&](std::uint8_t ink) {
      const int black = inverted ? pixel.a : FULL - pixel.a;
      const int colour = inverted ? ink : FULL - ink;
      return static_cast<std::uint8_t>((colour * black + FULL / 2) / FULL);
    };
    pixel = {light(pixel.r), light(pixel.g), light(pixel.b), FULL};
  }
}

}  // namespace

Bitmap DecodeJpeg(std::string_view bytes) {
  CheckJpeg(bytes);
  Decoder decoder;
  if (!ReadHeader(decoder, bytes)) decoder.Refuse();
  ImageErrors::CheckSize(decoder.info.image_width, decoder.info.image_height);
  Bitmap bitmap(static_cast<int>(decoder.info.image_width),
                static_cast<int>(decoder.info.image_height));
  if (!ReadPixels(decoder, reinterpret_cast<unsigned char*>(bitmap.Pixels().data()))) {
    decoder.Refuse();
  }
  if (decoder.info.out_color_space == JCS_CMYK) {
    InkToLight(bitmap, decoder.info.saw_Adobe_marker != FALSE);
  }
  return bitmap;
}

}  // namespace Engine
