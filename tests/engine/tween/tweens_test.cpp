/*
 * Checks the easing curves as plain functions, then runs tweens on the app's clock. A tween
 * belongs to a key, and the key decides its fate: starting another under the same key replaces it,
 * and destroying the key ends it. The fixture's callbacks record the last value and the names of
 * the tweens that completed.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "support/test_app.h"

namespace Engine {
namespace {

TEST(EasingCurvesTest, HaveTheShapeTheirNameSays) {
  const auto at = [](int index, float progress) {
    return GetScaleFunction(static_cast<ScaleFunction>(index))(progress);
  };
  // Relies on the order of the enum, in which each family has its ease-in, ease-out and
  // ease-in-out side by side. For the first family, ease-in at 0.5 is 0.5 * 0.5 = 1/4, ease-out
  // mirrors it to 3/4, and the combined curve squeezes both into halves: 1/8 at 0.25 and 7/8 at
  // 0.75.
  int easeIn = static_cast<int>(ScaleFunction::QuadraticEaseIn);
  for (const float halfWay : {1 / 4.F, 1 / 8.F, 1 / 16.F, 1 / 32.F, 1 / 256.F, 0.2928932F}) {
    EXPECT_NEAR(at(easeIn, 0.5F), halfWay, 1e-6);
    EXPECT_NEAR(at(easeIn + 1, 0.5F), 1 - halfWay, 1e-6);
    EXPECT_NEAR(at(easeIn + 2, 0.25F), halfWay / 2, 1e-6);
    EXPECT_NEAR(at(easeIn + 2, 0.75F), 1 - halfWay / 2, 1e-6);
    easeIn += 3;
  }
  // These give the progress back unchanged, so a number without a curve of its own still yields a
  // usable function.
  for (const int linear : {0, -1, 19}) EXPECT_EQ(at(linear, 0.3F), 0.3F);
}

class TweeningTest : public testing::Test {
 protected:
  struct Key : Tracked {};

  // The callbacks run in later frames, so they keep their own copy of the name, and the fixture
  // has to outlive the tween.
  Tween Towards(float to, const std::string& name) {
    return {.from = 10,
            .to = to,
            .seconds = 1,
            .onStep = [this](float value) { _value = value; },
            .onComplete = [this, name] { _completed += name; }};
  }

  Testing::TestApp _app;
  Tweens& _tweens = Tweens::Instance();
  Key _key;
  float _value = 0;
  std::string _completed;
};

TEST_F(TweeningTest, RunsOnScaledTimeAndEndsExactly) {
  auto tween = Towards(50, "a");
  tween.easing = GetScaleFunction(ScaleFunction::QuadraticEaseIn);
  _tweens.SetTimeScale(0.5F);

  _tweens.Start(_key, tween);
  // The first value is set by the start itself, without waiting for a frame.
  EXPECT_EQ(_value, 10);
  _app.Run(1);
  // One second at half speed is half the way; eased, that is a quarter, and 10 + 40 * 0.25 = 20.
  EXPECT_NEAR(_value, 20, 0.01);
  _app.Run(2);

  // Compared exactly: the last step must land on the target and not on a rounded neighbour.
  EXPECT_EQ(_value, 50);
  EXPECT_EQ(_completed, "a");
  EXPECT_FALSE(_tweens.Running(_key));
}

TEST_F(TweeningTest, EndsSilentlyWhenReplacedOrWhenItsKeyIsDestroyed) {
  auto doomed = std::make_unique<Key>();
  _tweens.Start(_key, Towards(20, "replaced"));
  _app.Run(0.5);
  _tweens.Start(_key, Towards(30, "kept"));
  _tweens.Start(*doomed, Towards(40, "doomed"));
  // Were this tween still running, it would write 40 over the 30 that is expected below.
  doomed.reset();

  _app.Run(2);

  EXPECT_EQ(_value, 30);
  EXPECT_EQ(_completed, "kept");
}

TEST_F(TweeningTest, MayStartTheNextUnderTheSameKeyAsItCompletes) {
  // The finished tween has to leave its key before its callback runs. Cleared afterwards, it would
  // take the new tween with it.
  _tweens.Start(_key, {.onComplete = [this] { _tweens.Start(_key, Towards(20, "next")); }});

  _app.Run(2);

  EXPECT_EQ(_completed, "next");
}

}  // namespace
}  // namespace Engine
