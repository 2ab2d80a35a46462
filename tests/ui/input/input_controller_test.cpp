/*
 * Feeds fingers, mouse and keys to the input controller and checks the gestures it reports. Events
 * are pushed to the engine directly or through the player, and a step of the app lets the
 * controller read them, so pushes without a step between them count as simultaneous. Taps also
 * reach the diary, through a handler that SetUp adds to the first scene's controller. Expected
 * swipes and zooms are mostly pixel distances divided by the screen height.
 */
#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>

#include "engine/widgets/controls.h"
#include "ui/input/gesture_detector.h"
#include "ui/input/input_manager.h"
#include "ui/input/input_win_controller.h"
#include "ui/stage.h"

namespace Veldra::Core::Controllers::InputController {
namespace {

using Engine::FingerEvent;
using Engine::Key;
using Engine::SceneObject;
using Engine::TouchPhase;
using Engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float HEIGHT = 1280;
constexpr Vec2 START{300, 600};
constexpr Vec2 BESIDE{400, 600};

class InputControllerTest : public Testing::Stage {
 protected:
  // Asked for anew at each call, because loading a scene replaces the controller.
  static InputController& Input() { return InputManager::Controller(); }

  /// One frame in which the first few fingers all do the same.
  void Fingers(TouchPhase phase, std::initializer_list<Vec2> positions) {
    // Ids count from 0 in the order of the list, and the single step comes after the last push so
    // that all listed fingers change in one frame.
    int finger = 0;
    for (const Vec2 position : positions)
      Engine::Input::Push(FingerEvent{finger++, phase, position});
    app.Step();
  }

