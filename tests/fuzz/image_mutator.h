#pragma once

// The decoders are not instrumented, so the fuzzer cannot learn from them how a file is built, and
// a flipped byte seldom gets past the first check. These edits work a PNG chunk or a JPEG segment
// at a time and keep their lengths and checksums whole, so one step can make a file with a
// thousand scans, a repeated chunk or a frame of the largest size that is decoded.

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image_codec.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzzing::ImageEdits {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";
/// A PNG chunk's length and type before its data, and its checksum after.
constexpr std::size_t PNG_CHUNK_HEAD = 8;
constexpr std::size_t PNG_CHUNK_TAIL = 4;
/// Where the header chunk holds the picture's size.
constexpr std::size_t PNG_WIDTH = 8;
constexpr std::size_t PNG_HEIGHT = 12;
/// A JPEG segment's marker and length.
constexpr std::size_t JPEG_SEGMENT_HEAD = 4;
constexpr std::size_t JPEG_FRAME_HEIGHT = 5;
constexpr std::size_t JPEG_FRAME_WIDTH = 7;
constexpr std::uint8_t JPEG_SCAN = 0xDA;
/// The most copies of a piece that one edit makes, as a power of two.
constexpr unsigned MOST_COPIES_BITS = 12;

/// The pieces of a file, which put together again give the file.
using Pieces = std::vector<std::string>;

inline std::uint8_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

inline std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t index = at; index < at + count; ++index)
    value = value << 8U | Byte(bytes, index);
  return value;
}

inline void PutBigEndian(std::string& bytes, std::size_t at, std::size_t count,
                         std::uint32_t value) {
  for (std::size_t index = at + count; index-- > at; value >>= 8U) {
    bytes[index] = static_cast<char>(value & 0xFFU);
  }
}

/// The signature, then each chunk: what follows a chunk cut short is part of it.
inline Pieces SplitPng(std::string_view bytes) {
  Pieces pieces{std::string(PNG_SIGNATURE)};
  for (std::size_t at = PNG_SIGNATURE.size(); at < bytes.size();) {
    std::size_t end = bytes.size();
    if (at + PNG_CHUNK_HEAD <= bytes.size()) {
      end = std::min<std::size_t>(end,
                                  at + PNG_CHUNK_HEAD + BigEndian(bytes, at, 4) + PNG_CHUNK_TAIL);
    }
    pieces.emplace_back(bytes.substr(at, end - at));
    at = end;
  }
  return pieces;
}

/// Where coded data that starts at `at` ends: at the next marker other than a restart.
inline std::size_t CodedDataEnd(std::string_view bytes, std::size_t at) {
  for (; at + 1 < bytes.size(); ++at) {
    const std::uint8_t next = Byte(bytes, at + 1);
    if (Byte(bytes, at) == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7)) return at;
  }
  return bytes.size();
}

/// The start, then each marker with its segment. A scan's header keeps its coded data with it.
inline Pieces SplitJpeg(std::string_view bytes) {
  Pieces pieces{std::string(JPEG_START)};
  for (std::size_t at = JPEG_START.size(); at < bytes.size();) {
    std::size_t end = bytes.size();
    if (Byte(bytes, at) != 0xFF || at + 1 == bytes.size()) {
      end = CodedDataEnd(bytes, at);
    } else if (const std::uint8_t marker = Byte(bytes, at + 1); marker == 0xFF) {
      end = at + 1;  // Fill.
    } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
      end = at + 2;  // Markers without a length.
    } else if (at + JPEG_SEGMENT_HEAD <= bytes.size()) {
      end = std::min<std::size_t>(end, at + 2 + BigEndian(bytes, at + 2, 2));
      if (marker == JPEG_SCAN) end = CodedDataEnd(bytes, end);
    }
    end = std::max(end, at + 1);
    pieces.emplace_back(bytes.substr(at, end - at));
    at = end;
  }
  return pieces;
}

inline bool IsPngChunk(const std::string& piece) {
  return piece.size() >= PNG_CHUNK_HEAD + PNG_CHUNK_TAIL;
}

/// Sets a chunk's length and checksum, or a segment's length, to what the piece now holds.
inline void MakeWhole(std::string& piece, bool isPng) {
  if (isPng) {
    if (!IsPngChunk(piece)) return;
    PutBigEndian(piece, 0, 4,
                 static_cast<std::uint32_t>(piece.size() - PNG_CHUNK_HEAD - PNG_CHUNK_TAIL));
    const auto* typed = reinterpret_cast<const Bytef*>(piece.data() + 4);
    PutBigEndian(piece, piece.size() - PNG_CHUNK_TAIL, 4,
                 crc32(0, typed, static_cast<uInt>(piece.size() - 4 - PNG_CHUNK_TAIL)));
    return;
  }
  if (piece.size() < JPEG_SEGMENT_HEAD || Byte(piece, 0) != 0xFF) return;
  const std::uint8_t marker = Byte(piece, 1);
  // A scan's length is that of its header alone, before the coded data.
  if (marker >= 0xC0 && marker != JPEG_SCAN && (marker < 0xD0 || marker > 0xD9) && marker != 0xFF)
    PutBigEndian(piece, 2, 2, static_cast<std::uint32_t>(piece.size() - 2));
}

/// Lets the fuzzer's own mutations change `bytes`, within `maxSize`.
inline std::string MutateBytes(std::string bytes, std::size_t maxSize) {
  const std::size_t size = bytes.size();
  bytes.resize(std::max(maxSize, size));
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size,
                                std::max(maxSize, size)));
  return bytes;
}

