#include "content/bundles/bundle_folder.h"

#include <fmt/chrono.h>

#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/files/files.h"
#include "engine/files/zip_archive.h"

namespace Game::Core::Service {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view READY_MARKER = ".bundle";
constexpr std::string_view ACCESS_MARKER = ".access";
constexpr std::string_view STAGING_FOLDER = "unpacked";

/// What the markers hold.
std::string Now() { return fmt::format("{:%T}", fmt::localtime(std::time(nullptr))); }

}  // namespace

bool BundleFolder::IsReady() const {
  std::error_code ignored;
  return fs::is_regular_file(_path / READY_MARKER, ignored);
}

void BundleFolder::Unpack(const fs::path& archive) const {
  // The archive is unpacked aside, so that no marker it may hold ever stands in the real folder.
  const fs::path workplace = archive.parent_path();
  const fs::path staging = workplace / STAGING_FOLDER;
  fs::remove_all(staging);
  Engine::ZipArchive::Open(archive).ExtractTo(staging);
  fs::remove_all(staging / READY_MARKER);
  fs::remove_all(staging / ACCESS_MARKER);
  Engine::SyncToDisk(staging);

  fs::remove_all(_path);
  fs::create_directories(_path.parent_path());
  fs::rename(staging, _path);
  Engine::SyncToDisk(_path.parent_path());
  fs::remove_all(workplace);
  // Whole or not at all, and only once all the rest is on the disk: a power cut cannot leave a
  // bundle ready with its files cut short.
  Engine::ReplaceFile(_path / READY_MARKER, Now());
  Engine::SyncToDisk(_path);
}

bool BundleFolder::MarkAccessed() const {
  try {
    Engine::WriteFile(_path / ACCESS_MARKER, Now());
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace Game::Core::Service
