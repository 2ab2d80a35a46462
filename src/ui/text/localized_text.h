#pragma once

#include <string>
#include <utility>

#include "engine/locale/text_localizer.h"

namespace Veldra::Core::Localization {

/// Makes its object's `Text` show a localised term, with values for the term's parameters.
///
///     label.Add<LocalizedText>("level_name").SetParameter("LEVEL", "7");  // "Level {LEVEL}"
class LocalizedText : public Engine::Component {
 public:
  explicit LocalizedText(std::string key, Engine::TermModifier modification = {},
                         std::string prefix = {}, std::string suffix = {})
      : _caption{std::move(key), modification, std::move(prefix), std::move(suffix)} {}

  /// Shows at once, even on an object that has not been active yet.
  void SetParameter(const std::string& name, std::string value);

 protected:
  void OnCreated() override { Localizer(); }

 private:
  /// The object's localiser, which is added and given the caption on first use.
  Engine::TextLocalizer& Localizer();

  Engine::Caption _caption;
  Engine::Handle<Engine::TextLocalizer> _localize;
};

}  // namespace Veldra::Core::Localization
