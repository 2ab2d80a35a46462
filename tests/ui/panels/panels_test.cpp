/*
 * Drives panels through showing and hiding and compares the diary with the expected order of
 * events, callbacks and clicks. BuildPanel makes a panel with a clickable card and notes its
 * events; BuildPopup and BuildFadingScreen add a canvas and a kind of transition to it.
 * Transitions need frames to run, so their halfway states are checked between calls of app.Run.
 * The slide and sidebar tests compare coordinates as well.
 */
#include <gmock/gmock.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "ui/animators/popup_animators.h"
#include "ui/panels/bookmark_sidebar.h"
#include "ui/panels/transitions.h"
#include "ui/stage.h"

namespace QuillonUI::Core {
namespace {

using Animations::CustomAnimation::Popup::PopupHideAnimator;
using Engine::Canvas;
using Engine::SceneObject;
using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// An object built without a placement sits here, so taps on this point hit the card and slides
// start from it.
constexpr Vec2 MIDDLE{360, 640};

class PanelTest : public Testing::Stage {
 protected:
  /// A panel whose events, and clicks on whose card, go into the diary.
  BaseUIObject& BuildPanel(const std::function<void(BaseUIObject&)>& furnish) {
    auto& object = Build("Panel", [&](SceneObject& root) {
      root.AddChild("Card").Add<Engine::Button>().Clicked.Add(Note("click"));
      furnish(root.Add<BaseUIObject>());
    });
    // The handlers come after the build, so events raised during it would not reach the diary.
    auto& panel = object.Require<BaseUIObject>();
    panel.OnBeforeShow.Add(Note("before show"));
    panel.OnAfterShow.Add(Note("after show"));
    panel.OnBeforeHide.Add(Note("before hide"));
    panel.OnAfterHide.Add(Note("after hide"));
    return panel;
  }

  BaseUIObject& BuildPopup() {
    return BuildPanel([](BaseUIObject& panel) {
      panel.Object().Add<Canvas>();
      panel.hiddenByDefault = true;
      AddPopupTransitions(panel, *panel.Object().Find("Card"), 0.3F);
    });
  }

