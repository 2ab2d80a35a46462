// Whatever the text, a picture document is either refused with a `DataError` or safe to play: it
// has a background, its differences' numbers are valid indices, and its files stay inside its own
// bundle.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/bundles/bundle_paths.h"
#include "content/levels/downloadable_picture.h"
#include "support/game_data.h"

namespace Game::Data::Pictures {
namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

Content::ContentBundle& LoadBundles() {
  Engine::Log::Redirect([](Engine::Log::Level, std::string_view) {});
  Testing::LoadGameData(R"(<downloadable_content_bundle id="own"/>
                           <downloadable_content_bundle id="other"/><item id="item"/>)");
  return Testing::Find<Content::ContentBundle>("own");
}

void CheckImage(const DownloadableSprite& image, const Content::ContentBundle& bundle) {
  Check(image.Bundle() == &bundle);
  try {
    const std::filesystem::path file = Core::Service::PathInside("/own", image.Path().value_or(""));
    Check(file.lexically_normal().string().starts_with("/own/"));
  } catch (const std::invalid_argument&) {
    return;
  }
}

void CheckDocument(const std::string& json) {
  static Content::ContentBundle& bundle = LoadBundles();
  const PictureDocument document(json, &bundle);

  CheckImage(*document.Root().Bg(), bundle);
  std::vector<int> uses(document.Root().differences.size());
  for (const DownloadableDifference* difference : document.Root().differences) {
    CheckImage(*difference, bundle);
    Check(++uses.at(static_cast<std::size_t>(difference->Index() - 1)) == 1);
  }
}

}  // namespace
}  // namespace Game::Data::Pictures

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Game::Data::Pictures::CheckDocument(std::string(data, data + size));
  } catch (const Game::Data::DataError&) {
    return 0;
  }
  return 0;
}
