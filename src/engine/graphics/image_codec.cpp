/*
 * Tells an image's format from its first bytes, hands those bytes to the PNG or JPEG decoder, and
 * writes bitmaps out as PNG files. The damage report, size limit and bounded header reads are
 * shared with the decoders, which use them to check a file's own headers before a library parses
 * it.
 */
#include "engine/graphics/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/image_errors.h"
#include "engine/graphics/jpeg_decoder.h"
#include "engine/graphics/png_decoder.h"
#include "engine/graphics/sdl_support.h"

namespace Engine {

void ImageErrors::ThrowDamaged(std::string_view reason) {
  throw ImageError(fmt::format("The image is damaged: {}.", reason));
}

void ImageErrors::CheckSize(double width, double height) {
  // Written so that a side that is no number is refused too.
  if (!(width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE)) {
    throw ImageError(fmt::format("The image is too large: {} x {} pixels.", width, height));
  }
}

std::uint32_t ImageErrors::ReadBigEndian(std::string_view bytes, std::size_t offset,
                                         std::size_t count) {
  if (offset + count > bytes.size()) ThrowDamaged("it is cut short");
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, count)) {
    // The bytes 01 2C give 1, then 1 * 256 + 44 = 300. Without the cast, a byte above 7F could be
    // sign-extended and overwrite the higher bits.
    value = value << 8U | static_cast<unsigned char>(byte);
  }
  return value;
}

namespace {

using ImageErrors::ThrowDamaged;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";

/// The writer otherwise starts on first use, which is not safe from two threads at once.
void StartWriter() { [[maybe_unused]] static const int STARTED = IMG_Init(IMG_INIT_PNG); }

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  if (bytes.empty()) ThrowDamaged("it is empty");
  if (bytes.starts_with(PNG_SIGNATURE)) return DecodePng(bytes);
  if (bytes.starts_with(JPEG_START)) return DecodeJpeg(bytes);
  throw ImageError("The image is neither a PNG nor a JPEG.");
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  StartWriter();
  // The surface borrows its pixels through a writable pointer, so it gets a copy, declared first
  // to outlive it.
  Bitmap pixels = bitmap;
  const SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), pixels.Width(), pixels.Height(),
                                         32, pixels.BytesPerRow(), SDL_PIXELFORMAT_RGBA32));
  // A null surface skips the save, and either failure leaves its reason in SDL's error text.
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw ImageError(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace Engine
