#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/zip_layout.h"

namespace Testing {

/// What an entry's header says of it, before its data or in the archive's directory. A test may
/// make the two disagree.
using ZipHeader = Engine::ZipRecord;

/// An entry's header, and its data as it lies in the archive.
struct ZipBody {
  ZipHeader header;
  std::string data;
};

ZipBody Stored(std::string name, std::string_view bytes);
ZipBody Deflated(std::string name, std::string_view bytes);

/// A zip archive written byte by byte, however wrong a test wants its headers. Sizes and offsets
/// are written in zip64 fields if asked.
class ZipBytes {
 public:
  explicit ZipBytes(bool zip64 = false) : _zip64(zip64) {}

  /// An entry whose two headers agree.
  ZipBytes& Add(const ZipBody& body) {
    Central(body.header, Local(body));
    return *this;
  }
  /// Writes a header and the data after it; gives where the header begins.
  std::uint64_t Local(const ZipBody& body);
  /// Lists an entry in the directory, with its header at `offset`.
  ZipBytes& Central(const ZipHeader& header, std::uint64_t offset);
  /// The headers and data written so far.
  const std::string& Written() const { return _bytes; }
  /// The archive so far, with its directory and the end of it.
  std::string Finish() const;

 private:
  /// The fields that a local header and a directory record share, from the version needed to the
  /// length of the extra fields.
  void PutShared(std::string& out, const ZipHeader& header, std::size_t extraSize) const;

  bool _zip64;
  std::string _bytes;
  std::string _directory;
  std::uint64_t _count = 0;
};

}  // namespace Testing
