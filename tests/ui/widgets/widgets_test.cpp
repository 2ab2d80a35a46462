/*
 * Tests a page slider, a switch and a tooltip by touches and by time. The slider fixture builds
 * three pages with a dot each, and most of its tests compare a short string that tells the centred
 * page and the lit dot. DragBy waits for the slide to settle, since Showing names a page only when
 * it is centred.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "engine/widgets/image.h"
#include "ui/stage.h"
#include "ui/widgets/page_slider.h"
#include "ui/widgets/switch.h"
#include "ui/widgets/tooltip.h"

namespace QuillonUI::Elements {
namespace {

using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;
using testing::ElementsAre;

constexpr Vec2 MIDDLE{360, 640};

// Each call makes a sprite of its own, so comparing pointers is enough to recognise the lit dot.
std::shared_ptr<Engine::Sprite> NewSprite() {
  return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(1, 1));
}

/// A slider as wide as the screen, with three pages and their dots.
class PageSliderTest : public Testing::Stage {
 protected:
  PageSliderTest() {
    root.Add<Image>().CatchTouches();
    slider.viewport = &root;
    slider.content = &root.AddChild("Content");
    slider.navigation = &dots.Add<SliderNavigation>();
    slider.navigation->viewport = &dots;
    // The factory reads lit when a dot is made; lit is declared last but is set before this body
    // runs.
    slider.navigation->navigationPointPrefab = [this](SceneObject& dot) {
      dot.Add<Image>();
      dot.Add<StandardNavigationPoint>().activeSprite = lit;
    };
    for (const char* name : {"A", "B", "C"}) pages.emplace_back(&root.AddChild(name));
    slider.SetPages(pages);
    app.Step();
  }

  void DragBy(float pixels) {
    player.Drag(MIDDLE, MIDDLE + Vec2{pixels, 0}, 2);
    app.Run(0.5);
  }

  /// The page in the middle of the screen, and the dots, as in "B .o.".
  std::string Showing() const {
    std::string showing;
    for (const auto& page : slider.Pages()) {
      if (Distance(page->WorldPosition(), MIDDLE) < 0.1F) showing += page->Name() + " ";
    }
    for (const auto* dot : dots.GetAllInChildren<Image>()) {
      showing += dot->GetSprite() == lit ? 'o' : '.';
    }
    return showing;
  }

  SceneObject& root = Build("Slider", [](SceneObject&) {});
  SceneObject& dots = root.AddChild("Dots").Place(Engine::Anchor::BOTTOM, {0, 20});
  PageSlider& slider = root.Add<PageSlider>();
  PageSlider::PageList pages;
  std::shared_ptr<Engine::Sprite> lit = NewSprite();
};

TEST_F(PageSliderTest, ADragBeyondTheDeadZoneTurnsOnePageAndNeverPastTheEnds) {
  std::vector<int> changes;
  slider.OnActivePageChange.Add([&](int page) { changes.push_back(page); });
  // The threshold lies between 140 and 150 pixels, and even 350 turns a single page. Drags past
  // either end settle back and report no change, which is why six drags give three entries.
  for (const auto& [pixels, showing] : {std::pair{200.0F, "A o.."},
                                        {-140.0F, "A o.."},
                                        {-150.0F, "B .o."},
                                        {-350.0F, "C ..o"},
                                        {-200.0F, "C ..o"},
                                        {150.0F, "B .o."}}) {
    DragBy(pixels);
    EXPECT_EQ(Showing(), showing) << "after a drag of " << pixels;
  }
  EXPECT_THAT(changes, ElementsAre(1, 2, 1));
}

TEST_F(PageSliderTest, ThePagesFollowTheFingerAndSettleIfItsTouchIsCancelled) {
  player.FingerDown(MIDDLE);
  player.FingerMove(MIDDLE - Vec2{100, 0});
  EXPECT_NEAR(pages[0]->WorldPosition().x, MIDDLE.x - 100, 0.01);

  // No lift follows a cancelled touch, so the slide back must start from the cancellation itself.
  Engine::Input::Push(Engine::FingerEvent{0, Engine::TouchPhase::Cancelled, MIDDLE - Vec2{100, 0}});
  app.Run(0.5);
  EXPECT_EQ(Showing(), "A o..");
}

TEST_F(PageSliderTest, APressThatAlsoHitsSomethingElseStartsNoDrag) {
  // Built after the slider and catching touches as well, so the press no longer belongs to the
  // slider alone.
  Build("Cover", [](SceneObject& cover) { cover.Add<Image>().CatchTouches(); });
  DragBy(-300);
  EXPECT_EQ(Showing(), "A o..");
}

TEST_F(PageSliderTest, ReorderedPagesSurviveReplacedOnesGoAndIndicesAreKeptInRange) {
  slider.defaultPageIndex = 7;
  // The new order is C, A, and B is destroyed because it is no longer listed. Index 7 ends up on
  // the last page, A.
  slider.SetPages({pages[2], pages[0]});
  app.Step();
  EXPECT_FALSE(pages[1]);
  EXPECT_EQ(Showing(), "A .o");

  slider.SetActivePage(-1, true);
  // The index -1 has become 0, page C; with two dots, 2 is out of range and leaves the first one
  // lit.
  slider.navigation->SetActive(2, true);
  EXPECT_EQ(Showing(), "C o.");

  slider.SetPages({});
  // With no pages, neither a set index nor a drag may move the slider from 0.
  slider.SetActivePage(1, true);
  DragBy(-300);
  EXPECT_EQ(slider.ActivePage(), 0);
}

using WidgetTest = Testing::Stage;

TEST_F(WidgetTest, ASwitchAndItsLabelFollowTheToggle) {
  auto& object = Build("Switch", [](SceneObject& root) {
    auto& knob = root.AddChild("Knob");
    const auto slide = [&knob](float from, float to) {
      return Engine::AnimationClip{
          {Engine::Tracks::Move(knob, Engine::Axis::Horizontal, {{0, from}, {0.2F, to}})}};
    };
    root.Add<Switch>();
    root.Add<Engine::AnimationController>().AddBool("On", slide(0, 40), slide(40, 0));
    root.Add<SwitchTextColorSelector>(root.Add<Engine::Toggle>(true), knob.Add<Engine::Text>(),
                                      Engine::BLACK, Engine::TRANSPARENT);
  });
  auto& knob = *object.Find("Knob");
  app.Step();
  // The knob is at its end after one frame, so the initial state is taken on without playing the
  // 0.2 second slide.
  EXPECT_EQ(knob.AnchoredPosition().x, 40);
  EXPECT_EQ(knob.Require<Engine::Text>().GetColor(), Engine::BLACK);

  player.Tap(object);
  app.Run(0.3);
  EXPECT_EQ(knob.AnchoredPosition().x, 0);
  EXPECT_EQ(knob.Require<Engine::Text>().GetColor(), Engine::TRANSPARENT);
}

TEST_F(WidgetTest, ATooltipGoesFiveSecondsAfterItWasLastShownOrWhenClicked) {
  auto& tooltip =
      Build("Tip", [](SceneObject& tip) { tip.Add<Engine::Button>(); }).Add<Tooltip::Tooltip>();
  tooltip.Show();
  app.Run(4);
  tooltip.Show();
  app.Run(4.9);
  // It is 8.9 seconds since the first call but 4.9 since the second, which started the five
  // seconds again; 0.2 more make 5.1.
  EXPECT_TRUE(player.Sees("Tip"));
  app.Run(0.2);
  EXPECT_FALSE(player.Sees("Tip"));

  tooltip.Show();
  player.Tap("Tip");
  EXPECT_FALSE(player.Sees("Tip"));
}

}  // namespace
}  // namespace QuillonUI::Elements