  void SetUp() override { Input().OnTapUp.Add(Note("tap")); }
};

TEST_F(InputControllerTest, ATapGoesDownHoldsAndComesUp) {
  player.FingerDown(START);
  EXPECT_TRUE(Input().IsTapDown() && Input().IsTap());
  EXPECT_THAT(Input().GetPointerIds(), ElementsAre(0, -1, -1, -1, -1));
  app.Step();
  EXPECT_TRUE(!Input().IsTapDown() && Input().IsTap());
  player.FingerUp(START);
  EXPECT_TRUE(Input().IsTapUp() && !Input().IsTap());
  app.Step();

  EXPECT_EQ(Input().TouchPosition(), Vec2{});
  // A frame after the lift the current position is back to zero, while the old one still tells
  // where the finger was.
  EXPECT_EQ(Input().OldTouchPosition(), START);
  EXPECT_THAT(ReadDiary(), ElementsAre("tap"));
}

TEST_F(InputControllerTest, AClickCanTellWhetherItsPressWanderedOverTwentyPixels) {
  Build("Target", [](SceneObject&) {}).Add<Engine::Button>().Clicked.Add([this] {
    Note(Input().WasAnySwipe() ? "dragged" : "still")();
  });

  // The distance counts, not each axis: (15, 15) is 21.2 pixels long and so a drag, whereas (19,
  // 0) stays under 20 and is also a tap.
  player.Drag(START, START + Vec2{15, 15});
  EXPECT_THAT(ReadDiary(), ElementsAre("dragged"));
  player.Drag(START, START + Vec2{19, 0});
  EXPECT_THAT(ReadDiary(), ElementsAre("still", "tap"));
  EXPECT_TRUE(Input().IsUIInteraction());
}

TEST_F(InputControllerTest, ASwipeKeepsToAnAxisAndLosesItsDeadZoneOnceUnderWay) {
  struct Step {
    Vec2 move;
    Vec2 swipe;
  };
  Vec2 finger = START;
  player.FingerDown(finger);
  // The first 15 pixels stay within the dead zone; the next 10 pass it and are reported without
  // the 15. From then on the larger axis takes the whole length with its sign, so (-24, 7) gives
  // -25, a tie such as (30, 30) gives nothing, and a single pixel is enough. SwipeVector reports
  // the raw move throughout.
  for (const auto& [move, swipe] :
       {Step{{15, 0}, {0, 0}}, Step{{10, 0}, {10, 0}}, Step{{-24, 7}, {-25, 0}},
        Step{{30, 30}, {0, 0}}, Step{{0, -1}, {0, -1}}}) {
    player.FingerMove(finger += move);
    EXPECT_EQ((Vec2{Input().HorizontalSwipe(), Input().VerticalSwipe()}), swipe / HEIGHT);
    EXPECT_EQ(Input().IsSwipe(), swipe != Vec2{});
    EXPECT_EQ(Input().SwipeVector(), move / HEIGHT);
  }
}

TEST_F(InputControllerTest, TwoFingersMovingTogetherAreADoubleSwipe) {
  Fingers(TouchPhase::Began, {START, BESIDE});
  Fingers(TouchPhase::Moved, {START + Vec2{0, 30}, BESIDE + Vec2{0, 50}});

  // The fingers move 30 and 50 pixels: the axis value is the smaller one, the vector their
  // average, 40.
  EXPECT_EQ(Input().VerticalDoubleSwipe(), 30 / HEIGHT);
  EXPECT_EQ(Input().HorizontalDoubleSwipe(), 0);
  EXPECT_EQ(Input().DoubleSwipeVector(), (Vec2{0, 40 / HEIGHT}));
  EXPECT_TRUE(Input().IsDoubleSwipe() && Input().WasAnySwipe());

  // This turns the line between the fingers, but the double swipe already under way keeps the
  // rotation at 0.
  Fingers(TouchPhase::Moved, {START, BESIDE + Vec2{0, 90}});
  EXPECT_EQ(Input().Rotation(), 0);
}

TEST_F(InputControllerTest, APinchZoomsInHeightsOfTheScreenAsItNowIs) {
  player.Resize(720, 800);
  Fingers(TouchPhase::Began, {START, BESIDE});
  Fingers(TouchPhase::Moved, {START - Vec2{40, 0}, BESIDE + Vec2{40, 0}});
  // The distance grows from 100 to 180 pixels, and 80 / 800 = 0.1; a height of 1280 would give
  // 0.0625.
  EXPECT_FLOAT_EQ(Input().Zoom(), 0.1F);
  EXPECT_EQ(Input().ZoomPoint(), (Vec2{350, 600}));

  Fingers(TouchPhase::Moved, {START, BESIDE});
  EXPECT_FLOAT_EQ(Input().Zoom(), -0.1F);

  player.FingerDown({10, 10}, 2);
  Fingers(TouchPhase::Moved, {START - Vec2{40, 0}, BESIDE + Vec2{40, 0}});
  EXPECT_TRUE(Input().IsMultipleTouch() && !Input().IsZoom());
}

TEST_F(InputControllerTest, ARotationRulesOutDoubleSwipesUntilAFingerLifts) {
  Fingers(TouchPhase::Began, {START, BESIDE});
  Fingers(TouchPhase::Moved, {START - Vec2{0, 50}, BESIDE + Vec2{0, 50}});
  // The fingers are now at (300, 550) and (400, 650), a slope of 100 / 100 or 45 degrees. The next
  // move adds 50 to both heights, which would be a double swipe had no rotation begun.
  EXPECT_NEAR(Input().Rotation(), 45, 0.01);
  Fingers(TouchPhase::Moved, {START, BESIDE + Vec2{0, 100}});
  EXPECT_FALSE(Input().IsDoubleSwipe());

  player.FingerUp(BESIDE + Vec2{0, 100}, 1);
  EXPECT_FALSE(Input().IsScreenTapUp());
  player.FingerDown(BESIDE, 1);
  Fingers(TouchPhase::Moved, {START + Vec2{30, 0}, BESIDE + Vec2{30, 0}});
  EXPECT_TRUE(Input().IsDoubleSwipe());
}

TEST_F(InputControllerTest, ATapAfterACancelledDragIsStillATap) {
  player.FingerDown(START);
  player.FingerMove(BESIDE);
  Fingers(TouchPhase::Cancelled, {BESIDE});
  EXPECT_THAT(ReadDiary(), IsEmpty());

  player.Tap(START);
  EXPECT_THAT(ReadDiary(), ElementsAre("tap"));
}

TEST_F(InputControllerTest, TheBlockHidesTapsPansAndZoomsButNotTheScreen) {
  Input().OnZoom.Add(Note("zoom"));
  Input().BlockInput();
  player.Tap(START);
  player.Pinch(START, 100, 300);
  player.FingerDown(START);
  EXPECT_TRUE(Input().IsScreenTapDown() && !Input().IsTapDown());
  player.FingerMove(BESIDE);
  EXPECT_TRUE(Input().IsSwipe());
  // The swipe is still recognised under the block, but its vector reads zero.
  EXPECT_EQ(Input().SwipeVector(), Vec2{});
  player.FingerUp(BESIDE);
  EXPECT_THAT(ReadDiary(), IsEmpty());

  Input().UnblockInput();
  player.Tap(START);
  EXPECT_THAT(ReadDiary(), ElementsAre("tap"));
}

TEST_F(InputControllerTest, EachSceneGetsOneFreshController) {
  auto& scenes = Engine::Scenes::Instance();
  Input().BlockInput();
  scenes.Register("Quiet", [](SceneObject&) {});
  scenes.Register("Eager", [](SceneObject&) { Input().BlockInput(); });

  scenes.Load("Quiet");
  app.Step();
  player.FingerDown(START);
  EXPECT_TRUE(Input().IsTapDown());

  // The first block stayed behind with the old controller, whereas one set while the scene is
  // being built must outlast the load.
  scenes.Load("Eager");
  app.Step();
  EXPECT_TRUE(Input().IsInputBlocked());
}

TEST_F(InputControllerTest, TheSwipeLockHasOneHolderAndGoesWithIt) {
  auto first = std::make_unique<SceneObject>("First");
  const SceneObject second("Second");

  EXPECT_TRUE(InputManager::LockSwipe(*first));
  EXPECT_FALSE(InputManager::IsSwipeBlocked(*first));
  EXPECT_FALSE(InputManager::LockSwipe(second));
  EXPECT_FALSE(InputManager::UnlockSwipe(second));
  EXPECT_TRUE(InputManager::UnlockSwipe(*first));
  EXPECT_FALSE(InputManager::IsSwipeBlocked(second));

  InputManager::LockSwipe(*first);
  first.reset();
  EXPECT_TRUE(InputManager::LockSwipe(second));
}

TEST_F(InputControllerTest, TheDesktopControllerReadsTheMouseAndTheKeys) {
  InputController& desktop = Build("Desktop", [](SceneObject&) {}).Add<InputWinController>();
  const auto hold = [this](Key key) {
    // Nothing releases the keys, so each call adds to those already held: Shift below turns the
    // arrow's swipe into a double one.
    Engine::Input::Push(Engine::KeyEvent{key, true});
    app.Step();
  };

  player.MoveMouse(START);
  hold(Key::MouseLeft);
  EXPECT_TRUE(desktop.IsTapDown());
  EXPECT_EQ(desktop.TouchPosition(), START);
  hold(Key::Left);
  EXPECT_FLOAT_EQ(desktop.HorizontalSwipe(), -0.1F);
  hold(Key::LeftShift);
  EXPECT_TRUE(desktop.IsDoubleSwipe() && !desktop.IsSwipe());
  Engine::Input::Push(Engine::WheelEvent{1});
  hold(Key::Minus);
  EXPECT_LT(desktop.Zoom(), 0);
  EXPECT_EQ(desktop.Rotation(), -1);
}

TEST_F(InputControllerTest, AGestureDetectorFollowsOnlyPressesThatBeginOnIt) {
  auto& pad = Build("Pad", [](SceneObject& object) {
    object.Place(Engine::Anchor::BOTTOM_LEFT, {350, HEIGHT}).Add<Engine::Button>();
  });
  auto& detector = pad.Add<QuillonUI::Core::GestureDetector>();
  std::vector<Vec2> ends;
  float swiped = 0;
  detector.OnTapDown.Add([&](Vec2 position) { ends.push_back(position); });
  detector.OnTapUp.Add([&](Vec2 position) { ends.push_back(position); });
  detector.OnHorizontalSwipe.Add([&](float swipe) { swiped += swipe; });

  // The first drag begins at x = 400, beside the pad, and ends on it unreported; the second begins
  // on the pad and is followed to its lift outside.
  player.Drag(BESIDE, START, 2);
  player.Drag(START, BESIDE, 2);

  EXPECT_THAT(ends, ElementsAre(START, BESIDE));
  EXPECT_FLOAT_EQ(swiped, 100 / HEIGHT);
}

}  // namespace
}  // namespace Veldra::Core::Controllers::InputController
