/*
 * Checks the services that turn raw screen and input state into a settled orientation, a
 * resolution class and a list of touches. The screen is resized and input events are pushed by
 * hand, and time passes through the runtime service or through steps of a test application.
 * Orientation depends on time as well as size, the resolution class on width, and touches come
 * from fingers or, without them, from the mouse.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/display/screen.h"
#include "engine/input/input.h"
#include "framework/device/device_orientation_service.h"
#include "framework/device/device_resolution_service.h"
#include "framework/device/touch_service.h"
#include "framework/services/service_locator.h"
#include "support/test_app.h"

namespace Game::Core::Service {
namespace {

using Engine::Input;
using Engine::Screen;
using Engine::TouchPhase;
using Mobile::DeviceOrientationService;
using Mobile::DeviceResolutionService;
using testing::ElementsAre;
using enum DeviceOrientationService::ScreenOrientation;

TEST(OrientationTest, IsReportedOnceATurnHasLasted) {
  const Testing::TestApp app;
  EXPECT_THROW(DeviceOrientationService(), std::logic_error) << "It needs the runtime service.";
  // The orientation service measures how long a turn lasts through this one, so it has to be
  // registered first.
  auto& runtime = ServiceLocator::Instance().RegisterService<IRuntimeService>(
      std::make_unique<RuntimeService>());
  DeviceOrientationService service;
  std::vector<DeviceOrientationService::ScreenOrientation> reports;
  service.OrientationChanged.Add([&](auto orientation) { reports.push_back(orientation); });
  // Keeps a size for the given number of updates of 0.1 each.
  const auto hold = [&](Engine::Vec2Int size, int tenths) {
    Screen::Resize(size);
    for (int i = 0; i < tenths; ++i) runtime.UpdateTime(0.1F);
  };

  // Horizontal lasts 0.3, is broken by 0.1 of vertical and then lasts 0.4. Neither stretch is long
  // enough, and they are not added up.
  hold({800, 600}, 3);
  hold({600, 800}, 1);
  hold({800, 600}, 4);
  // IsHorizontal follows the size of the moment, while GetOrientation keeps the last settled
  // value.
  EXPECT_TRUE(service.IsHorizontal());
  EXPECT_EQ(service.GetOrientation(), Vertical);
  hold({600, 800}, 10);
  EXPECT_THAT(reports, testing::IsEmpty());

  hold({800, 600}, 1);
  // A square screen does not call off the turn that began just before, so it settles and is
  // reported once.
  hold({700, 700}, 20);
  EXPECT_THAT(reports, ElementsAre(Horizontal));
  EXPECT_EQ(service.GetOrientation(), Horizontal);
}

TEST(ResolutionClassTest, GoesByTheScreensWidthOnceTheServiceIsRegistered) {
  using enum Mobile::Resolution;
  const Testing::TestApp app;
  // One pixel below the limit: 1079 gives SD and 1080 gives HD, at the same height.
  Screen::Resize({1079, 1920});
  EXPECT_EQ(DeviceResolutionService().DeviceResolution(), SD);

  Screen::Resize({1080, 1920});
  // Without a registered service the static call falls back to SD, although this width would give
  // HD.
  EXPECT_EQ(DeviceResolutionService::Current(), SD);
  ServiceLocator::Instance().RegisterService<DeviceResolutionService>(
      std::make_unique<DeviceResolutionService>());
  EXPECT_EQ(DeviceResolutionService::Current(), HD);
}

class TouchesTest : public testing::Test {
 protected:
  // Feeds one event through one frame and returns the first touch, or a default one if there is
  // none. A second touch must never appear.
  Engine::Touch After(const Engine::InputEvent& event) {
    Input::Push(event);
    _app.Step();
    Engine::Touch touch;
    EXPECT_FALSE(_service.GetTouch(touch, 1));
    _service.GetTouch(touch, 0);
    return touch;
  }

  Testing::TestApp _app;
  Touch::TouchService _service;
};

// Touch names a namespace here, so the local using declaration is needed to reach the engine's
// type.
TEST_F(TouchesTest, AreMadeFromTheMouseWithoutATouchScreen) {
  using Engine::Touch;
  EXPECT_EQ(After(Engine::MouseMoveEvent{{5, 5}}), Touch());
  EXPECT_EQ(After(Engine::KeyEvent{Engine::Key::MouseLeft, true}), (Touch{.position{5, 5}}));
  EXPECT_EQ(After(Engine::MouseMoveEvent{{15, 5}}),
            (Touch{.position{15, 5}, .deltaPosition{10, 0}, .phase = TouchPhase::Moved}));
  // The previous query has already handed out the movement of 10, so asking again in the same
  // frame gives a zero delta, though the phase stays Moved.
  EXPECT_THAT(_service.GetTouches(),
              ElementsAre(Touch{.position{15, 5}, .phase = TouchPhase::Moved}));
  EXPECT_EQ(After(Engine::KeyEvent{Engine::Key::MouseLeft, false}),
            (Touch{.position{15, 5}, .phase = TouchPhase::Ended}));
}

TEST_F(TouchesTest, OfRealFingersPassThroughUnlessLocked) {
  Input::Push(Engine::FingerEvent{.finger = 1, .position{1, 1}});
  Input::Push(Engine::FingerEvent{.finger = 2, .position{2, 2}});
  _app.Step();
  Engine::Touch touch;
  ASSERT_TRUE(_service.GetTouch(touch, 1));
  EXPECT_EQ(touch.position, (Engine::Vec2{2, 2}));

  _service.SetLock(true);

  EXPECT_THAT(_service.GetTouches(), testing::IsEmpty());
  EXPECT_FALSE(_service.GetTouch(touch, 0));
  // A failed query also resets its argument, which still held the second finger's position.
  EXPECT_EQ(touch, Engine::Touch());
}

}  // namespace
}  // namespace Game::Core::Service
