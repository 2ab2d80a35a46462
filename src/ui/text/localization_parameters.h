#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Veldra::Core::Localization {

/// Parameter values that every localised text shares. Once it exists, a parameter that has no
/// value anywhere reads as empty.
class LocalizationParameters : public Engine::Tracked {
 public:
  LocalizationParameters();
  static LocalizationParameters& Instance();

  /// Texts that are already showing keep the old value until they are refreshed.
  LocalizationParameters& SetParameterValue(const std::string& name, std::string value);
  std::string GetParameterValue(const std::string& name) const;

  /// Localises the text on the component's object again, if there is a component and such a text.
  static void Refresh(const Engine::Component* component);

 private:
  std::map<std::string, std::string> _parameters;
};

}  // namespace Veldra::Core::Localization
