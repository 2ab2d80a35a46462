/*
 * Takes the readings that a derived controller lists in its table, once in every input phase
 * unless the controller is inactive or the application is paused. The table is fetched once, on
 * creation, and then run slot by slot.
 */
#include "ui/input/input_core.h"

#include "engine/application.h"
#include "engine/core/frame.h"
#include "engine/display/screen.h"
#include "engine/widgets/pointer_router.h"

namespace Veldra::Core::Controllers::InputController {

bool InputCore::IsUIInteraction(int pointerId) const {
  return Engine::PointerRouter::IsOverWidget(pointerId);
}

void InputCore::OnCreated() {
  _cachedMethodsQueue = GetCachedMethodsInfo();
  Engine::Frame::On(Engine::Phase::Input).Add(this, &InputCore::CacheInput);
}

void InputCore::SetScreenBounds() { _screenHeight = static_cast<float>(Engine::Screen::Height()); }

void InputCore::CacheInput() {
  if (!ActiveAndEnabled() || Engine::Application::Current().Paused()) return;
  SetScreenBounds();
  // Copied before any reading runs, so all of them see one value even if an event that they raise
  // calls BlockInput().
  _blockInput = _forceBlockInput;
  for (const auto& queue : _cachedMethodsQueue) {
    for (const auto& reading : queue) reading.Take();
  }
}

}  // namespace Veldra::Core::Controllers::InputController
