/*
 * Feeds fingers, a mouse, a wheel and keys to a running app and checks what touches, buttons,
 * toggles and scroll views make of them. Events are pushed to the input queue directly or by a
 * simulated player, the app's steps turn them into touches for each frame, and the widgets react
 * to those. Buttons made by the fixture note their names in one shared list, so the tests can tell
 * which was clicked and in what order.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "support/log_capture.h"
#include "support/player.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

constexpr Vec2 MIDDLE{360, 640};

/// Adds up what two fingers do, as the game's zoom and pan would.
class GestureMeter : public Component {
 public:
  float spread = 0;
  Vec2 pan;

 private:
  void OnUpdate() override {
    if (Input::Touches().size() != 2) return;
    const Touch& a = Input::Touches()[0];
    const Touch& b = Input::Touches()[1];
    // The finger distance now, less what it was before this frame's moves. Over a pinch from 100
    // to 300 these differences add up to 200.
    spread += Distance(a.position, b.position) -
              Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    // The mean of both moves: opposite moves cancel out, and equal ones count once.
    pan += (a.deltaPosition + b.deltaPosition) / 2;
  }
};

class TouchingTest : public testing::Test {
 protected:
  SceneObject& AddButton(SceneObject& parent, const std::string& name) {
    auto& object = parent.AddChild(name).Place(Anchor::CENTER, {200, 100});
    // The name is captured by value because the handler outlives this call.
    object.Add<Button>().Clicked.Add([this, name] { _clicks.push_back(name); });
    return object;
  }

  /// The first finger's phase in each frame until it has gone.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    // The app steps before the first look, since pushed events become touches only in a step.
    for (_app.Step(); !Input::Touches().empty(); _app.Step()) {
      phases.push_back(Input::Touches().front().phase);
    }
    return phases;
  }

  // The order of these members matters: the player needs the app, and the active scene is asked
  // for once the app exists.
  Testing::TestApp _app;
  Testing::Player _player{_app};
  SceneObject& _root = Scenes::Instance().Active();
  std::vector<std::string> _clicks;
};

TEST_F(TouchingTest, AFlickAndAClickWithinOneFrameAreSpreadOverSeveral) {
  Input::Push(KeyEvent{Key::MouseLeft, true});
  Input::Push(MouseMoveEvent{{50, 0}});
  Input::Push(MouseMoveEvent{{90, 0}});
  Input::Push(KeyEvent{Key::MouseLeft, false});
  Input::Push(KeyEvent{Key::MouseLeft, true});
  Input::Push(KeyEvent{Key::MouseLeft, false});
  // The two moves share a frame, but a press and its release never do, so six events take five
  // frames.
  EXPECT_THAT(Phases(), ElementsAre(Began, Moved, Ended, Began, Ended));
  EXPECT_FALSE(Input::HasTouchScreen());
}

TEST_F(TouchingTest, TheBriefestKeyPressIsSeenForOneFrame) {
  Input::Push(KeyEvent{Key::Escape, true});
  Input::Push(KeyEvent{Key::Escape, false});
  _app.Step();
  EXPECT_TRUE(Input::WentDown(Key::Escape));
  // The release was pushed together with the press but is held back until this frame, or the press
  // would never have been seen.
  _app.Step();
  EXPECT_FALSE(Input::WentDown(Key::Escape));
  EXPECT_TRUE(Input::WentUp(Key::Escape));
}

TEST_F(TouchingTest, TwoFingersPinchAndSwipe) {
  const auto& meter = _root.Add<GestureMeter>();
  _player.Pinch(MIDDLE, 100, 300);
  _player.SwipeWithTwoFingers(MIDDLE, MIDDLE + Vec2{0, 150});
  // The swipe keeps the fingers equally far apart and adds nothing here, and the pinch keeps its
  // centre and adds nothing to the pan.
  EXPECT_NEAR(meter.spread, 200, 0.1);
  EXPECT_NEAR(meter.pan.y, 150, 0.1);
}

TEST_F(TouchingTest, TheWheelIsAPinchThatPressesNothing) {
  // The button fills the screen, so a wheel that pressed anything would be noted as a click.
  AddButton(_root, "Picture").Fill();
  const auto& meter = _root.Add<GestureMeter>();

  _player.TurnWheel(MIDDLE, 1);
  const float oneNotch = meter.spread;
  EXPECT_GT(oneNotch, 20);

  // Further than two fingers could close in one go.
  _player.TurnWheel(MIDDLE, -31);
  // One notch forward and 31 back leave 30 back, give or take one.
  EXPECT_NEAR(meter.spread, -30 * oneNotch, oneNotch);
  EXPECT_LT(meter.pan.Length(), 0.1);
  EXPECT_THAT(_clicks, ElementsAre());
}

TEST_F(TouchingTest, APauseCancelsThePressInProgress) {
  AddButton(_root, "Play");
  _player.FingerDown(MIDDLE);
  _app.App().SetPaused(true);
  // The press is cancelled during the pause, but the game sees this only in its first frame
  // afterwards. Lifting the finger later must not click.
  _app.Step();
  _app.App().SetPaused(false);

  EXPECT_THAT(Phases(), ElementsAre(Cancelled));
  _player.FingerUp(MIDDLE);
  EXPECT_THAT(_clicks, ElementsAre());
}

TEST_F(TouchingTest, AButtonClicksOnlyIfTheFingerComesDownAndLiftsOnIt) {
  auto& button = AddButton(_root, "Play").Require<Button>();
  // The button covers 260 to 460 across and 590 to 690 up, so the corner is well off it. One drag
  // leaves the button and the other arrives on it; neither may click.
  _player.Drag(MIDDLE, {0, 0});
  _player.Drag({0, 0}, MIDDLE);
  button.SetInteractable(false);
  _player.Tap("Play");
  EXPECT_THAT(_clicks, ElementsAre());

  // The tap below lands 99 from the middle, just inside half the button's width of 200.
  button.SetInteractable(true);
  // On its very edge, which draws back as it is pressed.
  _player.Tap(MIDDLE + Vec2{99, 0});
  EXPECT_THAT(_clicks, ElementsAre("Play"));
}

TEST_F(TouchingTest, TheFrontmostTouchableObjectTakesTheTap) {
  // This button is added first, so only its canvas order of 5 puts it in front of the later ones.
  AddButton(_root, "Raised").Add<Canvas>(5);
  AddButton(_root, "Behind");
  auto& popup = AddButton(_root, "Popup").Add<Canvas>();
  _root.AddChild("Decoration").Add<Image>();

  _player.Tap(MIDDLE);
  _root.Find("Raised")->Require<Canvas>().SetTakesInput(false);
  _player.Tap(MIDDLE);
  popup.SetEnabled(false);
  _player.Tap(MIDDLE);
  // Unlike the decoration, which is also in front but lets taps through, this invisible image
  // catches them. The fourth tap therefore adds no click.
  _root.AddChild("Scrim").Add<Image>(TRANSPARENT).CatchTouches();
  _player.Tap(MIDDLE);
  EXPECT_THAT(_clicks, ElementsAre("Raised", "Popup", "Behind"));
}

TEST_F(TouchingTest, AHitboxWidensItsButtonButNotBeyondAClip) {
  auto& frame = _root.AddChild("Frame").Place(Anchor::CENTER, {400, 400});
  frame.Add<Clip>(100);
  auto& hitbox = AddButton(frame, "Target").AddChild("Hitbox").Place(Anchor::CENTER, {600, 600});
  hitbox.Add<Image>(TRANSPARENT).CatchTouches();

  _player.Tap(MIDDLE + Vec2{250, 0});
  // The frame reaches 200 from its middle and its corners are rounded by 100, so each corner's
  // circle is centred at 100, 100. This tap is about 127 from there and falls outside the clip,
  // though the hitbox reaches 300.
  _player.Tap(MIDDLE + Vec2{190, 190});
  EXPECT_THAT(_clicks, ElementsAre());
  // Outside the button's own half width of 100 but inside both clip and hitbox, so the hitbox
  // passes the click to its parent.
  _player.Tap(MIDDLE + Vec2{190, 0});
  EXPECT_THAT(_clicks, ElementsAre("Target"));
}

TEST_F(TouchingTest, AButtonMayVanishOrThrowUnderTheFinger) {
  auto& doomed = AddButton(_root, "Doomed");
  _player.FingerDown(MIDDLE);
  doomed.Destroy();
  _app.Step();
  auto& faulty = AddButton(_root, "Faulty");
  // The new button lies where the old one was, but the finger did not come down on it, so lifting
  // there is no click.
  _player.FingerUp(MIDDLE);
  EXPECT_THAT(_clicks, ElementsAre());

  const Testing::LogCapture log;
  // An exception from a handler must end up in the log under the object's name and not stop the
  // app.
  faulty.Require<Button>().Clicked.Add([] { throw std::runtime_error("oops"); });
  _player.Tap(faulty);
  EXPECT_THAT(log.Errors(), ElementsAre("Faulty: oops"));
}

TEST_F(TouchingTest, AToggleReportsEachChangeOnce) {
  auto& object = _root.AddChild("Sound");
  auto& toggle = object.Add<Toggle>().SetMark(object.AddChild("Tick"));
  std::vector<bool> changes;
  toggle.Changed.Add([&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(_player.Sees("Tick"));

  _player.Tap("Sound");
  EXPECT_TRUE(_player.Sees("Tick"));
  // The tap has already turned it on, so this changes nothing and reports nothing.
  toggle.SetOn(true);
  toggle.SetOn(false);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

class ScrollingTest : public TouchingTest {
 protected:
  ScrollingTest() {
    _view.Add<ScrollView>(_content);
    AddButton(_content, "Item").Fill();
  }

  float Scrolled() const { return _content.OffsetMax().y; }

  // The view has to be declared before the content that is added to it, and both exist before the
  // constructor's body uses them.
  SceneObject& _view = _root.AddChild("View");
  SceneObject& _content = _view.AddChild("Content").Dock(Anchor::TOP, 3000);
};

TEST_F(ScrollingTest, ADragScrollsInsteadOfClickingAndThenCoasts) {
  // A finger that strays by 5 still clicks and does not scroll.
  _player.Drag(MIDDLE, MIDDLE + Vec2{0, 5});
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_EQ(_clicks.size(), 1U);

  _player.Drag(MIDDLE, MIDDLE + Vec2{0, 200});
  // The scroll may differ a little from the finger's 200, since a drag has to be told from a tap
  // first.
  EXPECT_NEAR(Scrolled(), 200, 25);
  EXPECT_EQ(_clicks.size(), 1U);

  _app.Run(3);
  const float resting = Scrolled();
  EXPECT_GT(resting, 400);
  _app.Step();
  EXPECT_EQ(Scrolled(), resting);
}

TEST_F(ScrollingTest, TheContentSpringsBackFromBeyondAnEnd) {
  _player.Drag(MIDDLE, MIDDLE - Vec2{0, 300});
  // The content follows the finger past its top end, which makes the offset negative until it
  // springs back.
  EXPECT_LT(Scrolled(), -50);
  _app.Run(1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollingTest, TheWheelScrollsAsFarAsThereIsContent) {
  const auto& meter = _root.Add<GestureMeter>();
  _player.TurnWheel(MIDDLE, -100);
  // The content is 3000 high and the view 1280, so 1720 is the furthest it can go however far the
  // wheel turns.
  EXPECT_EQ(Scrolled(), 3000 - 1280);
  EXPECT_EQ(meter.spread, 0);

  // At 500 the content is shorter than the view, so there is nothing left to scroll and it must
  // return to the top.
  _content.SetLength(Axis::Vertical, 500);
  _app.Run(1);
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace Engine
