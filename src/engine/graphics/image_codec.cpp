#include "engine/graphics/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/graphics/image_errors.h"
#include "engine/graphics/jpeg_decoder.h"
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

namespace {

using ImageErrors::CheckSize;
using ImageErrors::ThrowDamaged;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t PNG_FIRST_CHUNK_TYPE = 12;
constexpr std::size_t PNG_WIDTH = 16;
constexpr std::size_t PNG_HEIGHT = 20;
/// A chunk's length, type and checksum, around its data.
constexpr std::size_t PNG_CHUNK_FRAME = 12;
constexpr std::size_t PNG_CHUNK_TYPE = 4;

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  if (offset + count > bytes.size()) ThrowDamaged("it is cut short");
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, count)) {
    value = value << 8U | static_cast<unsigned char>(byte);
  }
  return value;
}

void CheckPng(std::string_view bytes) {
  CheckSize(ReadBigEndian(bytes, PNG_WIDTH, 4), ReadBigEndian(bytes, PNG_HEIGHT, 4));
  if (!bytes.substr(PNG_FIRST_CHUNK_TYPE).starts_with("IHDR")) ThrowDamaged("it has no header");

  // Every chunk must be whole, up to the end chunk: the decoder stops at the last row it needs.
  std::size_t chunk = PNG_SIGNATURE.size();
  while (true) {
    const std::size_t next = chunk + PNG_CHUNK_FRAME + ReadBigEndian(bytes, chunk, 4);
    if (next > bytes.size()) ThrowDamaged("it is cut short");
    if (bytes.substr(chunk + PNG_CHUNK_TYPE, 4) == "IEND") return;
    chunk = next;
  }
}

/// The decoders otherwise start on first use, which is not safe from two threads at once.
void StartDecoders() { [[maybe_unused]] static const int STARTED = IMG_Init(IMG_INIT_PNG); }

/// A file's bytes as the decoders read them. A read that finds no more is marked, and is given
/// bytes that no decoder takes for image data, as the PNG decoder does not heed a short read: it
/// would go on with whatever its buffer held before, and may read the same chunk for ever.
class ImageStream {
 public:
  explicit ImageStream(std::string_view bytes) : _bytes(bytes) {
    if (bytes.empty()) ThrowDamaged("it is empty");
    _native.type = SDL_RWOPS_UNKNOWN;
    _native.hidden.unknown.data1 = this;
    _native.size = [](SDL_RWops* native) { return Of(native).Size(); };
    _native.seek = [](SDL_RWops* native, Sint64 offset, int whence) {
      return Of(native).Seek(offset, whence);
    };
    _native.read = [](SDL_RWops* native, void* buffer, std::size_t size, std::size_t count) {
      return Of(native).Read(static_cast<char*>(buffer), size, count);
    };
    _native.write = [](SDL_RWops* /*native*/, const void* /*bytes*/, std::size_t /*size*/,
                       std::size_t /*count*/) -> std::size_t { return 0; };
    _native.close = [](SDL_RWops* /*native*/) { return 0; };
  }
  ImageStream(const ImageStream&) = delete;
  ImageStream& operator=(const ImageStream&) = delete;
  ~ImageStream() = default;

  SDL_RWops* Native() { return &_native; }
  /// Whether the decoder asked for more than the file holds.
  bool CutShort() const { return _cutShort; }

 private:
  /// Fills what is asked for beyond the end. Read as a chunk length it is out of range, and as
  /// compressed data it starts a block of a kind that does not exist.
  static constexpr unsigned char FILLER = 0xFF;

  static ImageStream& Of(SDL_RWops* native) {
    return *static_cast<ImageStream*>(native->hidden.unknown.data1);
  }

  Sint64 Size() const { return static_cast<Sint64>(_bytes.size()); }

  Sint64 Seek(Sint64 offset, int whence) {
    const Sint64 from = whence == RW_SEEK_CUR   ? static_cast<Sint64>(_position)
                        : whence == RW_SEEK_END ? Size()
                                                : 0;
    const Sint64 wanted = from + offset;
    if (wanted < 0) return SDL_SetError("Seek before the start of an image");
    if (wanted > Size()) _cutShort = true;
    _position = static_cast<std::size_t>(std::min(wanted, Size()));
    return static_cast<Sint64>(_position);
  }

  /// Like `fread`: it gives the number of whole items read.
  std::size_t Read(char* buffer, std::size_t size, std::size_t count) {
    if (size == 0 || count == 0) return 0;
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, _bytes.size() - _position);
    std::memcpy(buffer, _bytes.data() + _position, given);
    std::memset(buffer + given, FILLER, wanted - given);
    _position += given;
    if (given < size) _cutShort = true;
    return given / size;
  }

  std::string_view _bytes;
  std::size_t _position = 0;
  bool _cutShort = false;
  SDL_RWops _native{};
};

/// Refuses what the decoder made of a file that it could not read to its end.
Bitmap DecodePng(std::string_view bytes) {
  ImageStream stream(bytes);
  const SdlPtr<SDL_Surface> surface(IMG_LoadPNG_RW(stream.Native()));
  if (stream.CutShort()) ThrowDamaged("it is cut short");
  if (!surface) ThrowDamaged(IMG_GetError());
  return ToBitmap(*surface);
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  StartDecoders();
  if (bytes.starts_with(PNG_SIGNATURE)) {
    CheckPng(bytes);
    return DecodePng(bytes);
  }
  if (bytes.starts_with("\xFF\xD8")) {
    return DecodeJpeg(bytes);
  }
  throw ImageError("The image is neither a PNG nor a JPEG.");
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
