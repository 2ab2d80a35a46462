/*
 * Checks helpers that do not depend on one another, so each test stands alone. Those that touch
 * shared state set it up first: shuffling seeds the shared random generator, and the package and
 * canvas tests keep a TestApp alive while they run.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/scenes.h"
#include "framework/util/abstract_enum.h"
#include "framework/util/assets_util.h"
#include "framework/util/canvas_utils.h"
#include "framework/util/list_extensions.h"
#include "framework/util/platform_utils.h"
#include "framework/util/rect_util.h"
#include "support/test_app.h"

namespace Game::Core::Util {
namespace {

using Engine::Rect;

TEST(RectanglesTest, MeetAndJoin) {
  // The numbers are x, y, width and height: 5 to 10 and 4 to 10 overlap, which gives 5 by 6.
  // Rectangles that only touch, or a join without height, give the empty Rect.
  EXPECT_EQ(RectUtil::Intersection({0, 0, 10, 10}, {5, 4, 10, 10}), (Rect{5, 4, 5, 6}));
  EXPECT_EQ(RectUtil::Intersection({0, 0, 10, 10}, {10, 0, 5, 5}), Rect());
  EXPECT_EQ(RectUtil::Join({0, 1, 1, 1}, {2, 2, 1, 3}), (Rect{0, 1, 3, 4}));
  EXPECT_EQ(RectUtil::Join({0, 1, 1, 0}, {2, 1, 1, 0}), Rect());
}

TEST(RectanglesTest, AreComparedEdgeByEdge) {
  const Rect outer{0, 0, 10, 10};
  const Rect inner{1, 2, 6, 4};
  // Right is 10 - (1 + 6) = 3 and top is 10 - (2 + 4) = 4. The widest gap, 4, decides the
  // tolerance checks below, and a gap equal to the tolerance passes.
  EXPECT_THAT((std::array{RectUtil::BorderLeft(outer, inner), RectUtil::BorderBottom(outer, inner),
                          RectUtil::BorderRight(outer, inner), RectUtil::BorderTop(outer, inner)}),
              testing::ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(RectUtil::EqualsTolerance(inner, outer, 4));
  EXPECT_FALSE(RectUtil::EqualsTolerance(inner, outer, 3.9F));
}

TEST(ShufflingTest, GivesEveryOrderAboutAsOften) {
  Engine::SharedRandom() = Engine::RandomGenerator(1);
  std::map<std::string, int> counts;
  for (int i = 0; i < 12'000; ++i) {
    std::string list = "abc";
    ListExtensions::Shuffle(list);
    ++counts[list];
  }

  EXPECT_EQ(counts.size(), 6U);
  // 12,000 rounds over six orders make 2000 each. Swapping each place with any of the three would
  // give 27 equally likely paths, so counts near 1778 and 2222, well outside the 130.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 130) << order;
}

class Suit : public AbstractEnum<Suit> {
 public:
  static const Suit CLUBS;
  static const Suit HEARTS;
  static auto Values() { return std::array{&CLUBS, &HEARTS}; }

 private:
  using AbstractEnum::AbstractEnum;
};
const Suit Suit::CLUBS{"clubs", "CLUBS"};
const Suit Suit::HEARTS{"hearts", "HEARTS"};

TEST(EnumerationObjectsTest, AreFoundByIdOrByName) {
  // Compared by address, as a lookup must return the constant itself and not a copy.
  EXPECT_EQ(&Suit::GetById("hearts"), &Suit::HEARTS);
  EXPECT_EQ(&Suit::GetByName("CLUBS"), &Suit::CLUBS);
  EXPECT_THROW(Suit::GetById("CLUBS"), std::out_of_range);
}

TEST(StreamingAssetsTest, HaveAnAddressAndAPathInThePackage) {
  const Testing::TestApp app("/opt/my game");

  EXPECT_EQ(AssetsUtil::GetStreamingAssetsPath(), "file:///opt/my%20game/");
  const auto path = PlatformUtils::GetStreamingAssetsPath("bundles\\a");
  EXPECT_EQ(path, "/opt/my game!assets/bundles/a");
  EXPECT_EQ(Engine::ResolvePackagePath(path), "/opt/my game/bundles/a");
  // Each pair of slashes becomes one in a single pass, so three leave two.
  EXPECT_EQ(PlatformUtils::GetStreamingAssetsPath("a///b"), "/opt/my game!assets/a//b");
}

TEST(CanvasesTest, ForLoadingCanBeSetAgainOnlyWhenTheLastIsGone) {
  Testing::TestApp app;
  auto& first = Engine::Scenes::Instance().Active().AddChild("First");
  auto& second = Engine::Scenes::Instance().Active().AddChild("Second");
  CanvasUtils::SetLoadingCanvas(first);
  EXPECT_THAT([&] { CanvasUtils::SetLoadingCanvas(second); },
              testing::ThrowsMessage<std::logic_error>("Loading canvas already exist!"));

  first.Destroy();
  // The app needs a step after Destroy before another canvas can be set.
  app.Step();
  CanvasUtils::SetLoadingCanvas(second);

  EXPECT_EQ(CanvasUtils::GetLoadingCanvas(), &second);
}

}  // namespace
}  // namespace Game::Core::Util
