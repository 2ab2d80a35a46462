#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Reads a zip archive that may come from anywhere. Opening refuses an archive with a name that is
/// rooted or climbs through "..", with two entries of one name in normal form once folded as a file
/// system that ignores case folds it, or one file's name that is also a folder's; one whose entries
/// share bytes or disagree with their own headers (see `ReadZipLayout`); or one beyond the limits
/// below. Reading checks the entry's size and checksum. Every failure is a std::runtime_error. Any
/// one thread at a time may use it.
class ZipArchive {
 public:
  static constexpr std::size_t MAX_ENTRIES = 20'000;
  static constexpr std::uint64_t MAX_UNPACKED_BYTES = 1ULL << 30U;

  struct Entry {
    /// A relative path in normal form, with "/" between components. A folder's ends with "/".
    std::string name;
    /// In bytes, once unpacked.
    std::uint64_t size = 0;
  };

  /// Opening also refuses an entry whose name is one of `reserved`, or lies below one, folded as
  /// above: the names that whoever unpacks it keeps for their own files.
  static ZipArchive FromBytes(std::string bytes, std::span<const std::string_view> reserved = {});
  static ZipArchive Open(const std::filesystem::path& file,
                         std::span<const std::string_view> reserved = {});

  /// In archive order.
  const std::vector<Entry>& Entries() const { return _entries; }
  /// These find an entry by its name in normal form, folded as above, as a file system that ignores
  /// case would find it.
  bool Contains(std::string_view name) const;
  std::string Read(std::string_view name) const;

  /// Unpacks everything below the folder, and flushes it to the disk. It makes only plain files and
  /// folders, never links. A failure to write throws `std::system_error`.
  void ExtractTo(const std::filesystem::path& folder) const;

 private:
  class Source;

  ZipArchive(std::shared_ptr<Source> source, std::span<const std::string_view> reserved);

  std::optional<std::size_t> Find(std::string_view name) const;

  std::shared_ptr<Source> _source;
  std::vector<Entry> _entries;
  /// The entries by their folded names.
  std::unordered_map<std::string, std::size_t> _indexes;
};

}  // namespace Engine
