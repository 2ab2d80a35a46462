#include "framework/device/touch_service.h"

#include "engine/core/global.h"
#include "engine/input/input.h"

namespace Game::Core::Service::Touch {
namespace {

using Engine::Input;
using Engine::TouchPhase;

constexpr auto BUTTON = Engine::Key::MouseLeft;

TouchCreator& LastFakeTouch() { return Engine::Global<TouchCreator>(); }

/// Brings the emulated touch up to date, and gives whether it exists in this frame.
bool MakeFakeTouch() {
  auto& fake = LastFakeTouch();
  if (Input::WentDown(BUTTON)) {
    fake.SetPhase(TouchPhase::Began);
    fake.SetDeltaPosition({});
  } else if (Input::WentUp(BUTTON) || Input::IsHeld(BUTTON)) {
    fake.SetPhase(Input::WentUp(BUTTON) ? TouchPhase::Ended : TouchPhase::Moved);
    fake.SetDeltaPosition(Input::PointerPosition() - fake.Position());
  } else {
    return false;
  }
  fake.SetPosition(Input::PointerPosition());
  return true;
}

}  // namespace

std::vector<Engine::Touch> TouchService::GetTouches() const {
  if (_lock) return {};
  if (Input::HasTouchScreen()) return Input::Touches();
  if (MakeFakeTouch()) return {LastFakeTouch().Create()};
  return {};
}

bool TouchService::GetTouch(Engine::Touch& touch, int touchNum) const {
  touch = {};
  // Asking for a second finger must not use up the emulated one's movement.
  if (touchNum < 0 || (touchNum > 0 && !Input::HasTouchScreen())) return false;
  const auto touches = GetTouches();
  if (touchNum >= std::ssize(touches)) return false;
  touch = touches[touchNum];
  return true;
}

}  // namespace Game::Core::Service::Touch
