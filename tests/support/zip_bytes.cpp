/*
 * Builds zip archives in memory, number by number, with the lowest byte first. Stored and Deflated
 * turn plain bytes into a body with a matching header; Local appends header and data to one
 * buffer, Central appends a record to another and counts it, and Finish joins the two and adds the
 * closing records. Headers are written as given and not compared with the data. In zip64 mode the
 * narrow size and offset fields hold all ones, and the real numbers go into wider ones.
 */
#include "support/zip_bytes.h"

#include <zlib.h>

#include <stdexcept>

namespace Testing {
namespace {

// In a 32-bit size or offset, this sends a reader to the zip64 numbers instead.
constexpr std::uint32_t MAX32 = 0xFFFFFFFF;
constexpr std::uint16_t PLAIN_VERSION = 20;
constexpr std::uint16_t ZIP64_VERSION = 45;
/// 1 January 1980.
constexpr std::uint16_t FIRST_DAY = 0x21;

// Higher bytes that do not fit `width` are dropped silently: 0x1234 in two bytes gives 0x34, 0x12,
// but 70000 in two bytes becomes 4464.
void Put(std::string& bytes, std::uint64_t value, int width) {
  for (int index = 0; index < width; ++index) {
    bytes += static_cast<char>((value >> (8 * index)) & 0xFFU);
  }
}
void Put16(std::string& bytes, std::uint64_t value) { Put(bytes, value, 2); }
void Put32(std::string& bytes, std::uint64_t value) { Put(bytes, value, 4); }
void Put64(std::string& bytes, std::uint64_t value) { Put(bytes, value, 8); }

std::uint32_t Crc(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

/// The zip64 extra field with these numbers.
std::string Zip64Field(std::initializer_list<std::uint64_t> numbers) {
  std::string field;
  // Field number 1 is zip64. The length after it leaves out these first four bytes, so three
  // numbers give 24.
  Put16(field, 1);
  Put16(field, numbers.size() * 8);
  for (const std::uint64_t number : numbers) Put64(field, number);
  return field;
}

}  // namespace

ZipBody Stored(std::string name, std::string_view bytes) {
  return {.header = {.rawName = std::move(name),
                     .crc = Crc(bytes),
                     .compressedSize = bytes.size(),
                     .size = bytes.size()},
          .data = std::string(bytes)};
}

ZipBody Deflated(std::string name, std::string_view bytes) {
  // A negative window size makes zlib leave out its own header and trailer, which zip entries do
  // not have.
  constexpr int RAW_DEFLATE = -15;
  constexpr int MEMORY_LEVEL = 8;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_DEFLATE, MEMORY_LEVEL,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("Cannot deflate");
  }
  // With room for the worst case, a single deflate call can take all the input and finish.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // Thrown only after deflateEnd, so that the stream's memory is freed on failure too.
  if (result != Z_STREAM_END) throw std::runtime_error("Cannot deflate");
  // The checksum is of the bytes before packing, since readers verify what they have unpacked.
  return {.header = {.rawName = std::move(name),
                     .method = Z_DEFLATED,
                     .crc = Crc(bytes),
                     .compressedSize = packed.size(),
                     .size = bytes.size()},
          .data = std::move(packed)};
}

void ZipBytes::PutShared(std::string& out, const ZipHeader& header, std::size_t extraSize) const {
  Put16(out, _zip64 ? ZIP64_VERSION : PLAIN_VERSION);
  Put16(out, header.flags);
  Put16(out, header.method);
  // The time is midnight and the date is fixed, so the archive does not depend on when it is made.
  Put16(out, 0);
  Put16(out, FIRST_DAY);
  Put32(out, header.crc);
  Put32(out, _zip64 ? MAX32 : header.compressedSize);
  Put32(out, _zip64 ? MAX32 : header.size);
  Put16(out, header.rawName.size());
  Put16(out, extraSize);
}

std::uint64_t ZipBytes::Local(const ZipBody& body) {
  const std::uint64_t offset = _bytes.size();
  const ZipHeader& header = body.header;
  // The zip64 field puts the full size before the compressed one, the reverse of the order in the
  // header itself.
  const std::string extra = _zip64 ? Zip64Field({header.size, header.compressedSize}) : "";
  Put32(_bytes, 0x04034b50);
  PutShared(_bytes, header, extra.size());
  _bytes += header.rawName + extra + body.data;
  return offset;
}

ZipBytes& ZipBytes::Central(const ZipHeader& header, std::uint64_t offset) {
  const std::string extra = _zip64 ? Zip64Field({header.size, header.compressedSize, offset}) : "";
  std::string& out = _directory;
  Put32(out, 0x02014b50);
  // The version that made the entry; the version needed to read it follows as the first shared
  // field.
  Put16(out, _zip64 ? ZIP64_VERSION : PLAIN_VERSION);
  PutShared(out, header, extra.size());
  // The comment's length, the disk number and the two kinds of attributes, all zero.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, 0);
  Put32(out, _zip64 ? MAX32 : offset);
  out += header.rawName + extra;
  ++_count;
  return *this;
}

std::string ZipBytes::Finish() const {
  std::string bytes = _bytes + _directory;
  const std::uint64_t directoryAt = _bytes.size();
  if (_zip64) {
    const std::uint64_t recordAt = bytes.size();
    // The record's length after its signature and this number: 56 bytes in all, less 4 and 8.
    constexpr std::uint64_t RECORD_REST = 44;
    Put32(bytes, 0x06064b50);
    Put64(bytes, RECORD_REST);
    Put16(bytes, ZIP64_VERSION);
    Put16(bytes, ZIP64_VERSION);
    Put32(bytes, 0);
    Put32(bytes, 0);
    Put64(bytes, _count);
    Put64(bytes, _count);
    Put64(bytes, _directory.size());
    Put64(bytes, directoryAt);
    // The locator, which lies just before the end record and tells a reader where the zip64 record
    // begins.
    Put32(bytes, 0x07064b50);
    Put32(bytes, 0);
    Put64(bytes, recordAt);
    Put32(bytes, 1);
  }
  // The end record closes the archive in both modes, as readers look for it first, from the back.
  Put32(bytes, 0x06054b50);
  Put16(bytes, 0);
  Put16(bytes, 0);
  Put16(bytes, _zip64 ? 0xFFFF : _count);
  Put16(bytes, _zip64 ? 0xFFFF : _count);
  Put32(bytes, _zip64 ? MAX32 : _directory.size());
  Put32(bytes, _zip64 ? MAX32 : directoryAt);
  Put16(bytes, 0);
  return bytes;
}

}  // namespace Testing
