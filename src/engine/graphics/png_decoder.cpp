#include "engine/graphics/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/image_codec.h"
#include "engine/graphics/image_errors.h"

namespace Engine {
namespace {

using ImageErrors::ReadBigEndian;
using ImageErrors::ThrowDamaged;

constexpr std::size_t SIGNATURE_SIZE = 8;
constexpr std::size_t FIRST_CHUNK_TYPE = 12;
constexpr std::size_t WIDTH = 16;
constexpr std::size_t HEIGHT = 20;
/// A chunk's length, type and checksum, around its data.
constexpr std::size_t CHUNK_FRAME = 12;
constexpr std::size_t CHUNK_TYPE = 4;
constexpr int RGBA = 4;
constexpr std::size_t MESSAGE_SIZE = 200;

/// The chunks that the decoder skips unread: all but those that make up the pixels. Each name
/// ends in a zero.
constexpr std::string_view SKIPPED_CHUNKS{
    "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0tIME\0pHYs\0oFFs\0pCAL\0sCAL\0hIST\0sBIT\0bKGD\0cHRM\0gAMA"
    "\0",
    80};
constexpr std::size_t CHUNK_NAME_SIZE = 5;

void CheckPng(std::string_view bytes) {
  ImageErrors::CheckSize(ReadBigEndian(bytes, WIDTH, 4), ReadBigEndian(bytes, HEIGHT, 4));
  if (!bytes.substr(FIRST_CHUNK_TYPE).starts_with("IHDR")) ThrowDamaged("it has no header");

  // Every chunk must be whole, up to the end chunk: the decoder stops at the last row it needs.
  std::size_t chunk = SIGNATURE_SIZE;
  while (true) {
    const std::size_t next = chunk + CHUNK_FRAME + ReadBigEndian(bytes, chunk, 4);
    if (next > bytes.size()) ThrowDamaged("it is cut short");
    if (bytes.substr(chunk + CHUNK_TYPE, 4) == "IEND") return;
    chunk = next;
  }
}

/// The decoder, its input and what it reports. The library leaves a failed call with a long jump
/// to `exit`.
struct Decoder {
  explicit Decoder(std::string_view file) : bytes(file) {
    png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, this,
        [](png_structp failed, png_const_charp reason) {
          auto& decoder = *static_cast<Decoder*>(png_get_error_ptr(failed));
          std::strncpy(decoder.message.data(), reason, MESSAGE_SIZE - 1);
          std::longjmp(decoder.exit, 1);  // NOLINT(cert-err52-cpp): the library's own way out.
        },
        [](png_structp /*png*/, png_const_charp /*message*/) {});
    if (png != nullptr) info = png_create_info_struct(png);
    if (info == nullptr) throw std::bad_alloc();
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

  /// Throws `ImageError` for what stopped the decoder.
  [[noreturn]] void Refuse() const {
    if (cutShort) ThrowDamaged("it is cut short");
    std::string reason(message.data());
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
    ThrowDamaged(reason);
  }

  std::string_view bytes;
  std::size_t position = 0;
  bool cutShort = false;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf exit{};
  std::array<char, MESSAGE_SIZE> message{};
};

// The two steps below hold nothing that needs destroying, as a long jump may leave them.

/// Sets the decoder to give four bytes a pixel, eight bits each, whatever the file holds.
bool ReadHeader(Decoder& decoder, png_uint_32& width, png_uint_32& height) {
  if (setjmp(decoder.exit) != 0) return false;  // NOLINT(cert-err52-cpp)
  png_structp png = decoder.png;
  png_set_read_fn(png, &decoder, [](png_structp reading, png_bytep buffer, std::size_t size) {
    auto& input = *static_cast<Decoder*>(png_get_io_ptr(reading));
    if (size > input.bytes.size() - input.position) {
      input.cutShort = true;
      png_error(reading, "cut short");
    }
    std::memcpy(buffer, input.bytes.data() + input.position, size);
    input.position += size;
  });
  png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER,
                              reinterpret_cast<png_const_bytep>(SKIPPED_CHUNKS.data()),
                              static_cast<int>(SKIPPED_CHUNKS.size() / CHUNK_NAME_SIZE));
  png_read_info(png, decoder.info);

  png_set_strip_16(png);
  png_set_packing(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, decoder.info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, decoder.info);
  width = png_get_image_width(png, decoder.info);
  height = png_get_image_height(png, decoder.info);
  return true;
}

bool ReadPixels(Decoder& decoder, png_bytepp rows) {
  if (setjmp(decoder.exit) != 0) return false;  // NOLINT(cert-err52-cpp)
  png_read_image(decoder.png, rows);
  return true;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) {
  CheckPng(bytes);
  Decoder decoder(bytes);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  if (!ReadHeader(decoder, width, height)) decoder.Refuse();
  ImageErrors::CheckSize(width, height);
  if (png_get_rowbytes(decoder.png, decoder.info) != std::size_t{width} * RGBA) {
    ThrowDamaged("its pixels are of an unknown kind");
  }
  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  std::vector<png_bytep> rows(height);
  for (png_uint_32 row = 0; row < height; ++row) {
    rows[row] = reinterpret_cast<png_bytep>(&bitmap.At(0, static_cast<int>(row)));
  }
  if (!ReadPixels(decoder, rows.data())) decoder.Refuse();
  return bitmap;
}

}  // namespace Engine