  BaseUIObject& BuildFadingScreen() {
    return BuildPanel([](BaseUIObject& panel) {
      panel.Object().Add<Canvas>();
      AddFadeTransitions(panel, Engine::BLACK);
    });
  }
};

TEST_F(PanelTest, APopupTakesClicksFromWhenItIsShownUntilItStartsToHide) {
  auto& popup = BuildPopup();
  player.Tap(MIDDLE);
  popup.Show(Note("shown"));
  player.Tap(MIDDLE);
  // The first tap fell on a hidden popup and left no click; the second counts although the 0.3
  // second animation has not finished and the popup is not visible yet.
  EXPECT_FALSE(popup.IsVisible());
  app.Run(0.3);
  EXPECT_TRUE(popup.IsVisible());
  EXPECT_THAT(ReadDiary(), ElementsAre("before show", "click", "shown", "after show"));

  popup.Hide(Note("hidden"));
  player.Tap(MIDDLE);
  EXPECT_TRUE(player.Sees("Card"));
  app.Run(0.3);
  EXPECT_FALSE(popup.IsVisible() || player.Sees("Card"));
  EXPECT_THAT(ReadDiary(), ElementsAre("before hide", "hidden", "after hide"));
}

TEST_F(PanelTest, APopupShownAtOnceIsOpaqueAndWhole) {
  auto& popup = BuildPopup();
  // The full hide comes first so that Show(true) has to restore alpha and scale itself, with no
  // frame to animate them.
  popup.Hide(false);
  app.Run(1);
  popup.Show(true);

  EXPECT_EQ(popup.Object().Require<Engine::Group>().Alpha(), 1);
  EXPECT_EQ(player.Require("Card").LocalScale().x, 1);
}

TEST_F(PanelTest, ALateClipEventNeitherRepeatsACallbackNorHidesAPopupShownAgain) {
  auto& popup = BuildPopup();
  auto& hide = popup.Object().Require<PopupHideAnimator>();
  popup.Hide(Note("hidden"));
  app.Run(1);
  // Stands for a clip event that arrives after the hide has ended; the callback has been used up
  // and must not run twice.
  hide.WasHidden();
  EXPECT_THAT(ReadDiary(), ElementsAre("before hide", "hidden", "after hide"));

  popup.Hide(Note("hidden"));
  // Showing the popup abandons the hide with its callback, so the late event finds nothing to
  // finish.
  popup.Show(true);
  hide.WasHidden();
  app.Run(1);
  EXPECT_THAT(ReadDiary(), ElementsAre("before hide", "before show", "after show"));
  EXPECT_TRUE(player.Sees("Card"));
}

TEST_F(PanelTest, AFadeTakesHalfASecondAndOneThatIsInterruptedNeverEnds) {
  auto& screen = BuildFadingScreen();
  auto& veil = screen.Object().Find("Veil")->Require<Engine::Image>();
  screen.Hide(Note("hidden"));
  app.Run(0.4);
  EXPECT_NEAR(veil.GetColor().a, 0.8, 0.05);

  screen.Show(Note("shown"));
  app.Run(0.4);
  // The fade back takes a half second of its own, so 0.4 seconds leave about 0.2. Merely reversing
  // at the same pace would already have brought 0.8 down to 0.
  EXPECT_NEAR(veil.GetColor().a, 0.2, 0.05);
  EXPECT_THAT(ReadDiary(), ElementsAre("before hide", "before show"));
  app.Run(0.15);
  EXPECT_THAT(ReadDiary(), ElementsAre("shown", "after show"));
  EXPECT_FALSE(veil.Enabled());

  screen.Hide(true);
  EXPECT_EQ(veil.GetColor().a, 1);
  EXPECT_FALSE(veil.Enabled() || screen.IsVisible());
}

TEST_F(PanelTest, APanelWithoutACanvasSwitchesItsObject) {
  auto& panel = BuildPanel([](BaseUIObject& built) {
    built.hiddenByDefault = true;
    built.Object().SetActive(false);
  });

  // Nothing here animates, so the events come within the calls, without a frame.
  panel.Show(false);
  EXPECT_TRUE(panel.IsVisible());
  panel.Hide(Note("hidden"));
  EXPECT_FALSE(panel.IsVisible() || panel.Object().Active());
  EXPECT_THAT(ReadDiary(),
              ElementsAre("before show", "after show", "before hide", "hidden", "after hide"));
}

TEST_F(PanelTest, NestedCanvasesAndPanelsFollowSilentlyUnlessHiddenByDefault) {
  auto& nested = BuildFadingScreen();
  auto& popup = BuildPopup();
  auto& root = Build("Screen", [](SceneObject& object) { object.Add<Canvas>(); });
  auto& layer = root.AddChild("Plain").AddChild("Layer").Add<Canvas>();
  nested.Object().SetParent(layer.Object());
  popup.Object().SetParent(root);
  auto& screen = root.Add<BaseUIObject>();

  // Layer lies two levels down, under an object without a canvas, and is still switched. The popup
  // stays hidden when the screen returns, so the tap at the end reaches only the other panel's
  // card.
  screen.Hide(false);
  EXPECT_FALSE(layer.Enabled() || nested.IsVisible());
  screen.Show(false);
  EXPECT_TRUE(layer.Enabled() && nested.IsVisible());
  EXPECT_FALSE(popup.Object().Require<Canvas>().Enabled());
  EXPECT_THAT(ReadDiary(), IsEmpty());

  player.Tap(MIDDLE);
  EXPECT_THAT(ReadDiary(), ElementsAre("click"));
}

TEST_F(PanelTest, APanelStartsAtItsInitialPositionAndCanWaitForTheFrameToEnd) {
  auto& mark = Build("Mark", [](SceneObject& object) { object.SetWorldPosition({10, 20}); });
  auto& panel = BuildPanel([&](BaseUIObject& built) { built.initialPosition = &mark; });
  EXPECT_EQ(panel.RectTransform().WorldPosition(), (Vec2{10, 20}));

  panel.InvokeInTheEndOfFrame(Note("end"));
  EXPECT_THAT(ReadDiary(), IsEmpty());
  app.Step();
  EXPECT_THAT(ReadDiary(), ElementsAre("end"));
}

TEST_F(PanelTest, ASlideKeepsItsPaceAndSnapsOverTheLastFifth) {
  auto& object = Build("Slider", [](SceneObject&) {});
  auto& panel = object.Add<Quillon::AnimatedUIObject>();
  app.Step();

  panel.AnimateTranslation(object, MIDDLE + Vec2{100, 0}, Note("there"));
  app.Step(14);
  // Each move is 5.556 pixels, and fifteen of them make 83.3. Less than a fifth of the 100 is then
  // left, so the next frame jumps to the end instead of to 88.9.
  EXPECT_NEAR(object.WorldPosition().x - MIDDLE.x, 15 * 5.556, 0.1);
  app.Step();
  EXPECT_EQ(object.WorldPosition().x, MIDDLE.x + 100);
  EXPECT_THAT(ReadDiary(), ElementsAre("there"));
}

TEST_F(PanelTest, ASidebarSlidesOutAndBackByItsTab) {
  auto& object = Build("Sidebar", [](SceneObject& bar) { bar.Dock(Engine::Anchor::LEFT, 300); });
  auto& tab = object.AddChild("Tab").Dock(Engine::Anchor::RIGHT, 60);
  auto& sidebar = object.Add<Quillon::BookmarkSidebar>(tab.Add<Engine::Button>(), false);
  sidebar.OnOpen.Add(Note("opening"));
  sidebar.OnAfterOpen.Add(Note("open"));
  sidebar.OnClose.Add(Note("closing"));
  sidebar.OnAfterClose.Add(Note("closed"));
  app.Step();
  // Closed, the 300 wide bar is shifted until only its 60 wide tab shows, centred at x = 30 and
  // mirrored; open, the tab's centre is at 300 - 30 = 270.
  EXPECT_FLOAT_EQ(tab.WorldPosition().x, 30);
  EXPECT_EQ(tab.LocalScale().x, -1);

  player.Tap(tab);
  app.Run(0.5);
  EXPECT_FLOAT_EQ(tab.WorldPosition().x, 270);
  player.Tap(tab);
  app.Run(0.5);
  EXPECT_FLOAT_EQ(tab.WorldPosition().x, 30);
  // The first entry comes from starting closed, which is reported without a "closing" before it.
  EXPECT_THAT(ReadDiary(), ElementsAre("closed", "opening", "open", "closing", "closed"));
}

}  // namespace
}  // namespace QuillonUI::Core
