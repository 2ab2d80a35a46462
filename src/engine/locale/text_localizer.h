#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/locale/localization.h"
#include "engine/scene/component.h"

namespace Engine {

/// What is done to a translation before it is shown. Both cases cover Western Latin and Cyrillic.
enum class TermModifier { None, UpperCase, LowerCase };

/// A term, and how its translation is shown.
struct Caption {
  std::string term;
  TermModifier modifier = TermModifier::None;
  std::string prefix;
  std::string suffix;
};

/// Keeps its object's `Text` showing a term in the current language. A term without a translation
/// is shown as it is.
class TextLocalizer : public Component {
 public:
  /// Asked, in order of addition, for any parameter that a text has no value of its own for.
  static void AddParameterSource(ParameterSource source);

  void SetCaption(Caption caption);
  /// Gives the translation's `{name}` a value for this text alone.
  void SetParameter(const std::string& name, std::string value);
  void Localize();

 protected:
  void OnCreated() override;

 private:
  std::optional<std::string> ValueOf(const std::string& name) const;

  Caption _caption;
  std::map<std::string, std::string> _parameters;
};

}  // namespace Engine
