/*
 * Checks how the atlas service joins loaded bundles with requests for atlases. A request waits
 * under its tag until a bundle with that tag is registered, and the fixture writes down who
 * received which atlas.
 */
#include <gmock/gmock.h>

#include "content/assets/loading/sprite_atlases_service.h"
#include "support/test_app.h"

namespace Game::Core::Service {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class SpriteAtlasesTest : public testing::Test {
 protected:
  // The atlas has no sprites, as just its name and tag matter here.
  static std::shared_ptr<IBundle> BundleWith(const std::string& atlasName, const std::string& tag) {
    Engine::PackedObjects objects{
        std::make_shared<Engine::Atlas>(atlasName, tag, Engine::Sprites())};
    return std::make_shared<LoadedBundle>(
        std::make_shared<Engine::AssetPack>("bundle", std::move(objects)));
  }

  void Request(const std::string& tag, const std::string& asker) {
    // A waiting request keeps this callback, so the asker's name is copied into it.
    Engine::AtlasRequests::Instance().Requested(tag, [this, asker](const auto& atlas) {
      deliveries.push_back(asker + " got " + atlas->Name());
    });
  }

  Testing::TestApp app;
  SpriteAtlasesService service;
  std::vector<std::string> deliveries;
};

TEST_F(SpriteAtlasesTest, WaitingRequestsAreAnsweredByTagInOrderAndOnlyOnce) {
  Request("icons", "first");
  Request("icons", "second");
  // This atlas is named "icons" but tagged "faces", so it must not answer requests for the tag
  // "icons".
  service.RegisterBundleAtlases(BundleWith("icons", "faces"));
  EXPECT_THAT(deliveries, IsEmpty());

  const auto small = BundleWith("small", "icons");
  service.RegisterBundleAtlases(small);
  // Frees the tag again. The third request therefore waits for the large atlas, and the first two,
  // already answered, do not receive that one as well.
  service.UnregisterBundleAtlases(small);
  Request("icons", "third");
  service.RegisterBundleAtlases(BundleWith("large", "icons"));

  EXPECT_THAT(deliveries, ElementsAre("first got small", "second got small", "third got large"));
}

TEST_F(SpriteAtlasesTest, ABundleWhoseTagIsTakenNeitherReplacesNorRemovesTheAtlas) {
  service.RegisterBundleAtlases(BundleWith("small", "icons"));
  const auto rival = BundleWith("large", "icons");

  EXPECT_THAT([&] { service.RegisterBundleAtlases(rival); },
              ThrowsMessage<std::exception>(
                  R"(An element with key "icons" already exists in the dictionary)"));
  // The rival has the same tag but was not accepted, so removing it must leave the small atlas in
  // place to answer the request.
  service.UnregisterBundleAtlases(rival);
  Request("icons", "first");

  EXPECT_THAT(deliveries, ElementsAre("first got small"));
}

}  // namespace
}  // namespace Game::Core::Service
