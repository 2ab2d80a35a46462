/*
 * Checks what asset descriptors work out from their own attributes, without loading a bundle: when
 * they announce a change of readiness, which name and size fit the device, and how an icon path is
 * split.
 */
#include <gmock/gmock.h>

#include "content/assets/atlas_assets.h"
#include "content/assets/prefab_assets.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Game::Data::Assets {
namespace {

using Testing::ReadObject;

class AssetsTest : public testing::Test {
  Testing::TestApp _app;
};

TEST_F(AssetsTest, TheReadyEventIsRaisedOnlyByAChange) {
  auto& asset = ReadObject<Asset>("<prefab_asset/>");
  std::vector<bool> heard;
  asset.EventReady.Add([&](Asset& changed) { heard.push_back(changed.Ready()); });

  // A descriptor starts out not ready, so the first false is no change, and neither is the second
  // true. Two events remain.
  for (const bool ready : {false, true, true, false}) asset.SetReady(ready);

  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(AssetsTest, NamesAndSizesFollowTheDevicesResolution) {
  EXPECT_EQ(ReadObject<BundleAsset>(R"(<bundle_asset name="ui"/>)").Name(), "ui");
  EXPECT_EQ(
      ReadObject<BundleAsset>(R"(<bundle_asset name="ui" consider_resolution="true"/>)").Name(),
      "ui.sd");

  const auto& prefab = ReadObject<MeasuredPrefabAsset>(R"(<measured_prefab_asset><sizes>
      <element key="hd"><explicit_size width="512" height="256"/></element>
      <element key="sd"><explicit_size width="256" height="128"/></element>
    </sizes></measured_prefab_asset>)");
  // The test device counts as "sd", so the second entry applies: 256 by 128 pixels at 100 to the
  // unit.
  EXPECT_EQ(prefab.ExplicitSize(), Engine::Vec2(2.56F, 1.28F));
  // A resolution without an entry throws and does not fall back to another one.
  EXPECT_THROW(prefab.GetSizes(Resolution::ULTRA_HD), std::out_of_range);
}

TEST_F(AssetsTest, AnIconSetsPathListsItsSizes) {
  using enum IconSet::Size;
  struct Case {
    std::string path;
    std::vector<IconSet::Size> sizes;
    std::optional<std::string> postfix;
  };

  // The list ends at the first "}/", so a later one belongs to the postfix. Unknown names are
  // ignored, among them " large" with its leading space. In the last three cases the braces, the
  // sizes or the postfix are missing, and the path then gives neither sizes nor a postfix.
  for (const Case& expected :
       std::vector<Case>{{"{small,large}/coin", {Small, Large}, "coin"},
                         {"{extra_large,medium}/a}/b", {Medium, ExtraLarge}, "a}/b"},
                         {"{small,huge, large}/coin", {Small}, "coin"},
                         {"coin"},
                         {"{}/coin"},
                         {"{small}/"}}) {
    const auto& icons = ReadObject<IconSet>("<icon_set path='" + expected.path + "'/>");
    std::vector sizes{Small, Medium, Large, ExtraLarge};
    std::erase_if(sizes, [&](IconSet::Size size) { return !icons.HasSize(size); });
    EXPECT_EQ(sizes, expected.sizes) << expected.path;
    EXPECT_EQ(icons.PathPostfix(), expected.postfix) << expected.path;
  }
}

}  // namespace
}  // namespace Game::Data::Assets
