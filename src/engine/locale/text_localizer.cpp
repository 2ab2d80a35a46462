/*
 * Builds the string that a `Text` shows from a caption, and builds it again when the caption, a
 * parameter or the language changes. All of these end in `Localize`, which translates the term,
 * fills in parameters through `ValueOf`, changes the case and adds prefix and suffix. Parameter
 * sources are shared by all localizers.
 */
#include "engine/locale/text_localizer.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/codec/utf8.h"
#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/text.h"

namespace Engine {
namespace {

struct SharedSources {
  std::vector<ParameterSource> all;
};

/// A run of capital letters, and where the same run of small ones starts.
struct Alphabet {
  char32_t firstCapital;
  char32_t lastCapital;
  char32_t firstSmall;
};

// Accented Latin takes two runs because × stands between Ö and Ø, and ÷ between ö and ø, and
// neither has a case.
constexpr std::array<Alphabet, 5> ALPHABETS{{{U'A', U'Z', U'a'},
                                             {U'À', U'Ö', U'à'},
                                             {U'Ø', U'Þ', U'ø'},
                                             {U'Ѐ', U'Џ', U'ѐ'},
                                             {U'А', U'Я', U'а'}}};

// A letter keeps its distance from the start of its run: 'c' is 2 after 'a', so it becomes 'C', 2
// after 'A'. A letter outside the runs, such as ß, comes back unchanged.
char32_t InCase(char32_t letter, bool upper) {
  for (const auto& [firstCapital, lastCapital, firstSmall] : ALPHABETS) {
    const char32_t from = upper ? firstSmall : firstCapital;
    const char32_t to = upper ? firstCapital : firstSmall;
    if (letter >= from && letter - from <= lastCapital - firstCapital) return to + (letter - from);
  }
  return letter;
}

std::string Modified(std::string text, TermModifier modifier) {
  if (modifier == TermModifier::None) return text;
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = InCase(letter, modifier == TermModifier::UpperCase);
  return EncodeUtf8(letters);
}

}  // namespace

// Texts already shown are not filled in again here; the new source counts from their next
// `Localize`.
void TextLocalizer::AddParameterSource(ParameterSource source) {
  Global<SharedSources>().all.push_back(std::move(source));
}

void TextLocalizer::SetCaption(Caption caption) {
  _caption = std::move(caption);
  Localize();
}

void TextLocalizer::SetParameter(const std::string& name, std::string value) {
  _parameters[name] = std::move(value);
  Localize();
}

void TextLocalizer::Localize() {
  if (_caption.term.empty()) return;
  // Parameters go in before the case changes, since a `{name}` put in capitals would no longer
  // match. Their values therefore change case too, unlike the prefix and suffix.
  const std::string translation =
      FillParameters(Localization::Current().Translate(_caption.term).value_or(_caption.term),
                     [this](const std::string& name) { return ValueOf(name); });
  Object().Require<Text>().SetText(_caption.prefix + Modified(translation, _caption.modifier) +
                                   _caption.suffix);
}

void TextLocalizer::OnCreated() {
  Localization::Current().Changed.Add(this, &TextLocalizer::Localize);
  Localize();
}

std::optional<std::string> TextLocalizer::ValueOf(const std::string& name) const {
  if (const auto own = _parameters.find(name); own != _parameters.end()) return own->second;
  for (const auto& source : Global<SharedSources>().all) {
    if (auto value = source(name)) return value;
  }
  return std::nullopt;
}

}  // namespace Engine
