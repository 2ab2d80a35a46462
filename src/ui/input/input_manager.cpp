/*
 * Creates the input controller on demand and hangs it under the active scene, so the two go
 * together. A global state keeps a handle to it and another to the holder of the swipe lock, and
 * neither handle keeps its object alive.
 */
#include "ui/input/input_manager.h"

#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "ui/input/input_mobile_controller.h"

namespace Veldra::Core::Controllers::InputController {
namespace {

struct State : Engine::Tracked {
  State() {
    // A new scene is watched from its first frame, whether or not anyone has asked yet.
    Engine::Scenes::Instance().Loaded.Add(
        this, [](Engine::SceneObject& /*scene*/) { InputManager::Controller(); });
  }

  Engine::Handle<InputController> controller;
  Engine::Handle<const Engine::Tracked> swipeLockOwner;
};

}  // namespace

InputController& InputManager::Controller() {
  // A reference and not a copy, so that the return below sees the controller that
  // ResetInputController() has just stored.
  const auto& controller = Engine::Global<State>().controller;
  if (!controller) ResetInputController();
  return *controller;
}

void InputManager::ResetInputController() {
  auto& object = Engine::Scenes::Instance().Active().AddChild("InputController");
  Engine::Global<State>().controller = &SetController(object);
}

InputController& InputManager::SetController(Engine::SceneObject& object) {
  return object.Add<InputMobileController>();
}

bool InputManager::IsSwipeBlocked(const Engine::Tracked& owner) {
  const auto* holder = Engine::Global<State>().swipeLockOwner.Get();
  // A free lock blocks nobody, and a holder is not blocked by its own lock, so LockSwipe() may be
  // repeated and UnlockSwipe() succeeds on a free lock too.
  return holder && holder != &owner;
}

bool InputManager::LockSwipe(const Engine::Tracked& owner) {
  if (IsSwipeBlocked(owner)) return false;
  Engine::Global<State>().swipeLockOwner = &owner;
  return true;
}

bool InputManager::UnlockSwipe(const Engine::Tracked& owner) {
  if (IsSwipeBlocked(owner)) return false;
  Engine::Global<State>().swipeLockOwner = nullptr;
  return true;
}

}  // namespace Veldra::Core::Controllers::InputController
