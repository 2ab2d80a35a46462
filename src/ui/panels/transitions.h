#pragma once

#include "engine/graphics/color.h"
#include "ui/panels/base_ui_object.h"

namespace QuillonUI::Core {

/// Has the panel fade in and out as a whole over `seconds`, while `card` springs up and shrinks.
void AddPopupTransitions(BaseUIObject& panel, Engine::SceneObject& card, float seconds);

/// Has the panel appear from behind a veil of `color` and vanish behind it again. The veil becomes
/// the panel's last child, so add it after all that it should cover.
void AddFadeTransitions(BaseUIObject& panel, Engine::Color color);

}  // namespace QuillonUI::Core
