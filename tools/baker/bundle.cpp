/*
 * Packs a level's images and JSON descriptions into a zip and sums up such a zip by checksum and
 * pictures. WriteBundle first builds the entries in memory, then adds them to the archive and
 * closes it, which is when libzip reads the bytes and writes the file. SummariseBundle finds a
 * picture by the document name that WriteBundle gave it, so both must use PictureDocumentName.
 */
#include "baker/bundle.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "baker/files.h"

namespace Baker {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entries = std::map<std::string, std::string>;

constexpr const char* BACKGROUND_NAME = "background.png";
/// 1 January 1980, the earliest date a zip can hold, stamped on every entry.
constexpr zip_uint16_t FIXED_DOS_DATE = 0x21;

Archive Open(const std::filesystem::path& path, int flags) {
  // Until the archive is released, leaving scope discards it together with its unsaved changes.
  Archive archive(zip_open(path.c_str(), flags, nullptr), &zip_discard);
  if (!archive) throw std::runtime_error("cannot open " + path.string());
  return archive;
}

Entries EntriesOf(const Level& level) {
  Entries entries = {{BACKGROUND_NAME, level.background.ToPng()}};
  for (const auto& [picture, patches] : level.pictures) {
    std::vector<std::string> differences;
    for (const Patch& patch : patches) {
      // Numbers start at 1: the first patch of a picture 'a' is a_1.png with index 1.
      const std::size_t index = differences.size() + 1;
      const std::string name = fmt::format("{}_{}.png", picture, index);
      entries[name] = patch.image.ToPng();
      differences.push_back(fmt::format(R"({{"path":"{}","index":{},"x":{},"y":{}}})", name, index,
                                        patch.box.left, patch.box.top));
    }
    entries[PictureDocumentName(picture)] =
        fmt::format(R"({{"bg":{{"path":"{}"}},"differences":[{}]}})", BACKGROUND_NAME,
                    fmt::join(differences, ","));
  }
  return entries;
}

/// `bytes` must stay alive until the archive is closed.
bool Add(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The final 0 leaves the bytes with the caller; libzip neither copies nor frees them.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t added = zip_file_add(archive, name.c_str(), source, 0);
  if (added < 0) {
    // The archive owns a source only once it has been added, so a failed one is freed here.
    zip_source_free(source);
    return false;
  }
  // Stored as they are: PNGs would not shrink, and the game unpacks them sooner.
  const auto index = static_cast<zip_uint64_t>(added);
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, FIXED_DOS_DATE, 0) == 0;
}

}  // namespace

void WriteBundle(const Level& level, const std::filesystem::path& path) {
  // Declared before the archive so as to outlive it. The sorted map also fixes the order of the
  // entries.
  const Entries entries = EntriesOf(level);
  CreateFolderOf(path);
  Archive archive = Open(path, ZIP_CREATE | ZIP_TRUNCATE);
  bool added = true;
  for (const auto& [name, bytes] : entries) added = added && Add(archive.get(), name, bytes);
  // A failed close leaves the archive open, so its error can still be read, and unwinding discards
  // it.
  if (!added || zip_close(archive.get()) != 0) {
    throw std::runtime_error(
        fmt::format("cannot write {}: {}", path.string(), zip_strerror(archive.get())));
  }
  std::ignore = archive.release();  // A successful close has freed it.
}

std::string PictureDocumentName(char picture) { return fmt::format("{}.json", picture); }

BundleSummary SummariseBundle(const std::filesystem::path& path) {
  const std::string file = ReadFile(path);
  const std::vector<Bytef> bytes(file.begin(), file.end());
  // The checksum covers the whole file and is padded to eight digits, as in 0000beef.
  BundleSummary summary = {fmt::format("{:08x}", crc32_z(0, bytes.data(), bytes.size())), {}};
  const Archive archive = Open(path, ZIP_RDONLY);
  for (const char picture : Difference::PICTURES) {
    if (zip_name_locate(archive.get(), PictureDocumentName(picture).c_str(), 0) >= 0) {
      summary.pictures += picture;
    }
  }
  return summary;
}

}  // namespace Baker
