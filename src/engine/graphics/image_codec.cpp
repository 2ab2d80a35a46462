#include "engine/graphics/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "engine/graphics/sdl_support.h"

namespace Engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t PNG_FIRST_CHUNK_TYPE = 12;
constexpr std::size_t PNG_WIDTH = 16;
constexpr std::size_t PNG_HEIGHT = 20;

constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_END = "\xFF\xD9";
constexpr std::uint32_t JPEG_MARKER_PREFIX = 0xFF;
constexpr std::size_t JPEG_FRAME_HEIGHT = 5;
constexpr std::size_t JPEG_FRAME_WIDTH = 7;

[[noreturn]] void ThrowDamaged(std::string_view reason) {
  throw ImageError(fmt::format("The image is damaged: {}.", reason));
}

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  if (offset + count > bytes.size()) ThrowDamaged("it is cut short");
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, count)) {
    value = value << 8U | static_cast<unsigned char>(byte);
  }
  return value;
}

void CheckSize(std::uint32_t width, std::uint32_t height) {
  if (width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE) {
    throw ImageError(fmt::format("The image is too large: {} x {} pixels.", width, height));
  }
}

void CheckPng(std::string_view bytes) {
  CheckSize(ReadBigEndian(bytes, PNG_WIDTH, 4), ReadBigEndian(bytes, PNG_HEIGHT, 4));
  if (!bytes.substr(PNG_FIRST_CHUNK_TYPE).starts_with("IHDR")) ThrowDamaged("it has no header");
}

/// Markers C0 to CF start a frame, apart from three that carry tables.
bool StartsJpegFrame(std::uint32_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Other markers have no length, and would let a frame hide from the walk over the segments.
bool StartsJpegSegment(std::uint32_t marker) {
  return marker >= 0xC0 && (marker < 0xD0 || marker > 0xDA);
}

void CheckJpeg(std::string_view bytes) {
  std::size_t offset = JPEG_START.size();
  while (true) {
    const std::uint32_t marker = ReadBigEndian(bytes, offset + 1, 1);
    if (ReadBigEndian(bytes, offset, 1) != JPEG_MARKER_PREFIX || !StartsJpegSegment(marker)) {
      ThrowDamaged("it has no header");
    }
    if (StartsJpegFrame(marker)) break;
    const bool isPadding = marker == JPEG_MARKER_PREFIX;
    offset += isPadding ? 1 : 2 + ReadBigEndian(bytes, offset + 2, 2);
  }
  CheckSize(ReadBigEndian(bytes, offset + JPEG_FRAME_WIDTH, 2),
            ReadBigEndian(bytes, offset + JPEG_FRAME_HEIGHT, 2));

  // The decoder would fill the missing rows with grey and report success.
  if (bytes.find(JPEG_END, offset) == std::string_view::npos) ThrowDamaged("it is cut short");
}

/// The decoders otherwise start on first use, which is not safe from two threads at once.
void StartDecoders() {
  [[maybe_unused]] static const int STARTED = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlPtr<SDL_RWops> OpenStream(std::string_view bytes) {
  if (bytes.empty()) ThrowDamaged("it is empty");
  if (bytes.size() > std::numeric_limits<int>::max()) throw ImageError("The image is too large.");
  return SdlPtr<SDL_RWops>(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

Bitmap TakeDecoded(SDL_Surface* decoded) {
  const SdlPtr<SDL_Surface> surface(decoded);
  if (!surface) ThrowDamaged(IMG_GetError());
  return ToBitmap(*surface);
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  StartDecoders();
  if (bytes.starts_with(PNG_SIGNATURE)) {
    CheckPng(bytes);
    return TakeDecoded(IMG_LoadPNG_RW(OpenStream(bytes).get()));
  }
  if (bytes.starts_with(JPEG_START)) {
    CheckJpeg(bytes);
    return TakeDecoded(IMG_LoadJPG_RW(OpenStream(bytes).get()));
  }
  throw ImageError("The image is neither a PNG nor a JPEG.");
}

Bitmap RenderSvg(std::string_view svg, int width) {
  return TakeDecoded(IMG_LoadSizedSVG_RW(OpenStream(svg).get(), width, 0));
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  StartDecoders();
  Bitmap pixels = bitmap;
  const SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), pixels.Width(), pixels.Height(),
                                         32, pixels.BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw ImageError(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace Engine
