/*
 * Checks what the engine reports about the device and how it hands addresses to the desktop.
 * Environment variables are replaced for the length of a scope to steer the language and the
 * program search. One address test goes through a real child process, and the other puts a
 * launcher of its own in its place.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "engine/device/device_info.h"
#include "engine/device/haptics.h"
#include "engine/device/system_language.h"
#include "engine/device/url_opener.h"
#include "engine/files/files.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::ScopedEnvironment;

TEST(DeviceTest, DescribesItself) {
  const auto& info = DeviceInfo::Current();
  EXPECT_THAT(info.operatingSystem, testing::MatchesRegex("Linux [0-9][^ ]* [^\"=]+"));
  EXPECT_THAT(info.processorType, testing::MatchesRegex("[A-Za-z0-9][^\t]*"));
  EXPECT_GT(info.processorCount, 0);
  EXPECT_GT(info.systemMemorySize, 0);
}

TEST(DeviceTest, HasAnIdentifierForEachInstallation) {
  std::string first;
  {
    Testing::TestApp app;
    first = DeviceUniqueIdentifier();
    app.Relaunch();
    // The identifier outlives a relaunch, so it belongs to the installation and not to the running
    // process.
    EXPECT_EQ(DeviceUniqueIdentifier(), first);
  }
  const Testing::TestApp otherInstallation;
  EXPECT_NE(DeviceUniqueIdentifier(), first);
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(DeviceTest, TakesItsLanguageFromTheFirstVariableThatIsSet) {
  // An empty variable counts as unset, so LANGUAGE is passed over. LC_ALL then wins over LANG, or
  // each result would be French.
  const ScopedEnvironment language("LANGUAGE", "");
  const ScopedEnvironment fallback("LANG", "fr_FR.UTF-8");
  for (const auto& [locale, name] : {std::pair{"ru_RU.UTF-8", "Russian"},
                                     {"de@euro", "German"},
                                     {"C.UTF-8", "English"},
                                     {"tlh", "Unknown"}}) {
    const ScopedEnvironment all("LC_ALL", locale);
    EXPECT_EQ(LanguageName(CurrentSystemLanguage()), name);
  }
}

TEST(DeviceTest, TakesAnImpactWhetherOrNotItCanRumble) {
  std::vector<Impact> played;
  Haptics::Instance().Played.Add([&](Impact impact) { played.push_back(impact); });

  Haptics::Instance().Play(Impact::Heavy);

  EXPECT_THAT(played, testing::ElementsAre(Impact::Heavy));
}

TEST(UrlOpeningTest, GivesTheDesktopAMailAsOneEncodedArgument) {
  Testing::TestApp app;
  const auto opener = app.DataPath() / "xdg-open";
  const auto record = app.DataPath() / "xdg-open.called";
  // The script writes its argument count and first argument under another name and then renames
  // the file, so the record is complete as soon as it exists.
  WriteFile(opener,
            "#!/bin/sh\nprintf '%s %s' $# \"$1\" >\"$0.part\"; mv \"$0.part\" \"$0.called\"\n");
  permissions(opener, std::filesystem::perms::owner_all);
  // The folder comes first so that this xdg-open is the one found, and /bin stays for the commands
  // the script calls.
  const ScopedEnvironment path("PATH", app.DataPath().string() + ":/bin");

  // The question mark in the recipient must become %3F, or "cc=x" would be read as a header of the
  // mail.
  UrlOpener().ComposeMail(
      {.recipient = "help@example.org?cc=x", .subject = "A & B", .body = "$(id)\r\né"});

  ASSERT_TRUE(app.RunUntil([&] { return exists(record); }));
  EXPECT_EQ(ReadFile(record),
            "1 mailto:help@example.org%3Fcc%3Dx?subject=A%20%26%20B&body=%24%28id%29%0D%0A%C3%A9");
}

TEST(UrlOpeningTest, TakesOnlyWebAndMailAddresses) {
  std::vector<std::string> opened;
  UrlOpener opener;
  opener.SetLauncher([&](const std::string& url) { opened.push_back(url); });

  // The space is encoded, but the ? and = that give the address its structure stay as they are.
  opener.Open("https://example.org/a b?id=1");
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", ""}) {
    EXPECT_THROW(opener.Open(url), std::invalid_argument);
  }

  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a%20b?id=1"));
}

}  // namespace
}  // namespace Engine
