/*
 * Takes a panel's own transitions along one path. Show, Hide and the short SetVisible lead to the
 * SetVisible with four arguments, which stops both animators, switches on a panel that is to
 * appear, and leaves the rest to AnimateVisibility. That raises the event before the change, plays
 * the matching animator, and finishes with the closing step, the caller's callback and the event
 * after it. A change from a panel above skips the animators and events.
 */
#include "ui/panels/base_ui_object.h"

#include <utility>

#include "engine/widgets/canvas.h"

namespace QuillonUI::Core {
namespace {

using Engine::Canvas;
using Engine::Handler;

Engine::Task<> InTheEndOfFrame(Handler<> callback) {
  co_await Engine::EndOfFrame();
  callback();
}

}  // namespace

void BaseUIObject::Show(Handler<> callback, bool immediate) {
  SetVisible(true, std::move(callback), immediate, false);
}

void BaseUIObject::Hide(Handler<> callback, bool immediate) {
  SetVisible(false, std::move(callback), immediate, false);
}

void BaseUIObject::SetVisible(bool isVisible, bool immediate) {
  SetVisible(isVisible, nullptr, immediate, false);
}

void BaseUIObject::SetVisible(bool isVisible, Handler<> callback, bool immediate, bool isNested) {
  auto* canvas = Object().Get<Canvas>();
  // Stopping the animators of a panel that is then left alone would strand it half shown.
  if (isNested && (hiddenByDefault || !canvas)) return;

  _hadTransition = true;
  if (hideAnimator) hideAnimator->Stop();
  if (showAnimator) showAnimator->Stop();
  // A panel must be on before its show animator runs. One that is hiding stays on until the
  // closing step below, or its animation would not be seen.
  if (isVisible) SwitchOwn(true);
  if (canvas) SetTakesInput(*canvas, isVisible);
  if (isNested) {
    SetVisible(Object(), isVisible);
    return;
  }

  // Runs after the animator, so _isVisible and the canvases below keep their old state until the
  // transition is over.
  const auto end = [this, isVisible, callback = std::move(callback)] {
    if (!isVisible) SwitchOwn(false);
    if (Object().Get<Canvas>()) SetVisible(Object(), isVisible);
    callback();
  };
  AnimateVisibility(isVisible, end, immediate);
}

bool BaseUIObject::IsVisible() const {
  return Object().Get<Canvas>() ? _isVisible : Object().ActiveInScene();
}

void BaseUIObject::InvokeInTheEndOfFrame(Handler<> callback) {
  StartRoutine(InTheEndOfFrame(std::move(callback)));
}

void BaseUIObject::UpdateLayout() {
  InvokeInTheEndOfFrame([this] {
    if (showAnimator) showAnimator->UpdateCachedValues();
  });
}

void BaseUIObject::OnCreated() {
  InitObjectPosition();
  // A panel that was built inactive is created by the very call that shows it.
  if (hiddenByDefault && !_hadTransition) SetVisible(false, true);
}

void BaseUIObject::InitObjectPosition() {
  const auto* place = useParentInitialPosition ? Object().Parent() : initialPosition.Get();
  // With neither a parent to follow nor an initial position, the panel stays where it was laid
  // out.
  if (place) Object().SetWorldPosition(place->WorldPosition());
}

void BaseUIObject::AnimateVisibility(bool isVisible, Handler<> callback, bool immediate) {
  (isVisible ? OnBeforeShow : OnBeforeHide)();
  const Handler<> done{this, [this, isVisible, callback = std::move(callback)] {
                         callback();
                         (isVisible ? OnAfterShow : OnAfterHide)();
                       }};
  if (const auto& animator = isVisible ? showAnimator : hideAnimator) {
    animator->Animate(done, immediate);
  } else {
    // With no animator the whole transition ends within the call, so the callback has run before
    // SetVisible() returns.
    done();
  }
}

void BaseUIObject::SwitchOwn(bool on) {
  if (auto* canvas = Object().Get<Canvas>()) {
    canvas->SetEnabled(on);
  } else {
    Object().SetActive(on);
  }
}

void BaseUIObject::SetVisible(const Engine::SceneObject& parent, bool isVisible) {
  _isVisible = isVisible;
  for (const auto& child : parent.Children()) {
    if (auto* panel = child->Get<BaseUIObject>()) {
      // A panel below decides for itself whether to follow, and walks its own children if it does.
      // The walk here therefore goes no deeper into it, which keeps the children of a panel that
      // stays out untouched.
      panel->SetVisible(isVisible, nullptr, true, true);
      continue;
    }
    if (auto* canvas = child->Get<Canvas>()) canvas->SetEnabled(isVisible);
    SetVisible(*child, isVisible);
  }
}

// A panel on its way out takes no second tap. A canvas that never took input stays that way.
void BaseUIObject::SetTakesInput(Canvas& canvas, bool takesInput) {
  // The flag tells a canvas that hiding has switched off from one that never took input. Hiding a
  // canvas that takes input sets the flag, so the next showing gets past this line, restores input
  // and clears it.
  if (!canvas.TakesInput() && !_inputSuspended) return;
  canvas.SetTakesInput(takesInput);
  _inputSuspended = !takesInput;
}

}  // namespace QuillonUI::Core
