/*
 * Checks how curves interpolate between keyframes and how a controller plays clips on a scene
 * object. The fixture registers one trigger and two booleans whose tracks write scale, rotation
 * and position, so the tests read progress off the object itself. They move time on by running the
 * app, and count the trigger clip's end callbacks in a shared counter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "engine/scene/scenes.h"
#include "support/test_app.h"

namespace Engine {
namespace {

constexpr auto LINEAR = ScaleFunction::Linear;

TEST(AnimationCurveTest, EasesBetweenItsKeyframesAndHoldsBeyondThem) {
  // A keyframe's function shapes the stretch that leads to it. At 3.5 the quadratic ease-in has
  // reached 0.5 * 0.5 = 0.25, so the value is 20 - 20 * 0.25 = 15.
  const AnimationCurve curve{{1, 10}, {3, 20, LINEAR}, {4, 0, ScaleFunction::QuadraticEaseIn}};

  EXPECT_FLOAT_EQ(curve(0), 10);
  EXPECT_FLOAT_EQ(curve(1.5F), 12.5F);
  EXPECT_FLOAT_EQ(curve(3.5F), 15);
  EXPECT_FLOAT_EQ(curve(9), 0);
  EXPECT_THROW((AnimationCurve{{1, 0}, {0, 1}}), std::invalid_argument);
}

class AnimationControllerTest : public testing::Test {
 protected:
  AnimationControllerTest() {
    controller
        .AddTrigger("Grow", {.tracks = {Tracks::Scale(object, {{0, 0}, {1, 2, LINEAR}})},
                             .onEnd = [this] { ++ends; }})
        .AddBool("Spin", {{Tracks::Rotation(object, {{0, 0}, {1, 360, LINEAR}})}, true},
                 {{Tracks::Rotation(object, 0)}})
        .AddBool("Up", {{Tracks::Move(object, Axis::Vertical, {{0, 0}, {1, 50}})}}, {});
  }

  // Members are built in this order, so the app exists before the active scene is asked for a
  // child.
  Testing::TestApp app;
  SceneObject& object = Scenes::Instance().Active().AddChild("Thing");
  AnimationController& controller = object.Add<AnimationController>();
  int ends = 0;
};

TEST_F(AnimationControllerTest, ATriggerPlaysItsClipAndRaisesItsEndOnce) {
  controller.SetTrigger("Grow");
  EXPECT_EQ(object.LocalScale().x, 0);
  app.Run(0.5);
  EXPECT_NEAR(object.LocalScale().x, 1, 0.05);
  EXPECT_EQ(ends, 0);

  app.Run(2);
  EXPECT_EQ(object.LocalScale().x, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_THROW(controller.SetTrigger("Shrink"), std::invalid_argument);
}

TEST_F(AnimationControllerTest, ABooleanCutsAClipShortAndLoopsUntilItChanges) {
  controller.SetTrigger("Grow");
  app.Step();
  controller.SetBool("Spin", true);
  app.Run(1);
  controller.SetBool("Spin", true);
  app.Run(0.25);
  // Repeating the current value must not restart the loop: 1.25 s at 360 degrees a second leaves
  // 90, where a restart would leave 0.
  controller.SetBool("Spin", true);
  EXPECT_NEAR(object.Rotation(), 90, 7);

  controller.SetBool("Spin", false);
  app.Run(1);
  EXPECT_EQ(object.Rotation(), 0);
  EXPECT_EQ(ends, 0);
}

TEST_F(AnimationControllerTest, ABooleanSetBeforeTheFirstFrameIsTheStartingState) {
  controller.SetBool("Up", true);
  // No frame has run yet, so the clip has jumped straight to its last keyframe.
  EXPECT_EQ(object.AnchoredPosition().y, 50);
}

TEST_F(AnimationControllerTest, AClipThatCannotPlayEndsAtOnceUnlessItsObjectIsDestroyed) {
  controller.SetTrigger("Grow");
  object.SetActive(false);
  EXPECT_EQ(ends, 1);
  controller.SetTrigger("Grow");
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(object.LocalScale().x, 2);

  object.SetActive(true);
  controller.SetTrigger("Grow");
  object.Destroy();
  app.Step();
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace Engine
