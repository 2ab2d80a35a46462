#include "game/widgets/placement.h"

#include <algorithm>

namespace Veldra::UI {

void Pin::To(Engine::SceneObject& object, Engine::SceneObject& target) {
  auto* pin = object.Get<Pin>();
  if (!pin) pin = &object.Add<Pin>();
  pin->_target = &target;
  pin->OnLateUpdate();
}

void Pin::OnLateUpdate() {
  if (_target) Object().SetWorldPosition(_target->WorldPosition());
}

void ScaleToFit::Arrange() {
  // Never nothing, as places on the screen are worked out by dividing by it.
  constexpr float SMALLEST = 0.05F;
  const Engine::Vec2 room = Object().Parent()->Size() / Object().Size();
  Object().SetLocalScale(std::max(std::min(room.x, room.y), SMALLEST));
}

}  // namespace Veldra::UI
