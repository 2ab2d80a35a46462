// ./play, run from a copy of the checkout in which the game is not built.

#include <gmock/gmock.h>
#include <unistd.h>

#include <string>

#include "support/process.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// Anyone but root.
constexpr uid_t NOBODY = 65534;

TEST(PlayScriptTest, RefusesRootInSomeoneElsesCheckoutBeforePromisingToBuildTheGame) {
  if (::geteuid() != 0) GTEST_SKIP() << "Only root is refused";
  const TempFolder root;
  const auto checkout = root / "checkout";
  fs::create_directories(checkout / "scripts");
  fs::copy_file(VELDRA_SOURCE "/play", checkout / "play");
  fs::copy_file(VELDRA_SOURCE "/scripts/setup", checkout / "scripts/setup");
  ASSERT_EQ(::chown(checkout.c_str(), NOBODY, NOBODY), 0);

  for (const char* option : {"--help", "-h", "--version"}) {
    Process play(checkout / "play", {option}, {});

    EXPECT_EQ(play.AwaitExit(), 1) << option;
    EXPECT_THAT(play.Output(), testing::MatchesRegex("Run it as [a-z]+, not as root, [^\n]*\n"))
        << option;
  }
}

}  // namespace
}  // namespace Testing
