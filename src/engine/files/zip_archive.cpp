#include "engine/files/zip_archive.h"

#include <fmt/core.h>
#include <utf8proc.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/files/files.h"
#include "engine/files/zip_layout.h"

namespace Engine {
namespace {

constexpr std::size_t CHUNK_BYTES = std::size_t{64} * 1024;

std::string SafeName(std::string name) {
  std::ranges::replace(name, '\\', '/');
  const std::filesystem::path path = name;
  if (path.empty() || !StaysInside(path)) {
    throw std::runtime_error(fmt::format("Zip entry \"{}\" would leave its folder.", name));
  }
  const std::string normal = path.lexically_normal().generic_string();
  return normal == "." ? "./" : normal;
}

/// The name as a file system that ignores case compares it: case-folded in full, and composed in
/// the canonical way, so that "É" and "é", or an "e" followed by a combining accent and "é", are
/// one. Compatibility forms stay apart ("x²" is not "x2"), as they do on such file systems. Gives
/// nothing for bytes that are not UTF-8.
std::optional<std::string> Folded(std::string_view name) {
  // The library's options are flags of one enumeration, so that their union is none of its values.
  // NOLINTBEGIN(clang-analyzer-optin.core.EnumCastOutOfRange)
  constexpr auto FOLDING =
      static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
  // NOLINTEND(clang-analyzer-optin.core.EnumCastOutOfRange)
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                   static_cast<utf8proc_ssize_t>(name.size()), &folded, FOLDING);
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, std::free);
  if (length < 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
}

/// What each name of an archive stands for, so that none stands for two things: were it unpacked,
/// one would overwrite the other, and the archive would be one thing on disk and another in memory.
/// Names are compared folded, as some file systems compare them. It also keeps some names, and
/// everything below them, from the archive.
class NameTable {
 public:
  explicit NameTable(std::span<const std::string_view> reserved) {
    for (const std::string_view name : reserved) _reserved.insert(Fold(name, std::string(name)));
  }

  /// `name` is in normal form. Gives its folded form, which ends with "/" if the name does.
  std::string Add(const std::string& name) {
    const bool isFolder = name.ends_with('/');
    std::string key =
        Fold(std::string_view(name).substr(0, name.size() - (isFolder ? 1 : 0)), name);
    for (auto end = key.find('/'); end != std::string::npos; end = key.find('/', end + 1)) {
      Claim(key.substr(0, end), true, name);
    }
    Claim(key, isFolder, name);
    return isFolder ? key + '/' : key;
  }

 private:
  static std::string Fold(std::string_view part, const std::string& name) {
    std::optional<std::string> folded = Folded(part);
    if (!folded) throw std::runtime_error(fmt::format("Zip entry \"{}\" is not UTF-8.", name));
    return *std::move(folded);
  }

  void Claim(const std::string& key, bool isFolder, const std::string& name) {
    if (_reserved.contains(key)) {
      throw std::runtime_error(
          fmt::format("Zip entry \"{}\" has a name kept for other use.", name));
    }
    const auto [place, isNew] = _isFolder.try_emplace(key, isFolder);
    if (!isNew && !(place->second && isFolder)) {
      throw std::runtime_error(fmt::format("Zip entry \"{}\" has the name of another.", name));
    }
  }

  std::set<std::string, std::less<>> _reserved;
  std::unordered_map<std::string, bool> _isFolder;
};

}  // namespace

/// The archive's bytes with the library's view of them.
class ZipArchive::Source {
 public:
  explicit Source(std::string bytes) : _bytes(std::move(bytes)) {
    zip_error_t error{};
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> cleanUp(&error, zip_error_fini);
    zip_source_t* buffer = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
    // The library would take no bytes at all for an archive without entries.
    if (buffer != nullptr && !_bytes.empty()) {
      _zip.reset(zip_open_from_source(buffer, ZIP_RDONLY, &error));
    }
    if (!_zip) {
      zip_source_free(buffer);
      throw std::runtime_error(
          fmt::format("Cannot open the zip archive: {}",
                      _bytes.empty() ? "No data" : zip_error_strerror(&error)));
    }
    // The library trusts the directory, so each entry is checked against its header and the others
    // first, and must be the same entry in the library's view as in that check.
    _records = ReadZipLayout(_bytes);
    if (_records.size() != Count()) Disagree();
    for (std::size_t index = 0; index < _records.size(); ++index) Compare(index);
  }

  std::size_t Count() const { return static_cast<std::size_t>(zip_get_num_entries(_zip.get(), 0)); }

  Entry Describe(std::size_t index) const {
    zip_stat_t status{};
    if (zip_stat_index(_zip.get(), index, 0, &status) != 0) {
      throw std::runtime_error(fmt::format("Damaged zip archive: {}", zip_strerror(_zip.get())));
    }
    return {.name = SafeName(status.name), .size = status.size};
  }

