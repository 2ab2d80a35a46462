/*
 * Checks four small helpers on their edge values: rounding, an alpha threshold, inactive objects
 * and a camera that has not drawn yet.
 */
#include <gmock/gmock.h>

#include "engine/display/screen.h"
#include "engine/widgets/image.h"
#include "ui/helpers/dimensions_helper.h"
#include "ui/helpers/main_camera.h"
#include "ui/helpers/texture_helpers.h"
#include "ui/helpers/ui_helper.h"
#include "ui/stage.h"

namespace Veldra::Helpers {
namespace {

using Engine::SceneObject;
using Engine::Vec2Int;
using HelperTest = Testing::Stage;

TEST_F(HelperTest, DensityIndependentPixelsFollowTheScreensDensity) {
  Engine::Screen::SetDpi(DimensionsHelper::HDPI);
  // One dp is 1.5 pixels here, and 250 / 1.5 = 166.67 is cut towards zero on both sides; rounding
  // down would give -167 for the negative value.
  EXPECT_EQ(DimensionsHelper::ScreenToDp(Engine::Vec2{250, -250}), (Vec2Int{166, -166}));
  EXPECT_EQ(DimensionsHelper::DpToScreen(Vec2Int{1, 10}), (Engine::Vec2{1.5F, 15}));
}

TEST_F(HelperTest, PixelsAreVisitedRowByRowIfOpaqueEnough) {
  Engine::Texture texture(2, 2);
  texture.SetPixel(0, 1, {.a = 255});
  texture.SetPixel(1, 0, {.a = 255});
  // Alpha 254 is just below the threshold of 1, which only 255 reaches, so this pixel is left out.
  texture.SetPixel(1, 1, {.a = 254});
  std::vector<Vec2Int> visited;

  TextureHelpers::ForEachPixel(
      texture, [&](int x, int y, Engine::Color) { visited.push_back({x, y}); }, 1);

  // Row y = 0 comes first, whatever order the pixels were set in.
  EXPECT_THAT(visited, testing::ElementsAre(Vec2Int{1, 0}, Vec2Int{0, 1}));
}

TEST_F(HelperTest, NestedCanvasesAreSwitchedOnInactiveObjectsToo) {
  auto& outer = Build("Outer", [](SceneObject&) {}).Add<Engine::Canvas>();
  auto& inner = outer.Object().AddChild("Inner").Add<Engine::Canvas>();
  inner.Object().SetActive(false);

  QuillonUI::Helpers::UIHelper::SetActiveNestedCanvases(outer, false);

  EXPECT_FALSE(outer.Enabled() || inner.Enabled());
}

TEST_F(HelperTest, TheMainCameraGivesThePictureOnceOneHasBeenDrawn) {
  Build("Camera", [](SceneObject& object) {
    object.Add<Core::MainCamera>();
    object.Add<Engine::Image>(Engine::Color::Hex(0xFF0000));
  });
  auto& camera = *Core::MainCamera::Instance();
  EXPECT_EQ(camera.RenderedTexture(), nullptr);

  // Raising the event by hand stands for a drawn frame; until then the texture is null.
  Engine::Screen::Drawn()();
  EXPECT_EQ(camera.RenderedTexture()->GetPixel(5, 5), (Engine::Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Veldra::Helpers
