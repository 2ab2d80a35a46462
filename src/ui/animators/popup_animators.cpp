/*
 * Hands transitions to an animation controller by trigger and keeps the callback until the clip
 * reports its end. An immediate transition sets no trigger and calls back straight away.
 */
#include "ui/animators/popup_animators.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace QuillonUI::Core::Animations::CustomAnimation::Popup {

void PopupAnimator::Stop() {
  // Dropped so that a clip that still reports its end cannot reach it.
  _callback = nullptr;
  animator->SetTrigger(StopTrigger);
}

void PopupAnimator::Play(std::string_view trigger, Engine::Handler<> callback, bool immediate) {
  _callback = std::move(callback);
  if (immediate) {
    CallBack();
  } else {
    animator->SetTrigger(trigger);
  }
}

// The member is emptied before the call, so a callback that starts another transition does not
// lose the new callback.
void PopupAnimator::CallBack() { std::exchange(_callback, nullptr)(); }

void PopupShowAnimator::Animate(Engine::Handler<> callback, bool immediate) {
  // No clip runs when immediate, so the group must be made opaque here.
  if (auto* group = Object().Get<Engine::Group>()) group->SetAlpha(immediate ? 1 : 0);
  Play(Show, std::move(callback), immediate);
}

void PopupHideAnimator::Animate(Engine::Handler<> callback, bool immediate) {
  Play(Hide, std::move(callback), immediate);
}

}  // namespace QuillonUI::Core::Animations::CustomAnimation::Popup
