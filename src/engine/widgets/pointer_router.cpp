/*
 * Routes touches and the wheel to handlers on scene objects. `Route` keeps a `Press` for each
 * finger: `Begin` picks its targets, `Move` turns it into a drag or tracks whether it is still
 * over its click target, and `End` sends the release and then a drag's end or a click. `TargetAt`
 * finds the receivers and `Send` calls them.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/display/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/view.h"

namespace Engine {
namespace {

template <class Interface>
std::vector<Interface*> HandlersOn(const SceneObject& object) {
  std::vector<Interface*> handlers;
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<Interface*>(component.get());
    if (handler && component->Enabled()) handlers.push_back(handler);
  }
  return handlers;
}

// The climb starts from the frontmost hit alone, so a touchable object in front without handlers
// up its tree blocks those behind it.
template <class Interface>
SceneObject* TargetAt(Vec2 point) {
  const auto hits = View::HitTest(point);
  SceneObject* object = hits.empty() ? nullptr : hits.front();
  while (object && HandlersOn<Interface>(*object).empty()) object = object->Parent();
  return object;
}

template <class Interface, class Parameter, class Argument>
void Send(const Handle<SceneObject>& target, void (Interface::*method)(Parameter),
          const Argument& argument) {
  if (!target) return;
  // A copy, since a handler may destroy the target while the loop still needs its name.
  const std::string name = target->Name();
  for (Interface* handler : HandlersOn<Interface>(*target)) {
    Guarded(name, [&] { (handler->*method)(argument); });
  }
}

}  // namespace

bool PointerRouter::IsOverWidget(int fingerId) {
  if (fingerId < 0) return !View::HitTest(Input::PointerPosition()).empty();
  const auto& touches = Input::Touches();
  const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return touch != touches.end() && !View::HitTest(touch->position).empty();
}

void PointerRouter::Route() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.simulated) continue;
    const PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition,
                             touch.rawPosition};
    // A finger first seen after its beginning gets an empty press, for which `Move` and `End` send
    // nothing.
    Press& press = _presses[touch.fingerId];
    if (touch.phase == TouchPhase::Began) press = Begin(event);
    if (touch.phase == TouchPhase::Moved) Move(press, event);
    if (touch.IsOver()) End(press, event, touch.phase == TouchPhase::Cancelled);
  }
  if (Input::Wheel() != 0) RouteWheel();
}

PointerRouter::Press PointerRouter::Begin(const PointerEvent& event) {
  // The two targets may differ: on a button in a scroll view, the button is pressed while the view
  // waits for a drag.
  Press press{TargetAt<IClickHandler>(event.position), TargetAt<IDragHandler>(event.position)};
  SetPressed(press, true);
  Send(press.dragTarget, &IDragHandler::OnPotentialDrag, event);
  return press;
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
  const Vec2 travel = event.position - event.pressPosition;
  // The threshold is scaled to pixels: at a screen scale of 2, travel must exceed 24.
  if (press.dragTarget && !press.dragging && travel.Length() > DRAG_THRESHOLD * Screen::Scale()) {
    press.dragging = true;
    // The release has to go out before the click target is dropped; without that target, `End`
    // cannot click.
    SetPressed(press, false);
    press.clickTarget = nullptr;
    PointerEvent sincePress = event;
    sincePress.delta = travel;
    Send(press.dragTarget, &IDragHandler::OnBeginDrag, sincePress);
  }
  if (press.dragging) Send(press.dragTarget, &IDragHandler::OnDrag, event);
  if (press.clickTarget) {
    SetPressed(press, TargetAt<IClickHandler>(event.position) == press.clickTarget.Get());
  }
}

void PointerRouter::End(Press& press, const PointerEvent& event, bool cancelled) {
  SetPressed(press, false);
  if (press.dragging) Send(press.dragTarget, &IDragHandler::OnEndDrag, event);
  // A finger lifted away from its target, or a cancelled touch, gives no click.
  if (!cancelled && TargetAt<IClickHandler>(event.position) == press.clickTarget.Get()) {
    Send(press.clickTarget, &IClickHandler::OnClick, event);
  }
}

void PointerRouter::SetPressed(Press& press, bool pressed) {
  if (std::exchange(press.pressed, pressed) != pressed) {
    Send(press.clickTarget, &IClickHandler::OnPressChanged, pressed);
  }
}

void PointerRouter::RouteWheel() {
  if (SceneObject* target = TargetAt<IWheelHandler>(Input::PointerPosition())) {
    Send(target, &IWheelHandler::OnWheel, Input::Wheel());
  } else {
    Global<Input>().PinchWithWheel();
  }
}

}  // namespace Engine
