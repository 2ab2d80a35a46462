#include "engine/locale/localization.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LocalizationTest, FallsBackToEnglishAndLaterTablesMerge) {
  Localization texts;
  int changes = 0;
  texts.Changed.Add([&] { ++changes; });
  texts.Import(
      "\xEF\xBB\xBFKey,English,German\r\nplay,Play,Spielen\r\n\r\nhint,\"Look, "
      "\"\"there\"\"\n!\",\r\n");
  texts.Import("Key,German,English\nplay,,Go\nshort");

  EXPECT_EQ(texts.Translate("play"), "Go");
  texts.SetLanguage("German");
  texts.SetLanguage("German");
  EXPECT_EQ(texts.Translate("play"), "Spielen");
  EXPECT_EQ(texts.Translate("hint"), "Look, \"there\"\n!");
  EXPECT_EQ(texts.Translate("short"), std::nullopt);
  EXPECT_TRUE(texts.HasLanguage("German"));
  EXPECT_FALSE(texts.HasLanguage("French"));
  EXPECT_EQ(changes, 3);
}

TEST(LocalizationTest, TakesNothingFromABadTable) {
  Localization texts;
  for (const char* table :
       {"", "<html>Not found</html>", "Key,English\na,A\nb,\"cut", "Key,English\na,A\xFF"}) {
    EXPECT_THROW(texts.Import(table), std::runtime_error) << table;
  }
  EXPECT_EQ(texts.Translate("a"), std::nullopt);
}

TEST(LocalizationTest, FillsTheParametersItKnows) {
  const ParameterSource source = [](const std::string& name) {
    return name == "LEVEL" ? std::optional<std::string>("{LEVEL}7") : std::nullopt;
  };
  EXPECT_EQ(FillParameters("} {{LEVEL}} of {COUNT} {", source), "} {{LEVEL}7} of {COUNT} {");
}

}  // namespace
}  // namespace Engine
