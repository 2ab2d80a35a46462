// Whatever the archive, unpacking it either fails and leaves the bundle not ready, or fills the
// bundle's folder with plain files and folders. Nothing appears anywhere else.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "content/bundles/bundle_folder.h"
#include "engine/files/files.h"

namespace fs = std::filesystem;

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path root = fs::temp_directory_path() / ("veldra-archive-" + std::to_string(getpid()));
  const Game::Core::Service::BundleFolder bundle(root / "bundle");
  Engine::WriteFile(root / "tmp/tmp.zip", std::string(data, data + size));

  bool unpacked = true;
  try {
    bundle.Unpack(root / "tmp/tmp.zip");
  } catch (const std::runtime_error&) {
    unpacked = false;
  }

  Check(bundle.IsReady() == unpacked);
  for (const auto& entry : fs::directory_iterator(root)) {
    Check(entry.path().filename() == (unpacked ? "bundle" : "tmp"));
  }
  if (unpacked) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) Check(!entry.is_symlink());
  }
  fs::remove_all(root);
  return 0;
}