/// Makes one random edit to the pieces of a PNG or JPEG file.
class Editor {
 public:
  Editor(std::string_view file, std::size_t maxSize, unsigned seed)
      : _file(file),
        _maxSize(maxSize),
        _isPng(file.starts_with(PNG_SIGNATURE)),
        _random(seed),
        _pieces(_isPng ? SplitPng(file) : SplitJpeg(file)),
        _edited(1 + Pick(_pieces.size() - 1)) {}  // Never the signature or the start.

  /// The edited file, no longer than the most that was asked for.
  std::string Edit() {
    enum Kind : std::uint8_t { REPEAT, REMOVE, COPY, CHANGE_INSIDE, ENLARGE, CHANGE_BYTES, EDITS };
    switch (_pieces.size() < 2 ? CHANGE_BYTES : Pick(EDITS)) {
      case REPEAT:
        Repeat();
        break;
      case REMOVE:
        _pieces.erase(Edited());
        break;
      case COPY: {
        const std::string copy = *Edited();
        _pieces.insert(_pieces.begin() + static_cast<std::ptrdiff_t>(1 + Pick(_pieces.size())),
                       copy);
        break;
      }
      case CHANGE_INSIDE:
        ChangeInside();
        break;
      case ENLARGE:
        Enlarge();
        break;
      default:
        return ChangeBytes();
    }
    return Joined();
  }

 private:
  std::size_t Pick(std::size_t count) {
    return count == 0 ? 0 : static_cast<std::size_t>(_random() % count);
  }

  Pieces::iterator Edited() { return _pieces.begin() + static_cast<std::ptrdiff_t>(_edited); }

  std::string Joined() const {
    std::string joined;
    for (const std::string& piece : _pieces) joined += piece;
    joined.resize(std::min(joined.size(), _maxSize));
    return joined;
  }

  /// From one copy to a few thousand, each number of digits as likely as the next, so that a scan
  /// can be decoded a thousand times.
  void Repeat() {
    const std::size_t room =
        (_maxSize - std::min(_maxSize, _file.size())) / std::max<std::size_t>(1, Edited()->size());
    const std::size_t least = std::size_t{1} << Pick(MOST_COPIES_BITS);
    const std::size_t copies = std::max<std::size_t>(1, std::min(room, least + Pick(least)));
    const std::string copy = *Edited();
    _pieces.insert(Edited(), copies, copy);
  }

  /// Lets the fuzzer change what a chunk or segment holds, and keeps its framing whole.
  void ChangeInside() {
    std::string& piece = *Edited();
    const std::size_t head = _isPng ? PNG_CHUNK_HEAD : JPEG_SEGMENT_HEAD;
    const std::size_t tail = _isPng ? PNG_CHUNK_TAIL : 0;
    if (piece.size() < head + tail) return;
    const std::string body = piece.substr(head, piece.size() - head - tail);
    const std::size_t rest = _file.size() - body.size();
    piece = piece.substr(0, head) + MutateBytes(body, _maxSize - std::min(_maxSize, rest)) +
            piece.substr(piece.size() - tail);
    MakeWhole(piece, _isPng);
  }

  /// Mostly the largest side that is decoded on both sides, as a large square costs a decoder the
  /// most, and now and then one just past it.
  void Enlarge() {
    const auto frame = std::find_if(_pieces.begin() + 1, _pieces.end(), [this](const auto& piece) {
      if (_isPng) return IsPngChunk(piece) && piece.substr(4, 4) == "IHDR";
      const std::uint8_t marker = piece.size() > 1 ? Byte(piece, 1) : 0;
      return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    });
    const std::size_t width = _isPng ? PNG_WIDTH : JPEG_FRAME_WIDTH;
    const std::size_t height = _isPng ? PNG_HEIGHT : JPEG_FRAME_HEIGHT;
    const std::size_t count = _isPng ? 4 : 2;
    if (frame == _pieces.end() || frame->size() < std::max(width, height) + count) return;
    const auto side = static_cast<std::uint32_t>(Engine::MAX_IMAGE_SIDE - Pick(2) * Pick(64) +
                                                 (Pick(8) == 0 ? 1 : 0));
    const std::size_t sides = Pick(8);
    if (sides != 1) PutBigEndian(*frame, width, count, side);
    if (sides != 2) PutBigEndian(*frame, height, count, side);
    MakeWhole(*frame, _isPng);
  }

  /// The fuzzer's own edits of the whole file. A changed byte in a PNG chunk would mostly meet its
  /// checksum and go no further, so half the time the checksums are made to fit.
  std::string ChangeBytes() {
    std::string bytes = MutateBytes(std::string(_file), _maxSize);
    if (!_isPng || Pick(2) == 0) return bytes;
    _pieces = SplitPng(bytes);
    for (std::string& piece : _pieces) MakeWhole(piece, _isPng);
    _pieces.front() = bytes.substr(0, PNG_SIGNATURE.size());
    return Joined();
  }

  std::string_view _file;
  std::size_t _maxSize;
  bool _isPng;
  std::minstd_rand _random;
  Pieces _pieces;
  std::size_t _edited;
};

/// Edits the file at random, with `seed`, and gives it back no longer than `maxSize`.
inline std::string Mutate(std::string_view file, std::size_t maxSize, unsigned seed) {
  if (!file.starts_with(PNG_SIGNATURE) && !file.starts_with(JPEG_START)) {
    return MutateBytes(std::string(file), maxSize);
  }
  return Editor(file, maxSize, seed).Edit();
}

}  // namespace Fuzzing::ImageEdits
