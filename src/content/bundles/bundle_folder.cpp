#include "content/bundles/bundle_folder.h"

#include <fmt/chrono.h>

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/files/files.h"

namespace Game::Core::Service {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view READY_MARKER = ".bundle";
/// Where the ready marker is written before it is renamed into place.
constexpr std::string_view READY_MARKER_ASIDE = ".bundle.new";
static_assert(READY_MARKER_ASIDE.substr(READY_MARKER.size()) == Engine::REPLACEMENT_SUFFIX);
/// Written in place.
constexpr std::string_view ACCESS_MARKER = ".access";
/// What the folder holds besides the archive's files. The archive is unpacked in a folder of its
/// own beside the archive, outside this one, and moved into place.
constexpr std::array<std::string_view, 3> OWN_NAMES{READY_MARKER, READY_MARKER_ASIDE,
                                                    ACCESS_MARKER};
constexpr std::string_view STAGING_FOLDER = "unpacked";

/// What the markers hold.
std::string Now() { return fmt::format("{:%T}", fmt::localtime(std::time(nullptr))); }

}  // namespace

bool BundleFolder::IsReady() const {
  std::error_code ignored;
  return fs::is_regular_file(_path / READY_MARKER, ignored);
}

Engine::ZipArchive BundleFolder::OpenArchive(std::string bytes) {
  return Engine::ZipArchive::FromBytes(std::move(bytes), OWN_NAMES);
}

void BundleFolder::Unpack(const fs::path& archive) const {
  // Unpacked aside, so that the folder is replaced only by an archive that unpacked in full.
  const Engine::ZipArchive opened = OpenArchive(Engine::ReadFile(archive));
  const fs::path workplace = archive.parent_path();
  const fs::path staging = workplace / STAGING_FOLDER;
  fs::remove_all(staging);
  opened.ExtractTo(staging);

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
