/*
 * Checks the tables of translated texts: reading them, merging them, falling back to English,
 * refusing bad ones, exporting them and filling in parameters. Each import is laid over what is
 * known already, and a refused one leaves that as it was. Most tests use a table object of their
 * own; the one with a worker uses the current one and needs a running app to receive the result.
 */
#include "engine/locale/localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/tasks/routines.h"
#include "support/test_app.h"

namespace Engine {
namespace {

TEST(LocalizationTest, FallsBackToEnglishAndLaterTablesMerge) {
  Localization texts;
  int changes = 0;
  texts.Changed.Add([&] { ++changes; });
  // This table has a byte order mark, Windows line ends, an empty row, and a quoted cell with
  // doubled quotes and a line break. The hint has no German text, so English stands in for it
  // later.
  texts.Import(
      "\xEF\xBB\xBFKey,English,German\r\nplay,Play,Spielen\r\n\r\nhint,\"Look, "
      "\"\"there\"\"\n!\",\r\n");
  // Columns are matched by their heading, not their place. The empty German cell leaves "Spielen"
  // alone, and the last row has no texts at all.
  texts.Import("Key,German,English\nplay,,Go\nshort");

  EXPECT_EQ(texts.Translate("play"), "Go");
  texts.SetLanguage("German");
  texts.SetLanguage("German");
  EXPECT_EQ(texts.Translate("play"), "Spielen");
  EXPECT_EQ(texts.Translate("hint"), "Look, \"there\"\n!");
  EXPECT_EQ(texts.Translate("short"), std::nullopt);
  EXPECT_TRUE(texts.HasLanguage("German"));
  EXPECT_FALSE(texts.HasLanguage("French"));
  // Two imports and one switch of language; choosing German again is no change.
  EXPECT_EQ(changes, 3);
}

TEST(LocalizationTest, TakesNothingFromABadTable) {
  Localization texts;
  // In the last two tables a sound row comes before the fault, so finding "a" afterwards would
  // mean that half a table had been taken.
  for (const char* table :
       {"", "<html>Not found</html>", "Key,English\na,A\nb,\"cut", "Key,English\na,A\xFF"}) {
    EXPECT_THROW(texts.Import(table), std::runtime_error) << table;
  }
  EXPECT_THROW(texts.Import(std::string("Key,English\na,A") + '\0' + "B"), std::runtime_error);
  EXPECT_EQ(texts.Translate("a"), std::nullopt);
}

TEST(LocalizationTest, TakesNothingFromATableThatWouldShowNothing) {
  // A table is taken if it has visible text in the wanted language or, while nothing is known in
  // that language, in English. English alone thus serves a Spanish player who has no Spanish yet,
  // but not a German one who already has German. Spaces and invisible characters do not count as
  // text, though one visible character among them is enough.
  const struct {
    const char* wanted;
    const char* known;
    const char* table;
    bool taken;
  } cases[] = {
      {"English", "", "Key,English", false},
      {"English", "", "Key,en,de\nplay,Play,Spielen", false},
      {"English", "", "Key,English,German\nplay,,Spielen\nhint,,", false},
      {"German", "", "Key,English,German\nplay,,Spielen", true},
      {"German", "Key,German\nhint,Tipp", "Key,English\nplay,Play", false},
      {"Spanish", "", "Key,English\nplay,Play", true},
      {"Spanish", "", "Key,Spanish\nplay,Jugar", true},
      {"Spanish", "", "Key,German\nplay,Spielen", false},
      {"English", "", "Key,English\nplay,\" \"\nhint,\"\t\r\n\"", false},
      {"English", "", "Key,English\nplay,\u00A0\u200B\uFEFF\u3000\u2800\u00AD", false},
      {"English", "", "Key,English\nplay,\u00A0\u200B!", true},
      {"German", "Key,German\nhint,Tipp", "Key,English,German\nplay,Play, \u00A0", false},
  };
  for (const auto& [wanted, known, table, taken] : cases) {
    SCOPED_TRACE(std::string(wanted) + ": " + table);
    Localization texts;
    if (*known != '\0') texts.Import(known);
    const std::string before = texts.Export();

    if (taken) {
      texts.Import(table, wanted);
      EXPECT_NE(texts.Export(), before);
    } else {
      EXPECT_THROW(texts.Import(table, wanted), std::runtime_error);
      EXPECT_EQ(texts.Export(), before);
    }
  }
}

TEST(LocalizationTest, ABlankTextChangesNothingAndATableSaysWhetherItLacksKnownTerms) {
  Localization texts;
  EXPECT_FALSE(texts.Import("Key,English,German\nplay,Play,Spielen\nhint,Look,").lacksKnownTerms);

  // The hint is known, but both of its cells are blank here, so the table lacks it. In the French
  // table below, text in one language is enough for a term to count.
  EXPECT_TRUE(texts.Import("Key,English,German\nplay,\u200B,Los\nhint,\u00A0,").lacksKnownTerms);
  EXPECT_EQ(texts.Translate("play"), "Play");
  EXPECT_EQ(texts.Translate("hint"), "Look");
  EXPECT_FALSE(texts.Import("Key,French\nplay,Jouer\nhint,Regarde").lacksKnownTerms);
}

TEST(LocalizationTest, ATableReadOnAWorkerIsLaidOverOneThatCameMeanwhile) {
  Testing::TestApp app;
  Engine::Routines routines("test");
  auto& texts = Localization::Current();
  std::optional<Localization::Laid> laid;
  // The result is passed as a parameter and not captured: the lambda is gone after this statement,
  // and its captures with it, while the coroutine runs on.
  routines.Start([](std::optional<Localization::Laid>& result) -> Task<> {
    auto laying =
        Localization::Current().ImportInBackground("Key,English\nplay,Play\nhint,Look", "English");
    result = co_await laying;
  }(laid));
  // This comes in before the loop has run, so the worker's table is laid on top: its "play" wins,
  // "quit" survives, and lacking "quit" is what the result reports.
  texts.Import("Key,English\nplay,Go\nquit,Stop");

  ASSERT_TRUE(app.RunUntil([&] { return laid.has_value(); }));
  EXPECT_TRUE(laid->lacksKnownTerms);
  EXPECT_EQ(texts.Translate("play"), "Play");
  EXPECT_EQ(texts.Translate("quit"), "Stop");
  EXPECT_EQ(texts.Translate("hint"), "Look");
}

TEST(LocalizationTest, ExportsWhatItKnowsAsATableThatReadsBackTheSame) {
  Localization texts;
  // The key "play" has two rows here. The second gives only German, so it replaces "Spielen" and
  // keeps the English text.
  texts.Import(
      "Key,English,German\nplay,Play,Spielen\nhint,\"Look, \"\"there\"\"\r\n!\",\nplay,,Los");
  texts.Import("Key,French\nplay,Jouer\nonly French,Seul");

  Localization read;
  read.Import(texts.Export());

  EXPECT_EQ(read.Export(), texts.Export());
  read.SetLanguage("German");
  EXPECT_EQ(read.Translate("play"), "Los");
  EXPECT_EQ(read.Translate("hint"), "Look, \"there\"\r\n!");
  read.SetLanguage("French");
  EXPECT_EQ(read.Translate("only French"), "Seul");
  EXPECT_EQ(read.Translate("hint"), "Look, \"there\"\r\n!");
}

TEST(LocalizationTest, FillsTheParametersItKnows) {
  const ParameterSource source = [](const std::string& name) {
    return name == "LEVEL" ? std::optional<std::string>("{LEVEL}7") : std::nullopt;
  };
  // Only the inner braces of the doubled pair form a parameter. Its value holds "{LEVEL}" again,
  // which must not be filled a second time, and the unknown COUNT and the single braces stay as
  // they are.
  EXPECT_EQ(FillParameters("} {{LEVEL}} of {COUNT} {", source), "} {{LEVEL}7} of {COUNT} {");
}

}  // namespace
}  // namespace Engine
