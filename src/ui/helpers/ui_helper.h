#pragma once

#include <span>

#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace QuillonUI::Helpers::UIHelper {

/// Switches the canvas and every canvas below it, on inactive objects too.
void SetActiveNestedCanvases(Engine::Canvas& canvas, bool isActive);

/// Whether a hit test found something, and nothing but `root` or objects below it.
bool HitsOnly(std::span<Engine::SceneObject* const> hits, const Engine::SceneObject& root);

}  // namespace QuillonUI::Helpers::UIHelper
