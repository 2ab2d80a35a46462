#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

#include "content/levels/picture_cache.h"
#include "engine/random/random.h"
#include "support/launched_game.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using Game::Data::Pictures::PictureCache;
using Testing::LaunchedGame;

constexpr double MEGABYTE = 1'000'000;
constexpr std::size_t PICTURE_BYTES = std::size_t{1200} * 800 * 4;

/// What the process has resident. The sanitizer hoards freed memory, so under it: what is in use.
double MegabytesUsed() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MEGABYTE;
#else
  double mappedPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / MEGABYTE;
#endif
}

/// No two pictures have their differences in the same places.
std::vector<float> PlacesOfDifferences() {
  std::vector<float> places;
  for (const auto& difference : LaunchedGame::CurrentLevel().Picture()->Differences()) {
    places.push_back(difference.TopView().Object().WorldPosition().x);
  }
  return places;
}

/// Waits in the longest frames there are, which is many times quicker.
void RushTo(LaunchedGame& game, std::string_view sight) {
  constexpr int FRAMES_TO_SETTLE = 4;
  int framesSeen = 0;
  ASSERT_TRUE(game.RunUntil([&] {
    game.Clock().Advance(Engine::Time::MAX_DELTA);
    return LaunchedGame::Sees(sight) && ++framesSeen > FRAMES_TO_SETTLE;
  }));
}

void RushToNextLevel(LaunchedGame& game) {
  for (int left = LaunchedGame::CurrentLevel().Picture()->DifferencesLeft(); left > 0; --left) {
    game.FindOne();
  }
  RushTo(game, "Medal");
  if (LaunchedGame::Sees("complete_continue")) {
    game.Tap("complete_continue");
  } else {  // The pack is at its end, and begins again from the start menu.
    game.Tap("complete_menu");
    RushTo(game, "play");
    game.Tap("play");
  }
  RushTo(game, "TopPicture");
}

TEST(LongSessionTest, MemoryStaysLevelOverTwoHundredLevels) {
  malloc_trim(0);  // Earlier tests of this process are not to count.
  LaunchedGame game;
  game.LaunchPastTutorial({540, 960});
  Engine::SharedRandom() = Engine::RandomGenerator(1);
  game.StartLevel();

  std::set<std::vector<float>> pictures;
  const auto play = [&](int levels) {
    for (int i = 0; i < levels && !HasFailure(); ++i) {
      pictures.insert(PlacesOfDifferences());
      LaunchedGame::Screenshot();  // Only what is drawn takes up texture memory.
      RushToNextLevel(game);
    }
    return MegabytesUsed();
  };
  const double after30 = play(30);
  const double after200 = play(170);
  RecordProperty("megabytes_after_30", static_cast<int>(after30));
  RecordProperty("megabytes_after_200", static_cast<int>(after200));

  ASSERT_GT(pictures.size() * PICTURE_BYTES, PictureCache::DEFAULT_BUDGET);
  EXPECT_LT(after200, 1.1 * after30);
  EXPECT_LT(after200, 250);
}

}  // namespace
