/*
 * Reads a zip archive from its end backwards and holds its parts against one another, without
 * unpacking anything. ReadZipLayout takes the directory's place from FindDirectory and its records
 * from ReadCentral; CheckPacking and CheckLocal then test each entry by itself, and a last pass
 * over the sorted spans tests the entries against one another. Numbers are read through Reader,
 * which stops at the end of the stretch it was given. A failed check throws through Refuse, so the
 * caller gets either the whole layout or none of it.
 */
#include "engine/files/zip_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::uint32_t LOCAL_SIGNATURE = 0x04034b50;
constexpr std::uint32_t CENTRAL_SIGNATURE = 0x02014b50;
constexpr std::uint32_t END64_SIGNATURE = 0x06064b50;
constexpr std::uint32_t LOCATOR64_SIGNATURE = 0x07064b50;
/// The end of the directory: "PK", 5, 6.
constexpr std::string_view END_MAGIC = "PK\5\6";

// The fixed part of each structure; names, extra fields and comments come on top of it.
constexpr std::size_t LOCAL_SIZE = 30;
constexpr std::size_t CENTRAL_SIZE = 46;
constexpr std::size_t END_SIZE = 22;
constexpr std::size_t END64_SIZE = 56;
constexpr std::size_t LOCATOR64_SIZE = 20;
// The comment's length is a 16-bit number, which limits how far back the end record can lie.
constexpr std::size_t MAX_COMMENT = 0xFFFF;

constexpr std::uint16_t ZIP64_FIELD = 0x0001;
// A field with all its bits set marks a number that did not fit and stands in the zip64 structures
// instead.
constexpr std::uint16_t MAX16 = 0xFFFF;
constexpr std::uint32_t MAX32 = 0xFFFFFFFF;

constexpr std::uint16_t ENCRYPTED = 1U << 0U;
constexpr std::uint16_t SIZES_AFTER_DATA = 1U << 3U;
constexpr std::uint16_t STRONGLY_ENCRYPTED = 1U << 6U;

constexpr std::uint16_t STORED = 0;
constexpr std::uint16_t DEFLATED = 8;
/// Deflate spends at least two bits on each copy, and a copy is at most 258 bytes long.
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;

[[noreturn]] void Refuse(std::string_view reason) {
  throw std::runtime_error(fmt::format("Damaged zip archive: {}.", reason));
}

/// Little-endian numbers from a stretch of the archive, which must hold them.
class Reader {
 public:
  Reader(std::string_view bytes, std::uint64_t at, std::uint64_t length) {
    // Comparing `length` with what is left after `at`, instead of adding the two, cannot wrap
    // round for huge 64-bit numbers taken from the archive.
    if (at > bytes.size() || length > bytes.size() - at) Refuse("it is cut short");
    _rest = bytes.substr(at, length);
  }

  std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
  std::uint64_t U64() { return Number(8); }
  std::string_view Take(std::size_t count) {
    if (count > _rest.size()) Refuse("it is cut short");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }
  void Skip(std::size_t count) { Take(count); }
  std::size_t Left() const { return _rest.size(); }

 private:
  // Starts from the last byte so that the first ends up lowest: the bytes 34 12 give 0x12, then
  // 0x1234. The cast to unsigned keeps a byte above 0x7F from spreading its sign over the higher
  // bits.
  std::uint64_t Number(std::size_t width) {
    const std::string_view taken = Take(width);
    std::uint64_t value = 0;
    for (std::size_t index = width; index-- > 0;) {
      value = (value << 8U) | static_cast<unsigned char>(taken[index]);
    }
    return value;
  }

  std::string_view _rest;
};

