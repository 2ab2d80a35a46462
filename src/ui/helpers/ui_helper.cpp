/*
 * Switches nested canvases together, and checks that a hit test stayed within one object's tree.
 */
#include "ui/helpers/ui_helper.h"

#include <algorithm>

#include "engine/widgets/view.h"

namespace QuillonUI::Helpers::UIHelper {

void SetActiveNestedCanvases(Engine::Canvas& canvas, bool isActive) {
  for (auto* nested : canvas.Object().GetAllInChildren<Engine::Canvas>()) {
    nested->SetEnabled(isActive);
  }
}

bool HitsOnly(std::span<Engine::SceneObject* const> hits, const Engine::SceneObject& root) {
  // `all_of` is true of an empty range, so a test that hit nothing has to be ruled out first.
  return !hits.empty() && std::ranges::all_of(hits, [&root](const Engine::SceneObject* hit) {
    return Engine::View::IsWithin(hit, &root);
  });
}

}  // namespace QuillonUI::Helpers::UIHelper
