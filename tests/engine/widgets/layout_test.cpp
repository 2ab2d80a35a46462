/*
 * Places objects by anchors, rows, columns and aspect ratio, then compares their sizes and
 * positions with values worked out by hand. The design is 720 by 1280 at first, with y running
 * upwards and positions referring to an object's pivot, its centre unless changed. The player
 * resizes the window to see the layout follow.
 */
#include "engine/widgets/layout.h"

#include <gmock/gmock.h>

#include "engine/display/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/view.h"
#include "support/player.h"

namespace Engine {
namespace {

constexpr float TOLERANCE = 0.01F;

// Compares by distance, since positions that went through scales and rotations carry rounding
// errors.
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < TOLERANCE; }

class LayoutTest : public testing::Test {
 protected:
  Testing::TestApp _app;
  Testing::Player _player{_app};
  SceneObject& _root = Scenes::Instance().Active();
};

TEST_F(LayoutTest, AnchoredObjectsFollowTheScreenAsItsShapeChanges) {
  const auto& gear = _root.AddChild("Gear").Place(Anchor::TOP_RIGHT, {100, 100}, {-20, -20});
  const auto& bar = _root.AddChild("Bar").Dock(Anchor::BOTTOM, 120, Insets::All(10));
  // From the right edge, 720 - 20 - 50 = 650; from the top, 1280 - 20 - 50 = 1210.
  EXPECT_THAT(gear.WorldPosition(), IsAt(650, 1210));
  EXPECT_THAT(bar.Size(), IsAt(700, 120));

  _player.Resize(480, 640);
  // The design keeps its height of 1280, so the scale is 640 / 1280 = 0.5 and the width becomes
  // 480 / 0.5 = 960. World positions are in window units: the gear's 890 comes out as 445. Sizes
  // stay in design units.
  EXPECT_THAT(Screen::DesignSize(), IsAt(960, 1280));
  EXPECT_THAT(gear.WorldPosition(), IsAt(445, 605));
  EXPECT_THAT(gear.WorldScale(), IsAt(0.5, 0.5));
  EXPECT_THAT(bar.Size(), IsAt(940, 120));
  EXPECT_THAT(bar.WorldPosition(), IsAt(240, 35));
}

TEST_F(LayoutTest, WorldValuesGoThroughTheParentsScaleAndRotation) {
  auto& parent = _root.AddChild("Parent").Place(Anchor::CENTER, {200, 100});
  parent.SetLocalScale(2);
  parent.SetRotation(90);
  auto& child = parent.AddChild("Child").Place(Anchor::RIGHT, {20, 20});
  // The child's centre lies 100 - 10 = 90 right of the parent's. Doubled and turned by 90 degrees,
  // that is 180 up from (360, 640).
  EXPECT_THAT(child.WorldPosition(), IsAt(360, 820));

  child.SetWorldPosition({300, 640});
  // The offset of (-60, 0) is turned back to (0, 60) and halved.
  EXPECT_THAT(child.LocalPosition(), IsAt(0, 30));
  child.Translate({10, 0});
  // Moves along the turned axis, hence upwards, but by 10 and not 20: the parent's scale does not
  // count here.
  EXPECT_THAT(child.WorldPosition(), IsAt(300, 650));
}

TEST_F(LayoutTest, AnObjectStaysPutWhenItsPivotOrParentChanges) {
  auto& card = _root.AddChild("Card").Fill({.left = 20, .top = 80});
  card.SetPivot(Anchor::TOP_LEFT);
  // Only the point that the position refers to has changed: the card still covers 700 by 1200, and
  // this is its upper left corner.
  EXPECT_THAT(card.WorldPosition(), IsAt(20, 1200));

  auto& layer = _root.AddChild("Layer").Place(Anchor::LEFT, {50, 50});
  layer.SetLocalScale(4);
  card.SetParentInPlace(layer);
  EXPECT_THAT(card.WorldPosition(), IsAt(20, 1200));
  // The new parent is scaled by 4, so only size times scale can be expected to stay as it was.
  EXPECT_THAT(card.Size() * card.WorldScale(), IsAt(700, 1200));
}

TEST_F(LayoutTest, ARowCentresItsActiveChildrenOrSharesWhatIsLeft) {
  auto& row = _root.AddChild("Row").Dock(Anchor::BOTTOM, 100);
  row.Add<Row>(20).SetPadding(Insets::All(10));
  const auto& first = row.AddChild("First").Place(Anchor::CENTER, {40, 40});
  auto& filler = row.AddChild("Filler");
  const auto& last = row.AddChild("Last").Place(Anchor::CENTER, {60, 40});
  _app.Step();
  // The object without a size of its own takes what is left: 720 - 2 * 10 of padding - 2 * 20 of
  // gaps - 40 - 60 = 560.
  EXPECT_THAT(filler.Size(), IsAt(560, 80));
  EXPECT_THAT(last.WorldPosition(), IsAt(680, 50));

  filler.SetActive(false);
  _app.Step();
  // Without the filler the row is 40 + 20 + 60 = 120 wide and starts at (720 - 120) / 2 = 300, so
  // the centres are at 320 and 390. The hidden child takes neither room nor a gap.
  EXPECT_THAT(first.WorldPosition(), IsAt(320, 50));
  EXPECT_THAT(last.WorldPosition(), IsAt(390, 50));
}

TEST_F(LayoutTest, NestedColumnsHugTheirContentInOnePass) {
  auto& page = _root.AddChild("Page");
  page.Add<Column>(10).HugContent();
  auto& list = page.AddChild("List");
  list.Add<Column>(5).HugContent();
  list.AddChild("Item").Dock(Anchor::TOP, 100);
  const auto& second = list.AddChild("Item").Dock(Anchor::TOP, 100);
  const auto& footer = page.AddChild("Footer").Dock(Anchor::TOP, 50);

  // A single update has to be enough, so the inner column needs its height before the outer one is
  // measured: 100 + 5 + 100 = 205, then 205 + 10 + 50 = 265.
  UpdateLayout();
  EXPECT_THAT(page.Size(), IsAt(720, 265));
  EXPECT_THAT(second.WorldPosition(), IsAt(360, 1280 - 155));
  EXPECT_THAT(footer.WorldPosition(), IsAt(360, 1280 - 240));
}

TEST_F(LayoutTest, AspectFitTakesAllTheRoomThatItsShapeAllows) {
  auto& picture = _root.AddChild("Slot").Dock(Anchor::TOP, 600).AddChild("Picture");
  picture.Add<AspectFit>(1.5F);
  _app.Step();
  // The width is the limit: 720 / 1.5 = 480 fits into 600. After the resize, 1000 / 1.5 would
  // exceed 600, so the height decides and 600 * 1.5 = 900.
  EXPECT_THAT(picture.Size(), IsAt(720, 480));

  _player.Resize(1000, 1280);
  EXPECT_THAT(picture.Size(), IsAt(900, 600));
}

TEST_F(LayoutTest, ComesToRestAtAwkwardSizes) {
  auto& view = _root.AddChild("View").Fill(Insets::All(13.7F));
  auto& content = view.AddChild("Content");
  content.Add<Column>(7.3F).SetPadding(Insets::All(3.1F)).HugContent();
  view.Add<ScrollView>(content);
  for (int i = 0; i < 7; ++i) {
    content.AddChild("Line").Add<Text>("Spot the difference", 31.3F).HugContent();
  }
  _player.Resize(517, 733);
  _app.Run(1);

  // Taken after a second in which the layout may settle. From then on the paint lists must match
  // exactly, as sizes that depend on each other could otherwise keep shifting by a rounding error
  // in each frame.
  const DrawList before = View::Paint();
  for (int frame = 0; frame < 10; ++frame) {
    _app.Step();
    EXPECT_TRUE(View::Paint() == before);
  }
}

}  // namespace
}  // namespace Engine
