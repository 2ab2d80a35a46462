#include "engine/graphics/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/graphics/sdl_support.h"

namespace Engine {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t PNG_FIRST_CHUNK_TYPE = 12;
constexpr std::size_t PNG_WIDTH = 16;
constexpr std::size_t PNG_HEIGHT = 20;
/// A chunk's length, type and checksum, around its data.
constexpr std::size_t PNG_CHUNK_FRAME = 12;
constexpr std::size_t PNG_CHUNK_TYPE = 4;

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

  // Every chunk must be whole, up to the end chunk: the decoder stops at the last row it needs.
  std::size_t chunk = PNG_SIGNATURE.size();
  while (true) {
    const std::size_t next = chunk + PNG_CHUNK_FRAME + ReadBigEndian(bytes, chunk, 4);
    if (next > bytes.size()) ThrowDamaged("it is cut short");
    if (bytes.substr(chunk + PNG_CHUNK_TYPE, 4) == "IEND") return;
    chunk = next;
  }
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
template <class Load>
Bitmap Decode(std::string_view bytes, bool mustBeWhole, const Load& load) {
  ImageStream stream(bytes);
  const SdlPtr<SDL_Surface> surface(load(stream.Native()));
  if (mustBeWhole && stream.CutShort()) ThrowDamaged("it is cut short");
  if (!surface) ThrowDamaged(IMG_GetError());
  return ToBitmap(*surface);
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  StartDecoders();
  if (bytes.starts_with(PNG_SIGNATURE)) {
    CheckPng(bytes);
    return Decode(bytes, true, IMG_LoadPNG_RW);
  }
  if (bytes.starts_with(JPEG_START)) {
    CheckJpeg(bytes);
    return Decode(bytes, true, IMG_LoadJPG_RW);
  }
  throw ImageError("The image is neither a PNG nor a JPEG.");
}

Bitmap RenderSvg(std::string_view svg, int width) {
  // The SVG reader takes the whole file, and finds its end by reading until there is no more.
  return Decode(svg, false,
                [width](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, 0); });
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