/// The zip64 numbers in an extra field, for those of `fields` that are too large for their 32 bits.
/// A header without them keeps the marks, as the library that unpacks does.
void ReadZip64(std::string_view extra, std::initializer_list<std::uint64_t*> fields) {
  Reader reader(extra, 0, extra.size());
  // Each extra field begins with four bytes of id and length; a shorter remainder is ignored, but
  // a length that runs past the end is refused by Take.
  while (reader.Left() >= 4) {
    const std::uint16_t id = reader.U16();
    const std::uint16_t length = reader.U16();
    const std::string_view body = reader.Take(length);
    if (id != ZIP64_FIELD) continue;
    Reader numbers(body, 0, body.size());
    for (std::uint64_t* field : fields) {
      // The zip64 field holds numbers only for the marked fields, packed without gaps, so the
      // order of `fields` must be the order in which the format stores them. A body too short for
      // them is refused.
      if (*field == MAX32) *field = numbers.U64();
    }
    // Only the first zip64 field counts; a second one is not looked at.
    return;
  }
}

/// Where the directory's records lie, and how many there are.
struct Directory {
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint64_t count = 0;
  /// Where what follows the directory begins.
  std::uint64_t end = 0;
};

Directory FindDirectory(std::string_view bytes) {
  if (bytes.size() < END_SIZE) Refuse("it has no directory");
  // The last record that its comment fits after.
  std::size_t at = bytes.size() - END_SIZE;
  // The search covers each place a comment of up to 65535 bytes allows. An archive of 100000 bytes
  // is searched from 99978 down to 34443, one of 100 bytes from 78 down to 0.
  const std::size_t lowest = at > MAX_COMMENT ? at - MAX_COMMENT : 0;
  for (;; --at) {
    if (bytes.substr(at, END_MAGIC.size()) == END_MAGIC) {
      Reader comment(bytes, at + END_SIZE - 2, 2);
      // The magic may also turn up by chance inside a comment, so a match counts only if the
      // comment length in the record's last two bytes fits into what follows.
      if (comment.U16() <= bytes.size() - at - END_SIZE) break;
    }
    // Tested before the loop steps down, as `at` is unsigned and would wrap round below zero.
    if (at == lowest) Refuse("it has no directory");
  }

  Reader end(bytes, at, END_SIZE);
  end.Skip(4);
  const std::uint16_t disk = end.U16();
  const std::uint16_t directoryDisk = end.U16();
  const std::uint16_t countHere = end.U16();
  Directory directory{.count = end.U16()};
  directory.size = end.U32();
  directory.offset = end.U32();
  directory.end = at;
  if (disk != 0 || directoryDisk != 0 || countHere != directory.count) {
    Refuse("it spans several disks");
  }

  // The zip64 locator, if there is one, stands directly before the end record. Without room for it
  // or without its signature the plain record is the whole answer.
  if (at < LOCATOR64_SIZE) return directory;
  Reader locator(bytes, at - LOCATOR64_SIZE, LOCATOR64_SIZE);
  if (locator.U32() != LOCATOR64_SIGNATURE) return directory;
  locator.Skip(4);
  const std::uint64_t end64At = locator.U64();
  // The first comparison guards the subtraction in the second. Together they demand that the whole
  // zip64 record fits before the locator.
  if (end64At > at - LOCATOR64_SIZE || at - LOCATOR64_SIZE - end64At < END64_SIZE) {
    Refuse("its zip64 directory is out of place");
  }
  Reader end64(bytes, end64At, END64_SIZE);
  if (end64.U32() != END64_SIGNATURE) Refuse("its zip64 directory is missing");
  // Passes over the record's own size and its two version numbers.
  end64.Skip(8 + 2 + 2);
  const std::uint32_t disk64 = end64.U32();
  const std::uint32_t directoryDisk64 = end64.U32();
  const std::uint64_t countHere64 = end64.U64();
  const std::uint64_t count64 = end64.U64();
  const std::uint64_t size64 = end64.U64();
  const std::uint64_t offset64 = end64.U64();
  if (disk64 != 0 || directoryDisk64 != 0 || countHere64 != count64) {
    Refuse("it spans several disks");
  }
  // Each number in the plain record must be either the mark or the same as its zip64 counterpart,
  // so that readers going by either record find the same directory.
  const bool agrees = (directory.count == MAX16 || directory.count == count64) &&
                      (directory.size == MAX32 || directory.size == size64) &&
                      (directory.offset == MAX32 || directory.offset == offset64);
  if (!agrees) Refuse("its two directories disagree");
  // With zip64 the directory has to end before the zip64 record, which comes earlier than the
  // plain one.
  return {.offset = offset64, .size = size64, .count = count64, .end = end64At};
}

