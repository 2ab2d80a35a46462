/*
 * Plays particle effects on a child of the active scene and steps the app's clock to see how many
 * particles there are and where they are painted. Counts come from the effect itself, positions
 * from the list that the view paints. Expected values follow from the settings and the time that
 * was run.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_effect.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/view.h"
#include "support/test_app.h"

namespace Engine {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  // Takes a particle's index for its index in the paint list, which holds only while nothing else
  // is painted before it.
  static Vec2 ScreenPositionOf(std::size_t particle) {
    return View::Paint().items.at(particle).shape.outline.toScreen.origin;
  }

  Testing::TestApp app;
  // Declared after the app, so the app is set up before the active scene is asked for.
  Handle<SceneObject> object = &Scenes::Instance().Active().AddChild("Effect");
};

TEST_F(ParticlesTest, EmitsItsBurstAndItsRateForItsDurationAndThenRemovesItself) {
  // In 1.05 s a rate of 10 gives 10 whole particles, which with the burst of 5 makes 15. The last
  // comes at about 1 s and lives for 3, so after 2 s none has died, and after 4.2 s all have and
  // the object is gone.
  auto& effect = object->Add<ParticleEffect>(ParticleSettings{
      .burst = 5, .rate = 10, .duration = 1.05F, .lifetime = {3}, .destroyWhenFinished = true});
  app.Step();
  EXPECT_EQ(effect.ParticleCount(), 0U);

  effect.Play();
  app.Step();
  EXPECT_EQ(effect.ParticleCount(), 5U);
  app.Run(2);
  EXPECT_EQ(View::Paint().items.size(), 15U);
  app.Run(2.2);
  EXPECT_FALSE(object);
}

TEST_F(ParticlesTest, ParticlesFlyAndFallAtTheSimulationSpeed) {
  const ParticleSettings settings{.burst = 1,
                                  .lifetime = {9},
                                  .speed = {100},
                                  .direction = {0},
                                  .gravity = 200,
                                  .simulationSpeed = 2};
  object->Add<ParticleEffect>(settings).Play();
  app.Step();
  app.Run(0.5);

  // Half a second at double speed is 1 s for the particle: 100 * 1 to the right, and 200 * 1 * 1 /
  // 2 = 100 down.
  EXPECT_LT(Distance(ScreenPositionOf(0), object->WorldPosition() + Vec2{100, -100}), 6);
}

TEST_F(ParticlesTest, ATrailStaysBehindWithoutGapsAndDiesAwayWhenStopped) {
  auto& effect = object->Add<ParticleEffect>(
      ParticleSettings{.burst = 1, .rate = 121, .loop = true, .trail = true});
  effect.Play();
  object->SetWorldPosition({100, 100});
  app.Step();
  object->SetWorldPosition({300, 100});
  app.Step();

  // The burst gives one particle and each frame two more. The two of the second frame lie at 200
  // and 300, spread over the way from 100 to 300 instead of heaped at its end.
  ASSERT_EQ(effect.ParticleCount(), 5U);
  EXPECT_NEAR(ScreenPositionOf(0).x, 100, 0.01);
  EXPECT_NEAR(ScreenPositionOf(3).x, 200, 0.01);
  EXPECT_NEAR(ScreenPositionOf(4).x, 300, 0.01);

  // Stopping ends the emission but lets living particles finish, so the effect plays on until they
  // are gone.
  effect.Stop();
  app.Run(0.5);
  EXPECT_EQ(effect.ParticleCount(), 5U);
  app.Run(0.6);
  EXPECT_FALSE(effect.Playing());
}

}  // namespace
}  // namespace Engine
