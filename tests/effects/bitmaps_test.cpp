/*
 * Checks two pixel wrappers over an engine texture: BitmapW, which holds writes back until Commit,
 * and LockBitmap, which works on a raw byte buffer. Their colours list alpha, red, green, blue,
 * whereas an engine pixel lists red, green, blue, alpha.
 */
#include <gmock/gmock.h>

#include "effects/lock_bitmap.h"
#include "effects/pictures.h"

namespace Imaging {
namespace {

using testing::ElementsAre;

TEST(BitmapWTest, WritesReachNeitherItsSourceNorItsClonesAndShowOnceCommitted) {
  Engine::Texture source(2, 2);
  source.SetFilter(Engine::TextureFilter::Nearest);
  BitmapW image(source);
  const BitmapW clone = image.Clone();

  image.SetPixel(0, 0, {40, 10, 20, 30});
  EXPECT_EQ(image.GetPixel(0, 0), Color(40, 10, 20, 30));
  // The rows run in opposite directions, so row 0 of the image is row 1 of this picture with two
  // rows.
  EXPECT_EQ(image.GetBitmap().Picture()->At(0, 1), Engine::Pixel());

  image.Commit();
  EXPECT_EQ(image.GetBitmap().Picture()->At(0, 1), (Engine::Pixel{10, 20, 30, 40}));
  EXPECT_EQ(source.GetPixel(0, 0), Engine::Pixel());
  EXPECT_EQ(clone.GetPixel(0, 0), Color());
  EXPECT_EQ(clone.GetBitmap().Filter(), Engine::TextureFilter::Nearest);
}

TEST(BitmapWTest, ReadsPastAnEdgeClamp) {
  const BitmapW image = Testing::Speckled(3, 3);

  EXPECT_EQ(image.GetPixel(-1, 3), image.GetPixel(0, 2));
}

TEST(LockBitmapTest, StoresBlueFirstAtEachDepth) {
  LockBitmap buffer(std::make_shared<Engine::Texture>(Engine::Bitmap(1, 2, {9, 9, 9, 9})));
  const auto write = [&](int depth) {
    buffer.LockBits();
    buffer.SetDepth(depth);
    buffer.SetPixel(0, 1, {4, 3, 2, 1});
    return buffer.GetPixel(0, 1);
  };

  EXPECT_EQ(write(32), Color(4, 3, 2, 1));
  // The pixel in row 1 starts at byte 1 x 4. Row 0 is zero although the texture is filled with 9.
  EXPECT_THAT(buffer.Pixels(), ElementsAre(0, 0, 0, 0, 1, 2, 3, 4));
  EXPECT_EQ(write(24), Color(3, 2, 1));
  EXPECT_THAT(buffer.Pixels(), ElementsAre(0, 0, 0, 1, 2, 3, 0, 0));
  EXPECT_EQ(write(8), Color(1, 1, 1));
  EXPECT_THAT(buffer.Pixels(), ElementsAre(0, 1, 0, 0, 0, 0, 0, 0));
  // At 16 bits the written colour isn't read back.
  EXPECT_EQ(write(16), Color());
}

TEST(LockBitmapTest, RefusesPixelsOutsideTheBuffer) {
  LockBitmap buffer(std::make_shared<Engine::Texture>(2, 2));
  // Before LockBits even (0, 0) counts as outside.
  EXPECT_THROW(buffer.GetPixel(0, 0), std::out_of_range);

  buffer.LockBits();
  for (const auto& [x, y] : {std::pair(-1, 1), {0, -1}, {2, 0}, {0, 2}}) {
    EXPECT_THROW(buffer.GetPixel(x, y), std::out_of_range);
    EXPECT_THROW(buffer.SetPixel(x, y, {}), std::out_of_range);
  }
}

}  // namespace
}  // namespace Imaging
