/*
 * Checks how the locale service starts, looks texts up, announces a language change and puts
 * right-to-left text in drawing order. The texts come from the table in the shared
 * `Engine::Localization::Current()`, which a test fills with `Import` before it asks. That table
 * also has a language of its own, set apart from the service's.
 */
#include "data/config/locale_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/locale_record.h"
#include "engine/locale/localization.h"

namespace Game::Core::Service::Locale {
namespace {

using Engine::SystemLanguage;
using testing::ElementsAre;

TEST(LocaleServiceTest, CompletesAtOnceAndOnlyOnce) {
  Util::Progress::ProgressInspector aggregate("start-up");
  Util::Progress::Progressive other("other step", 1);
  aggregate.RegisterProgressive(other);
  LocaleService service(&aggregate);
  std::vector<float> heard;
  service.EventProgress.Add([&](float progress) { heard.push_back(progress); });
  service.OnCompletedEvent.Add([&](IInitializableService&) { heard.push_back(-1); });
  // This service was given an aggregate, so a lookup before `Init` throws. The services built
  // without one in the tests below are asked without any `Init`.
  EXPECT_THROW(service.GetLocalized("term", SystemLanguage::German), std::logic_error);

  service.Init();

  // The -1 from the completion handler marks its place among the progress values: completion is
  // heard after 0.5 and before 1.
  EXPECT_THAT(heard, ElementsAre(0.5, -1, 1));
  EXPECT_EQ(service.GetLocalized("term", SystemLanguage::German), "term");
  EXPECT_THROW(service.Init(), std::logic_error);
}

TEST(LocaleServiceTest, ItsLanguageAnnouncesChangesButSteersNoLookup) {
  Engine::Localization::Current().Import("Key,English,Thai\nplay,Play,เล่น");
  LocaleService service;
  std::vector<SystemLanguage> heard;
  service.SetCurrentLanguage(SystemLanguage::English);
  service.EventLanguageChanged.Add([&](SystemLanguage language) { heard.push_back(language); });

  service.SetCurrentLanguage(SystemLanguage::Thai);
  service.SetCurrentLanguage(SystemLanguage::Thai);

  // One entry proves two things: English was set before the handler was added, and setting Thai a
  // second time changes nothing.
  EXPECT_THAT(heard, ElementsAre(SystemLanguage::Thai));
  EXPECT_EQ(service.GetLocalized("play"), "Play");
}

TEST(LocaleServiceTest, RightToLeftTextComesInTheOrderItIsDrawn) {
  struct Case {
    std::string language;
    std::string written;
    std::string drawn;
  };
  // Words swap places and Hebrew letters are reversed, while digits and Latin words keep their own
  // order, so 12 stays 12. Each line is reordered by itself, with its line end kept in place. The
  // last case shows that the table's language decides: under English, Hebrew text is left alone.
  const std::vector<Case> cases{
      {"Hebrew", "שלב 12 מתוך 40", "40 ךותמ 12 בלש"},
      {"Hebrew", "שחק Veldra עכשיו!", "!וישכע Veldra קחש"},
      {"Hebrew", "שלום (3)\nא ב", "(3) םולש\nב א"},
      {"Hebrew", "שלום (3)\r\nא ב\r", "(3) םולש\r\nב א\r"},
      {"Hebrew", "Play 2!", "Play 2!"},
      // Each letter takes the form that joins it to its neighbours: alef and waw join only the
      // letter before them.
      {"Arabic (Egypt)", "المستوى 5", "5 \uFEEF\uFEEE\uFE98\uFEB4\uFEE4\uFEDF\uFE8D"},
      {"Arabic", "مرحبا Veldra", "Veldra \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      {"English", "שלב 12", "שלב 12"},
  };
  auto& localization = Engine::Localization::Current();
  for (const auto& [language, written, drawn] : cases) {
    SCOPED_TRACE(language + ": " + written);
    localization.Import(fmt::format("Key,{}\nterm,\"{}\"", language, written));
    localization.SetLanguage(language);

    EXPECT_EQ(LocaleService().GetLocalized("term"), drawn);
  }
}

TEST(LocaleServiceTest, SpeltOutLineEndsBecomeLineFeeds) {
  // A spelt-out \r\n gives one line feed, but a spelt-out \r on its own stays as two characters.
  EXPECT_EQ(LocaleService::ProcessRawString("a\\nb\\r\\nc\nd\\r"), "a\nb\nc\nd\\r");
}

TEST(LocaleRecordTest, HasNoTextBeyondItsFourLanguages) {
  const LocaleRecord record{.en_us = "Loading", .de_de = "Laden"};

  EXPECT_EQ(record.GetValue(SystemLanguage::German), "Laden");
  EXPECT_EQ(record.GetValue(SystemLanguage::Spanish), std::nullopt);
}

}  // namespace
}  // namespace Game::Core::Service::Locale
