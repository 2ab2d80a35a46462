/*
 * Reads the shipped localization table row by row and imports each row alone, so that a missing
 * translation or a differing parameter is reported for its own term.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/core/app_info.h"
#include "engine/files/files.h"
#include "engine/locale/localization.h"

namespace {

// The callback fills each parameter with its own name, since just the names matter. A multiset
// keeps repeats but ignores order, which may differ between languages.
std::multiset<std::string> ParametersOf(const std::string& text) {
  std::multiset<std::string> names;
  Engine::FillParameters(text, [&](const std::string& name) { return *names.insert(name); });
  return names;
}

TEST(ShippedTextsTest, EveryTermIsThereOnceInFourLanguagesWithTheSameParameters) {
  std::istringstream table(
      Engine::ReadFile(Engine::DefaultAssetsPath() / "Config/localization.csv"));
  std::string row;
  // Takes the heading off before the loop. Its column order is what the language codes below rely
  // on.
  std::getline(table, row);
  ASSERT_EQ(row, "Key,English,German,French,Russian");

  std::set<std::string> terms;
  while (std::getline(table, row)) {
    SCOPED_TRACE(row);
    const std::string term = row.substr(0, row.find(','));
    EXPECT_TRUE(terms.insert(term).second);

    // Under these names no language stands in for another, and a stray comma shows as a fifth.
    Engine::Localization texts;
    texts.Import("Key,en,de,fr,ru,surplus\n" + row);
    texts.SetLanguage("en");
    const auto parameters = ParametersOf(texts.Translate(term).value_or(""));
    for (const char* language : {"en", "de", "fr", "ru"}) {
      texts.SetLanguage(language);
      const auto text = texts.Translate(term);
      ASSERT_TRUE(text) << language;
      EXPECT_EQ(ParametersOf(*text), parameters) << language;
    }
    EXPECT_FALSE(texts.HasLanguage("surplus"));
  }
  // A table without rows would pass the loop untested, so one known term is required.
  EXPECT_TRUE(terms.contains("loader_progress.label"));
}

}  // namespace
