/*
 * Gives the engine's text localiser the parameter values that all texts share: the constructor
 * registers a lookup into one map, and SetParameterValue fills that map. Storing a value redraws
 * nothing, so a caller follows it with Refresh for a text that already shows.
 */
#include "ui/text/localization_parameters.h"

#include <optional>
#include <utility>

#include "engine/core/global.h"
#include "engine/locale/text_localizer.h"
#include "engine/scene/scene_object.h"

namespace Veldra::Core::Localization {

LocalizationParameters::LocalizationParameters() {
  // The lookup holds a handle, not a bare pointer, because nothing here takes the source away
  // again. Once the object is gone it answers nullopt, while a name that is merely unset answers
  // an empty string.
  Engine::TextLocalizer::AddParameterSource([self = Engine::Handle(this)](const std::string& name) {
    return self ? std::optional(self->GetParameterValue(name)) : std::nullopt;
  });
}

LocalizationParameters& LocalizationParameters::Instance() {
  return Engine::Global<LocalizationParameters>();
}

LocalizationParameters& LocalizationParameters::SetParameterValue(const std::string& name,
                                                                  std::string value) {
  _parameters[name] = std::move(value);
  return *this;
}

std::string LocalizationParameters::GetParameterValue(const std::string& name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? std::string() : found->second;
}

void LocalizationParameters::Refresh(const Engine::Component* component) {
  if (!component) return;
  if (auto* localizer = component->Object().Get<Engine::TextLocalizer>()) localizer->Localize();
}

}  // namespace Veldra::Core::Localization