/// An entry as its record in the directory gives it.
struct Central {
  ZipRecord record;
  std::uint64_t headerOffset = 0;
};

// Takes exactly one record, variable parts included, and leaves `directory` at the start of the
// next. The fields must be read in this order, since Reader only moves forward.
Central ReadCentral(Reader& directory) {
  if (directory.U32() != CENTRAL_SIGNATURE) Refuse("its directory is broken");
  Central entry;
  ZipRecord& record = entry.record;
  directory.Skip(4);
  record.flags = directory.U16();
  record.method = directory.U16();
  // The time and date of the last change.
  directory.Skip(4);
  record.crc = directory.U32();
  record.compressedSize = directory.U32();
  record.size = directory.U32();
  const std::uint16_t nameLength = directory.U16();
  const std::uint16_t extraLength = directory.U16();
  const std::uint16_t commentLength = directory.U16();
  directory.Skip(2 + 2 + 4);
  entry.headerOffset = directory.U32();
  record.rawName = directory.Take(nameLength);
  // The zip64 field has the unpacked size before the packed one, the reverse of their order in the
  // record above.
  ReadZip64(directory.Take(extraLength),
            {&record.size, &record.compressedSize, &entry.headerOffset});
  directory.Skip(commentLength);
  return entry;
}

/// Checks the header before the entry's data against its record, and gives where the data ends.
std::uint64_t CheckLocal(std::string_view bytes, const Central& entry, std::uint64_t limit) {
  const ZipRecord& record = entry.record;
  const auto refuse = [&](std::string_view reason) {
    Refuse(fmt::format("the entry \"{}\" {}", record.rawName, reason));
  };
  // ReadZipLayout passes the directory's offset as `limit`, so a header has to lie wholly before
  // the directory. The first comparison keeps the subtraction from wrapping round.
  if (entry.headerOffset > limit || limit - entry.headerOffset < LOCAL_SIZE) {
    refuse("lies outside the archive");
  }
  // Bounded by `limit` rather than by the archive's end, so a long name or extra field cannot
  // reach into the directory.
  Reader local(bytes, entry.headerOffset, limit - entry.headerOffset);
  if (local.U32() != LOCAL_SIGNATURE) refuse("has no header");
  local.Skip(2);
  const std::uint16_t flags = local.U16();
  const std::uint16_t method = local.U16();
  local.Skip(4);
  const std::uint32_t crc = local.U32();
  std::uint64_t compressedSize = local.U32();
  std::uint64_t size = local.U32();
  const std::uint16_t nameLength = local.U16();
  const std::uint16_t extraLength = local.U16();
  const std::string_view name = local.Take(nameLength);
  const std::string_view extra = local.Take(extraLength);
  // Its header gives both sizes in the zip64 field if either is too large.
  if (size == MAX32 || compressedSize == MAX32) {
    // Both are marked even if only one was, because ReadZip64 passes over unmarked fields: with
    // only the packed size marked, it would be given the first eight bytes, which hold the
    // unpacked size.
    size = compressedSize = MAX32;
    ReadZip64(extra, {&size, &compressedSize});
  }

  constexpr std::uint16_t MEANINGFUL_FLAGS = ENCRYPTED | SIZES_AFTER_DATA | STRONGLY_ENCRYPTED;
  if (name != record.rawName) refuse("has another name in its header");
  // The exclusive or leaves the bits in which the two differ; differences outside the mask do not
  // matter here.
  if (method != record.method || ((flags ^ record.flags) & MEANINGFUL_FLAGS) != 0) {
    refuse("is packed otherwise than its header says");
  }
  // Sizes that follow the data may be left as zero before it.
  const bool later = (record.flags & SIZES_AFTER_DATA) != 0;
  // Judged for each number by itself: with the flag set, a zero checksum passes beside a filled-in
  // size, but a number other than zero must still match the record.
  const auto agrees = [later](std::uint64_t here, std::uint64_t there) {
    return here == there || (later && here == 0);
  };
  if (!agrees(crc, record.crc) || !agrees(compressedSize, record.compressedSize) ||
      !agrees(size, record.size)) {
    refuse("has other sizes or checksum in its header");
  }
  const std::uint64_t dataAt = entry.headerOffset + LOCAL_SIZE + nameLength + extraLength;
  // `local` has already read up to `dataAt`, so that is at most `limit` and the subtraction cannot
  // wrap round.
  if (record.compressedSize > limit - dataAt) refuse("runs past its room in the archive");
  return dataAt + record.compressedSize;
}

