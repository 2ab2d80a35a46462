#pragma once

#include <filesystem>
#include <utility>

namespace Game::Core::Service {

/// The folder that holds one unpacked bundle, and the two markers in it that say it is whole and
/// when it was last read. Any thread may use it.
class BundleFolder {
 public:
  explicit BundleFolder(std::filesystem::path path) : _path(std::move(path)) {}

  bool IsReady() const;

  /// Replaces the folder's contents with those of the zip file and makes it ready. It then removes
  /// the folder that holds `archive`, which serves as its workplace. A failure throws, and neither
  /// it nor a power cut ever leaves a half-filled folder ready.
  void Unpack(const std::filesystem::path& archive) const;

  /// Gives false if the marker could not be written.
  bool MarkAccessed() const;

 private:
  std::filesystem::path _path;
};

}  // namespace Game::Core::Service