  /// Hands the entry to `take` piece by piece, trusting nothing that the archive says of it.
  template <class Sink>
  void Unpack(std::size_t index, const Entry& entry, Sink take) const {
    const auto failure = [&](std::string_view reason) {
      return std::runtime_error(fmt::format("Cannot unpack \"{}\": {}", entry.name, reason));
    };
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(_zip.get(), index, 0), zip_fclose);
    if (!file) throw failure(zip_strerror(_zip.get()));
    std::array<char, CHUNK_BYTES> chunk{};
    std::uint64_t total = 0;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
      if (count < 0) throw failure(zip_file_strerror(file.get()));
      total += static_cast<std::uint64_t>(count);
      if (total > entry.size) break;
      take(std::string_view(chunk.data(), static_cast<std::size_t>(count)));
    }
    if (total != entry.size) throw failure("It is not of the size it claims");
  }

 private:
  [[noreturn]] static void Disagree() {
    throw std::runtime_error("Damaged zip archive: its directory can be read in two ways.");
  }

  void Compare(std::size_t index) const {
    const ZipRecord& record = _records[index];
    zip_stat_t status{};
    const char* rawName = zip_get_name(_zip.get(), index, ZIP_FL_ENC_RAW);
    if (zip_stat_index(_zip.get(), index, 0, &status) != 0 || rawName == nullptr) {
      throw std::runtime_error(fmt::format("Damaged zip archive: {}", zip_strerror(_zip.get())));
    }
    if (record.rawName != rawName || record.size != status.size ||
        record.compressedSize != status.comp_size || record.crc != status.crc ||
        record.method != status.comp_method) {
      Disagree();
    }
  }

  std::string _bytes;
  std::vector<ZipRecord> _records;
  std::unique_ptr<zip_t, decltype(&zip_discard)> _zip{nullptr, zip_discard};
};

ZipArchive::ZipArchive(std::shared_ptr<Source> source, std::span<const std::string_view> reserved)
    : _source(std::move(source)) {
  if (_source->Count() > MAX_ENTRIES) {
    throw std::runtime_error("The zip archive has too many entries.");
  }
  std::uint64_t room = MAX_UNPACKED_BYTES;
  NameTable names(reserved);
  for (std::size_t index = 0; index < _source->Count(); ++index) {
    const Entry& entry = _entries.emplace_back(_source->Describe(index));
    if (entry.size > room) throw std::runtime_error("The zip archive is too large to unpack.");
    room -= entry.size;
    _indexes.emplace(names.Add(entry.name), index);
  }
}

ZipArchive ZipArchive::FromBytes(std::string bytes, std::span<const std::string_view> reserved) {
  return {std::make_shared<Source>(std::move(bytes)), reserved};
}

ZipArchive ZipArchive::Open(const std::filesystem::path& file,
                            std::span<const std::string_view> reserved) {
  return FromBytes(ReadFile(file), reserved);
}

std::optional<std::size_t> ZipArchive::Find(std::string_view name) const {
  const std::optional<std::string> key = Folded(name);
  if (!key) return std::nullopt;
  const auto found = _indexes.find(*key);
  if (found == _indexes.end()) return std::nullopt;
  return found->second;
}

bool ZipArchive::Contains(std::string_view name) const { return Find(name).has_value(); }

std::string ZipArchive::Read(std::string_view name) const {
  const std::optional<std::size_t> index = Find(name);
  if (!index) throw std::runtime_error(fmt::format("The zip archive has no entry \"{}\"", name));
  std::string bytes;
  _source->Unpack(*index, _entries[*index], [&](std::string_view chunk) { bytes += chunk; });
  return bytes;
}

void ZipArchive::ExtractTo(const std::filesystem::path& folder) const {
  std::filesystem::create_directories(folder);
  // The folders that it makes, by their names below `folder`, which is "".
  std::set<std::string> folders{""};
  for (std::size_t index = 0; index < _entries.size(); ++index) {
    const Entry& entry = _entries[index];
    if (entry.name == "./") continue;
    for (auto end = entry.name.find('/'); end != std::string::npos;
         end = entry.name.find('/', end + 1)) {
      folders.insert(entry.name.substr(0, end));
    }
    const std::filesystem::path target = folder / entry.name;
    std::filesystem::create_directories(target.parent_path());
    if (entry.name.ends_with('/')) continue;
    FileWriter file(target);
    _source->Unpack(index, entry, [&](std::string_view chunk) { file.Write(chunk); });
    file.Finish();
  }
  // Each after those inside it, though any order would do.
  for (const std::string& name : std::views::reverse(folders)) SyncToDisk(folder / name);
}

}  // namespace Engine
