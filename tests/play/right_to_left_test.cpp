// The game in a language that is written from right to left. The shipped font has no such letters,
// so these read the texts rather than the pixels.

#include <gmock/gmock.h>

#include <fstream>

#include "support/edited_assets.h"
#include "support/launched_game.h"
#include "support/scoped_environment.h"

namespace Testing {
namespace {

using testing::IsSupersetOf;

TEST(RightToLeftTest, EveryTextIsShownInTheOrderItIsDrawnAndKeepsItsLineEnds) {
  const ScopedEnvironment hebrew("LANGUAGE", "he");
  const EditedAssets assets;
  assets.Replace("Config/localization.csv", "Key,English,German,French,Russian",
                 "Key,English,German,French,Russian,Hebrew");
  // Rows of Hebrew alone, merged into the terms above them.
  std::ofstream(assets / "Config/localization.csv", std::ios::app)
      << "consent.title,,,,,ברוכים הבאים!\n"
         "consent.text,,,,,\"קרא\r\nואשר\"\n"
         "privacy_policy,,,,,מדיניות פרטיות\n"
         "level,,,,,שלב {LEVEL}\n";
  LaunchedGame game(assets.Path());

  game.Begin();
  game.AwaitSight("consent_accept");
  game.AwaitLevel();

  EXPECT_THAT(game.Texts(), IsSupersetOf({
                                "!םיאבה םיכורב",
                                "ארק\r\nרשאו",
                                R"(<link="">תויטרפ תוינידמ</link>)",
                                "1 בלש",
                                "Accept",
                            }));
}

}  // namespace
}  // namespace Testing
