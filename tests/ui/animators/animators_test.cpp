/*
 * Moves and scales a bare object over simulated time and checks it partway, at the end and after a
 * stop.
 */
#include <gmock/gmock.h>

#include "ui/animators/base_ui_animation.h"
#include "ui/animators/popup_animators.h"
#include "ui/animators/scale_tween_animator.h"
#include "ui/stage.h"

namespace QuillonUI::Core::Animations {
namespace {

using Engine::Vec2;
using Fennow::ScaleTweenAnimator;
using Keyframes = std::vector<ScaleTweenAnimator::FloatTweenAnimData>;

class AnimatorTest : public Testing::Stage {
 protected:
  Engine::SceneObject& object = Build("Thing", [](Engine::SceneObject&) {});
};

TEST_F(AnimatorTest, AGlideArrivesExactlyUnlessItIsStopped) {
  BaseUIAnimation glide(object.Add<CustomAnimation::Popup::PopupShowAnimator>());
  glide.Start(object, {100, 100}, 0.2F, Note("arrived"));
  app.Run(1);
  EXPECT_EQ(object.WorldPosition(), (Vec2{100, 100}));

  glide.Start(object, {500, 100}, 0.2F, Note("arrived again"));
  app.Run(0.1);
  glide.Stop();
  app.Run(1);
  // Half of the 0.2 seconds covers about half of the way from 100 to 500, so the stop leaves the
  // object near 300 and the second callback is not called.
  EXPECT_NEAR(object.WorldPosition().x, 300, 50);
  EXPECT_THAT(ReadDiary(), testing::ElementsAre("arrived"));

  // A negative progress counts back from the target: 100 - 0.25 * 100 = 75.
  BaseUIAnimation::Manual(object, {0, 0}, {100, 0}, -0.25F);
  EXPECT_EQ(object.WorldPosition(), (Vec2{75, 0}));
}

TEST_F(AnimatorTest, EachSegmentOfAPulseTakesTheTimeAndEasingOfTheKeyframeItLeadsTo) {
  object.Add<ScaleTweenAnimator>(Keyframes{{2, 2, Engine::ScaleFunction::Linear},
                                           {3, 1, Engine::ScaleFunction::QuadraticEaseIn}});
  EXPECT_EQ(object.LocalScale().x, 2);
  // The list loops. Going from 2 to 3 takes one second, eased to 2 + 0.5 * 0.5 = 2.25 halfway;
  // going back takes two, hence 2.5 at 2.0 seconds.
  app.Run(0.5);
  EXPECT_NEAR(object.LocalScale().x, 2.25, 0.03);
  app.Run(1.5);
  EXPECT_NEAR(object.LocalScale().x, 2.5, 0.03);
  app.Run(1.5);
  EXPECT_NEAR(object.LocalScale().x, 2.25, 0.05);

  EXPECT_FALSE(object.Add<ScaleTweenAnimator>(Keyframes{}).Enabled());
}

}  // namespace
}  // namespace QuillonUI::Core::Animations
