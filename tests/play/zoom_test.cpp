
/*
 * Plays zoom and pan gestures on a launched level and checks what both pictures then show and what
 * a wrong tap reports. Expected views are shares of a picture, from 0 at the lower left to 1 at
 * the upper right, so the same numbers serve at each screen size. The level has to be launched
 * first, because the helpers look up objects of the running scene.
 */
#include <string>
#include <utility>
#include <vector>

#include "play/level_fixture.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec2Int;

/// Screens on which a design unit is less than a pixel, one pixel, and more.
class ZoomingTest : public LevelFixture, public testing::WithParamInterface<Vec2Int> {
 protected:
  ZoomingTest() { LaunchIntoLevel(GetParam()); }

  /// The point of the screen at this share of a picture's frame.
  static Vec2 InFrame(std::string_view picture, Vec2 share) {
    const auto [toScreen, rect] = Require(picture).WorldPlacement();
    return toScreen.MapPoint(rect.PointAt(share));
  }

  /// Both frames show the part of their picture between these shares of it.
  static void ExpectBothShow(Vec2 lowerLeft, Vec2 upperRight) {
    // The image, which zooming scales and moves, is compared with the frame of the same view, to
    // within half a pixel at each corner.
    for (const auto* view : {&Picture().TopView(), &Picture().BottomView()}) {
      const auto [toScreen, rect] = view->image->Object().WorldPlacement();
      const auto& frame = view->Object().Name();
      EXPECT_LT(
          Engine::Distance(toScreen.MapPoint(rect.PointAt(lowerLeft)), InFrame(frame, {0, 0})), 0.5)
          << frame;
      EXPECT_LT(
          Engine::Distance(toScreen.MapPoint(rect.PointAt(upperRight)), InFrame(frame, {1, 1})),
          0.5)
          << frame;
    }
  }

  void DragAcross(Vec2 from, Vec2 to) {
    // Several strokes push the picture against its edge, so the result does not hang on how far
    // one stroke carries.
    for (int stroke = 0; stroke < 3; ++stroke) {
      Drag(InFrame("TopPicture", from), InFrame("TopPicture", to));
    }
  }
};

TEST_P(ZoomingTest, BothPicturesZoomAndPanTogetherAsFarAsTheirEdges) {
  DragAcross({0.1F, 0.1F}, {0.9F, 0.9F});
  ExpectBothShow({0, 0}, {1, 1});

  ZoomIn(7);
  EXPECT_TRUE(Reads("200%"));
  // At 200% a frame shows half of each side, so a centred view runs from 0.25 to 0.75.
  ExpectBothShow({0.25F, 0.25F}, {0.75F, 0.75F});

  DragAcross({0.1F, 0.1F}, {0.9F, 0.9F});
  ExpectBothShow({0, 0}, {0.5F, 0.5F});
  for (int stroke = 0; stroke < 3; ++stroke) {
    SwipeWithTwoFingers(InFrame("TopPicture", {0.8F, 0.9F}), InFrame("TopPicture", {0.2F, 0.1F}));
  }
  ExpectBothShow({0.5F, 0.5F}, {1, 1});

  TurnWheel(InFrame("BottomPicture", {0.5F, 0.5F}), -20);
  ExpectBothShow({0, 0}, {1, 1});
  EXPECT_FALSE(Sees("Zoom"));
  TurnWheel(InFrame("BottomPicture", {0.5F, 0.5F}), 2);
  EXPECT_GT(Zoom(), 1);

  EXPECT_FALSE(Ran(Rules().DifferenceFail())) << "A gesture is no tap";
  EXPECT_EQ(Picture().DifferencesFound(), 0);
}

TEST_P(ZoomingTest, ATapIsReportedInThousandthsOfThePictureWhateverTheZoom) {
  const auto miss = [] { return &Told<Pictures::DifferenceFailContext>(Rules().DifferenceFail()); };

  Tap(InFrame("BottomPicture", {0.02F, 0.98F}));
  EXPECT_THAT((std::vector{miss()->TouchX(), miss()->TouchY(), miss()->Zoom(), miss()->Screen()}),
              testing::ElementsAre(20, 980, 0, 0));

  ZoomIn(7);
  DragAcross({0.1F, 0.9F}, {0.9F, 0.1F});
  // The strokes left the upper left quarter in view, so 0.02 across the frame is 0.01 of the
  // picture, reported as 10, and 0.98 up is 0.5 + 0.49, reported as 990.
  Tap(InFrame("TopPicture", {0.02F, 0.98F}));
  EXPECT_THAT((std::vector{miss()->TouchX(), miss()->TouchY(), miss()->Zoom(), miss()->Screen()}),
              testing::ElementsAre(10, 990, 100, 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomingTest,
                         testing::Values(Vec2Int{540, 960}, Vec2Int{720, 1600},
                                         Vec2Int{1536, 2048}),
                         [](const auto& screen) { return std::to_string(screen.param.x); });

using ZoomedTest = LevelFixture;

TEST_F(ZoomedTest, HalvesOfAPerCentGoToTheEvenNeighbour) {
  LaunchIntoLevel();
  // Both scales are exact in binary, so 12.5 and 37.5 are true ties; rounding halves up would give
  // 13 for the first.
  for (const auto& [zoom, reported] : {std::pair{1.125F, 12}, {1.375F, 38}}) {
    Picture().TopView().ZoomContainer().SetLocalScale(zoom);
    Miss();
    EXPECT_EQ(Told<Pictures::DifferenceFailContext>(Rules().DifferenceFail()).Zoom(), reported);
  }
}

TEST_F(ZoomedTest, TheLastFindGlidesBackToTheWholePicture) {
  LaunchIntoLevel();
  while (Picture().DifferencesLeft() > 1) FindOne();
  ZoomIn(7);
  const auto& last = Picture().GetNotFoundDifference()->TopView().Object();
  const Vec2 middle = MiddleOf(Require("TopPicture"));
  // Each drag covers half of the remaining offset, bringing the last difference towards the middle
  // of the enlarged picture.
  for (int stroke = 0; stroke < 3 && Engine::Distance(last.WorldPosition(), middle) > 100;
       ++stroke) {
    Drag(middle, middle + (middle - last.WorldPosition()) / 2);
  }

  FindOne();
  ASSERT_EQ(Picture().DifferencesLeft(), 0);
  EXPECT_GT(Zoom(), 1.5);
  // This gesture falls into the glide back, which has to go on regardless.
  ZoomIn(7);
  EXPECT_LT(Zoom(), 1.5) << "Fingers do not hold it up";
  Run(SETTLE);
  EXPECT_EQ(Zoom(), 1);
}

}  // namespace
}  // namespace Testing
