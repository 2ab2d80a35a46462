/*
 * Finds or adds the localiser on first use, so that a parameter can be set before the creation
 * hook has run.
 */
#include "ui/text/localized_text.h"

#include "engine/scene/scene_object.h"

namespace Veldra::Core::Localization {

void LocalizedText::SetParameter(const std::string& name, std::string value) {
  Localizer().SetParameter(name, std::move(value));
}

Engine::TextLocalizer& LocalizedText::Localizer() {
  if (!_localize) {
    auto* present = Object().Get<Engine::TextLocalizer>();
    _localize = present ? present : &Object().Add<Engine::TextLocalizer>();
    // Reached only while the handle is null, so later calls leave the caption alone.
    _localize->SetCaption(_caption);
  }
  return *_localize;
}

}  // namespace Veldra::Core::Localization
