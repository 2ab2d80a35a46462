#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/tasks/task.h"

namespace Engine {

/// The application's texts, by term and language. Languages go by their English names.
class Localization {
 public:
  static constexpr std::string_view FALLBACK_LANGUAGE = "English";

  static Localization& Current();

  /// What laying a table over what was known found.
  struct Laid {
    /// Some term that was known has no text in the table in any language.
    bool lacksKnownTerms = false;
  };

  /// Raised when translations may differ from before: a new language, or a new table.
  Event<> Changed;

  /// Merges a CSV table into what is known. Its first row names a language for each column after
  /// the first, and every other row is a term and its texts. A cell that would show nothing (empty,
  /// or only white space and invisible characters) changes nothing, and of two rows for one term
  /// the later wins. A table that is not UTF-8 CSV throws `std::runtime_error`, and nothing of it
  /// is taken. So does one that would show a player who asks for `wanted` nothing: one without
  /// text in the language `LanguageFor` would then choose.
  Laid Import(std::string_view csv, std::optional<std::string_view> wanted = std::nullopt);
  /// `Import` on a worker, so that however large the table is, no frame waits for it. It is laid
  /// over what is known when it ends, which it reads again if a table came meanwhile.
  Task<Laid> ImportInBackground(std::string csv, std::optional<std::string> wanted);
  /// What is known, as a table that `Import` reads back to the same.
  std::string Export() const;
  /// `Export` of what is known now, for a worker to call.
  std::function<std::string()> ExportLater() const;

  /// Whether some term has text in it.
  bool HasLanguage(std::string_view language) const { return _texts->contains(language); }
  /// The language to show a player who asks for `wanted`: it, if there is text in it, or else
  /// English.
  std::string_view LanguageFor(std::string_view wanted) const;
  const std::string& Language() const { return _language; }
  void SetLanguage(std::string_view language);

  /// The term's text in the current language, or else in English, in the order in which it is drawn
  /// if the current language is written from right to left. Empty if neither has it. Every text
  /// that is shown comes through here, so none is put in that order twice.
  std::optional<std::string> Translate(std::string_view term) const;

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;
  /// Only languages with text, and only terms with text in them.
  using Texts = std::map<std::string, Terms, std::less<>>;
  /// What is known is never changed in place, so a worker may read it while a frame does.
  using Known = std::shared_ptr<const Texts>;

  /// A table laid over what was known, and what that found. Made without globals or logs, on any
  /// thread.
  struct Merge {
    Known texts;
    Laid laid;
  };
  static Merge LayOver(const Known& known, std::string_view csv,
                       std::optional<std::string_view> wanted);
  void Take(Known texts);

  Known _texts = std::make_shared<const Texts>();
  std::string _language{FALLBACK_LANGUAGE};
};

/// Whether the text would show nothing: it is empty, or has only white space and characters that
/// are not drawn, such as U+200B or U+FEFF.
bool IsBlank(std::string_view text);

/// Gives a parameter's value, or nothing for a name it does not know.
using ParameterSource = std::function<std::optional<std::string>(const std::string& name)>;

/// `text` with each `{NAME}` replaced by that parameter's value. Unknown names stay as they stand.
std::string FillParameters(std::string_view text, const ParameterSource& source);

}  // namespace Engine