void CheckPacking(const ZipRecord& record) {
  const auto refuse = [&](std::string_view reason) {
    Refuse(fmt::format("the entry \"{}\" {}", record.rawName, reason));
  };
  if ((record.flags & (ENCRYPTED | STRONGLY_ENCRYPTED)) != 0) refuse("is encrypted");
  if (record.method == STORED) {
    if (record.size != record.compressedSize) refuse("is stored, but not at its size");
  } else if (record.method == DEFLATED) {
    // Dividing avoids the overflow that multiplying the packed size could bring. As the division
    // rounds down, 10 packed bytes pass with up to 11351 unpacked ones and are refused from 11352
    // on.
    if (record.size / MAX_DEFLATE_RATIO > record.compressedSize) {
      refuse("is larger than its packed bytes can hold");
    }
  } else {
    refuse(fmt::format("is packed by method {}, which is not read", record.method));
  }
}

}  // namespace

std::vector<ZipRecord> ReadZipLayout(std::string_view bytes) {
  const Directory directory = FindDirectory(bytes);
  // The offset is compared first so that the subtraction holds; after this the directory ends no
  // later than its end record begins.
  if (directory.offset > directory.end || directory.size > directory.end - directory.offset) {
    Refuse("its directory lies outside it");
  }
  // Bounds the count before it is used to reserve memory. A directory of 1000 bytes has room for
  // at most 21 records of 46 bytes, whatever count it claims.
  if (directory.count > directory.size / CENTRAL_SIZE) Refuse("its directory is cut short");
  Reader reader(bytes, directory.offset, directory.size);
  std::vector<Central> entries;
  entries.reserve(directory.count);
  for (std::uint64_t index = 0; index < directory.count; ++index) {
    entries.push_back(ReadCentral(reader));
  }
  // Bytes left over mean that the stated count and size do not describe the same directory.
  if (reader.Left() != 0) Refuse("its directory holds more than its entries");

  // Each entry's header and data, by where they begin, must end before the next one begins.
  struct Span {
    std::uint64_t begin;
    std::uint64_t end;
    const ZipRecord* record;
  };
  std::vector<Span> spans;
  spans.reserve(entries.size());
  for (const Central& entry : entries) {
    CheckPacking(entry.record);
    // The span points into `entries`, which therefore must not grow or be reordered from here on.
    spans.push_back({.begin = entry.headerOffset,
                     .end = CheckLocal(bytes, entry, directory.offset),
                     .record = &entry.record});
  }
  // In this order it is enough to compare neighbours: if each span ends before the next begins,
  // none can reach a later one. Two records that share one header get the same beginning and are
  // caught as well.
  std::ranges::sort(spans, {}, &Span::begin);
  for (std::size_t index = 1; index < spans.size(); ++index) {
    if (spans[index].begin < spans[index - 1].end) {
      Refuse(fmt::format("the entries \"{}\" and \"{}\" share bytes",
                         spans[index - 1].record->rawName, spans[index].record->rawName));
    }
  }

  std::vector<ZipRecord> records;
  records.reserve(entries.size());
  // Moving the records empties those the spans point to, so it has to follow the overlap check.
  // Only the spans were sorted, so the directory's order is kept.
  for (Central& entry : entries) records.push_back(std::move(entry.record));
  return records;
}

}  // namespace Engine
