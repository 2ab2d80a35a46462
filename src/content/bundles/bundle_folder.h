#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/files/zip_archive.h"

namespace Game::Core::Service {

/// The folder that holds one unpacked bundle, and the two markers in it that say it is whole and
/// when it was last read. Any thread may use it.
class BundleFolder {
 public:
  explicit BundleFolder(std::filesystem::path path) : _path(std::move(path)) {}

  bool IsReady() const;

  /// Opens an archive of a bundle, refusing one with an entry that would take the name of a file
  /// that the folder keeps for itself, or lie below one.
  static Engine::ZipArchive OpenArchive(std::string bytes);

  /// Replaces the folder's contents with those of the zip file and makes it ready. It then removes
  /// the folder that holds `archive`, which serves as its workplace. A failure throws, and neither
  /// it nor a power cut ever leaves a half-filled folder ready. An archive that `OpenArchive`
  /// refuses changes nothing on the disk.
  void Unpack(const std::filesystem::path& archive) const;

  /// Gives false if the marker could not be written.
  bool MarkAccessed() const;

 private:
  std::filesystem::path _path;
};

}  // namespace Game::Core::Service
