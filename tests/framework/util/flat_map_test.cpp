#include "framework/util/flat_map.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <random>
#include <string>

namespace Game::Core::Util {
namespace {

/// Sends every key to one of a few places, so that runs of entries form, meet and wrap around.
struct CrowdedHash {
  std::size_t operator()(const std::string& key) const { return key.size() % 3; }
};

TEST(FlatMapTest, KeepsTheSameEntriesAsAnOrderedMapThroughAddingAndRemoving) {
  FlatMap<std::string, int, CrowdedHash> map;
  std::map<std::string, int> expected;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> keys(0, 60);

  for (int step = 0; step < 4000; ++step) {
    const std::string key(static_cast<std::size_t>(keys(random) % 7) + 1, 'a' + keys(random) % 9);
    if (random() % 3 == 0) {
      EXPECT_EQ(map.Erase(key), expected.erase(key) == 1) << key;
    } else {
      const auto [value, isNew] = map.TryEmplace(key, step);
      const auto [place, isNewThere] = expected.try_emplace(key, step);
      EXPECT_EQ(isNew, isNewThere) << key;
      EXPECT_EQ(*value, place->second) << key;
    }
    ASSERT_EQ(map.size(), expected.size());
  }
  for (char letter = 'a'; letter < 'a' + 9; ++letter) {
    for (std::size_t length = 1; length <= 7; ++length) {
      const std::string key(length, letter);
      const auto found = expected.find(key);
      const int* value = map.Find(key);
      ASSERT_EQ(value != nullptr, found != expected.end()) << key;
      if (value) {
        EXPECT_EQ(*value, found->second) << key;
      }
    }
  }
  // Emptied from the front, so that each removal leaves a gap for a later entry to fill.
  while (!expected.empty()) {
    ASSERT_TRUE(map.Erase(expected.begin()->first));
    expected.erase(expected.begin());
    for (const auto& [key, value] : expected) {
      const int* found = map.Find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, value) << key;
    }
  }
  EXPECT_TRUE(map.empty());
}

}  // namespace
}  // namespace Game::Core::Util
