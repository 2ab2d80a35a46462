/*
 * Lends an object to another layer for the length of a tween. Start reuses the component it finds
 * on the object, so a repeated call still has the earlier flight's saved place. The tween drives
 * the caller's step, and its completion resolves the promise and then, unless a new flight has
 * begun, calls GoHome.
 */
#include "game/gifts/flight.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace Veldra::UI {

using Engine::Tweens;

Core::IPromise<> Flight::Start(Engine::SceneObject& object, Engine::SceneObject& layer,
                               float seconds, Step step) {
  auto* flight = object.Get<Flight>();
  if (!flight) flight = &object.Add<Flight>();
  // Has to come before the start is read and TakeOff saves the place; otherwise a flight under way
  // would record the temporary layer as home.
  flight->GoHome();
  const Engine::Vec2 start = object.WorldPosition();
  flight->TakeOff(layer);

  const Core::Deferred<> arrived;
  Tweens::Instance().Start(*flight,
                           {.seconds = seconds,
                            .onStep = [start, step = std::move(step)](float p) { step(start, p); },
                            .onComplete =
                                [flight, arrived] {
                                  arrived.Resolve();
                                  // Whoever was waiting may have sent it off again.
                                  if (!Tweens::Instance().Running(*flight)) flight->GoHome();
                                }});
  return arrived.Promise();
}

void Flight::TakeOff(Engine::SceneObject& layer) {
  _homeParent = Object().Parent();
  _homeIndex = Object().SiblingIndex();
  _homeAnchorMin = Object().AnchorMin();
  _homeAnchorMax = Object().AnchorMax();
  _homeOffsetMin = Object().OffsetMin();
  _homeOffsetMax = Object().OffsetMax();
  Object().SetParentInPlace(layer);
}

void Flight::GoHome() {
  // Clearing the parent marks the object as home, so a second call returns early.
  const auto parent = std::exchange(_homeParent, nullptr);
  if (!parent) return;
  Object().SetParent(*parent);
  // Counted among the home parent's children, so the parent has to be set first.
  Object().SetSiblingIndex(_homeIndex);
  Object().SetAnchors(_homeAnchorMin, _homeAnchorMax);
  Object().SetOffsets(_homeOffsetMin, _homeOffsetMax);
  Object().SetLocalScale(1);
}

}  // namespace Veldra::UI
