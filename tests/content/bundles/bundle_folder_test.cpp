#include "content/bundles/bundle_folder.h"

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "support/temp_folder.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

std::mutex syncing;
/// The files and folders flushed to the disk, in order.
std::vector<fs::path> synced;

}  // namespace

// The test links every call of `fsync` here, so that it sees the order of what reaches the disk.
extern "C" int __real_fsync(int descriptor);
extern "C" int __wrap_fsync(int descriptor) {
  std::error_code unknown;
  const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), unknown);
  const std::scoped_lock lock(syncing);
  synced.push_back(path);
  return __real_fsync(descriptor);
}

namespace Game::Core::Service {
namespace {

TEST(BundleFolderTest, IsMarkedReadyOnlyOnceAllElseIsOnTheDisk) {
  const Testing::TempFolder temp;
  const fs::path root = fs::canonical(temp.Path());
  Engine::WriteFile(root / "work/tmp.zip", Testing::MakeZip({{"a/b/c", "deep"}, {"d", "flat"}}));
  const BundleFolder folder(root / "bundle");
  synced.clear();

  folder.Unpack(root / "work/tmp.zip");

  const fs::path staging = root / "work/unpacked";
  EXPECT_THAT(synced, testing::ElementsAre(
                          // The files, then the folders that hold them, each after those inside it.
                          staging / "a/b/c", staging / "d", staging / "a/b", staging / "a", staging,
                          // The folder moved into place.
                          root,
                          // Then the marker, written aside and renamed.
                          root / "bundle/.bundle.new", root / "bundle"));
  EXPECT_TRUE(folder.IsReady());
  EXPECT_EQ(Engine::ReadFile(root / "bundle/a/b/c"), "deep");
}

}  // namespace
}  // namespace Game::Core::Service
