/*
 * Compresses the whole input with a single `deflate` call, into a buffer sized for the worst case
 * and then cut to the bytes written.
 */
#include "engine/codec/gzip.h"

#include <limits>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine {
namespace {

// zlib writes a gzip header and trailer when 16 is added to the window size.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
                   DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("Cannot start the gzip compressor.");
  }
  // Created only once initialising has succeeded; it frees the compressor's state on every way out
  // from here, exceptions included.
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

  const uLong worstCase = deflateBound(&stream, bytes.size());
  // zlib counts both buffers in `uInt`. The bound is larger than the input, so this one check
  // covers both narrowing casts below.
  if (worstCase > std::numeric_limits<uInt>::max()) {
    throw std::length_error("Too much data to compress in one piece.");
  }
  std::string compressed(worstCase, '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  // With room for the worst case, one finishing call reaches the end of the stream; any other
  // result means failure.
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
    throw std::runtime_error("The gzip compressor failed.");
  }
  compressed.resize(stream.total_out);
  return compressed;
}

}  // namespace Engine
