/*
 * Turns swipes and pinches into a position and scale of the zoom container, and clicks on the
 * image into misses. Each update moves the container first and then goes through SetZoom, which
 * limits both scale and position and refreshes the label. An animated reset uses the same path,
 * with input switched off until it ends.
 */
#include "game/level/picture_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/display/screen.h"
#include "engine/widgets/controls.h"
#include "ui/input/input_manager.h"

namespace Veldra::Core::Gameplay {
namespace {

using Controllers::InputController::InputManager;
using Engine::Vec2;

constexpr int PERCENT = 100;
constexpr float PINCH_GAIN = 2;
/// The zoom from which the animated reset jumps the rest of the way.
constexpr double SNAP_ZOOM = 1.05;

}  // namespace

void ZoomData::Set(int zoomPercent) const { text->SetText(fmt::format("{}%", zoomPercent)); }

void PictureView::SetImage(std::shared_ptr<Engine::Sprite> sprite) {
  image->Object().DestroyChildren();
  image->SetSprite(std::move(sprite));
  SetZoom(1);
}

void PictureView::ResetZoom(bool immediate) {
  if (immediate) {
    SetZoom(1);
  } else {
    StartRoutine(AnimateZoomReset());
  }
}

Vec2 PictureView::GetNormalizedPointCoord(Vec2 screenPoint) const {
  // The pivot is in the middle, so half the scaled size leads to the lower left corner. With a
  // width of 800 centred on 500, the left edge is 100 and a touch at 300 gives 0.25.
  const Vec2 size = _containerDimensions * _zoomContainer->WorldScale();
  const Vec2 lowerLeft = _zoomContainer->WorldPosition() - size / 2;
  return (screenPoint - lowerLeft) / size;
}

void PictureView::OnCreated() {
  _zoomContainerOrigin = _zoomContainer->LocalPosition();
  _zoomContainerBounds = _zoomContainer->Size();
  _containerDimensions = _container->Size();
  image->Object().Require<Engine::Button>().Clicked.Add(this, &PictureView::Fail);
}

void PictureView::ProcessHandling() {
  if (!_handlingActive) return;
  const auto& input = InputManager::Controller();
  const Vec2 swipe =
      input.SwipeVector() != Vec2{} ? input.SwipeVector() : input.DoubleSwipeVector();
  if (input.Zoom() == 0 && swipe == Vec2{}) return;

  // The move may overshoot here, since SetZoom pulls it back within the limits. That is why
  // SetZoom runs even for a swipe without a pinch.
  _zoomContainer->Translate(swipe * static_cast<float>(Engine::Screen::Height()));
  SetZoom(Zoom() * (1 + PINCH_GAIN * input.Zoom() / Engine::Screen::Aspect()));
}

void PictureView::SetZoom(float zoom) {
  _zoomContainer->SetLocalScale(zoom);
  ApplyRestrictions();
  UpdateZoomPercent();
}

void PictureView::ApplyRestrictions() {
  // The scale is limited before the position: a zoom below 1 would make the limit negative, and
  // std::clamp requires its lower bound not to exceed the upper.
  _zoomContainer->SetLocalScale(std::clamp(Zoom(), 1.0F, MAX_ZOOM));
  // Half of the overhang on each axis: 800 wide at zoom 1.5 may shift by 200 either way. At zoom 1
  // the limit is zero, which brings the container back to its origin.
  const Vec2 limit = _zoomContainerBounds * (Zoom() - 1) / 2;
  const Vec2 shift = _zoomContainer->LocalPosition() - _zoomContainerOrigin;
  _zoomContainer->SetLocalPosition(
      _zoomContainerOrigin +
      Vec2{std::clamp(shift.x, -limit.x, limit.x), std::clamp(shift.y, -limit.y, limit.y)});
}

void PictureView::UpdateZoomPercent() {
  const auto percent = static_cast<int>(Zoom() * PERCENT);
  zoomData->Set(percent);
  zoomData->Object().SetActive(percent != PERCENT);
}

Engine::Task<> PictureView::AnimateZoomReset() {
  _handlingActive = false;
  // Each step covers only a share of the remaining distance, so the loop ends at a threshold and
  // not at 1. At speed 5 and a frame of 0.02 seconds, zoom 2 becomes 1.9.
  while (Zoom() > SNAP_ZOOM) {
    SetZoom(Engine::Lerp(Zoom(), 1.0F, zoomAnimationSpeed * Engine::Time::Delta()));
    co_await Engine::EndOfFrame();
  }
  SetZoom(1);
  _handlingActive = true;
}

void PictureView::Fail() {
  const auto& input = InputManager::Controller();
  // A gesture that ends in a click on the image is not a miss.
  if (input.WasAnySwipe()) return;
  OnFail(*this, input.OldTouchPosition() - image->Object().WorldPosition());
}

}  // namespace Veldra::Core::Gameplay
