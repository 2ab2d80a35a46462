/*
 * Follows pictures from raw bytes to widgets: colours, textures and bitmaps first, then the
 * decoding of PNG, JPEG and SVG, then sprites loaded by path. The images are built in memory by
 * helpers, either sound, cut short or made costly to decode, and many refusals are checked by
 * their exact message. Work given to a background worker reaches its caller only as the test app
 * steps, so those tests keep an app alive and run it until the result is there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/graphics/blur.h"
#include "engine/graphics/image_codec.h"
#include "engine/graphics/resources.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/background.h"
#include "engine/widgets/image.h"
#include "support/hostile_images.h"
#include "support/log_capture.h"
#include "support/png_bytes.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using namespace std::string_literals;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GLASS{0, 40, 200, 128};

using Testing::PngEndingInAChunk;
using Testing::PngOf;
using Testing::ProgressiveJpeg;
using Testing::StrokedSvg;

/// The smallest baseline JPEG: one block of mid grey, declared to be of the given size.
std::string GreyJpeg(int width, int height) {
  // JPEG stores the high byte first, so a side of 4097 becomes the bytes 16 and 1.
  const auto word = [](int value) { return std::string{char(value >> 8), char(value)}; };
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  // The s suffix is needed throughout: these segments hold zero bytes, and a plain literal would
  // end at the first of them.
  return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') + "\xFF\xC0\x00\x0B\x08"s +
         word(height) + word(width) + "\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s + oneCode +
         "\xFF\xC4\x00\x14\x10"s + oneCode + "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"s +
         "\x3F\xFF\xD9"s;
}

TEST(ColorTest, ReadsHtmlColours) {
  EXPECT_EQ(Color::Parse("#2BC48A"), Color::Hex(0x2BC48A));
  // Each digit of the short form is doubled, so f80 means ff8800. In the eight-digit form below,
  // the last pair is the opacity: 00 28 c8 80 is 0, 40, 200 and 128.
  EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
  EXPECT_EQ(Color::Parse("#0028c880"), Color::Of(GLASS));
  EXPECT_EQ(Color::Parse("Red"), Color::Of(RED));
  // Among these, "#-12" has as many characters as the short form and would pass a number parser
  // that allows a sign, and "reddish" only begins with a known name.
  for (const auto* text : {"", "#", "2BC48A", "#12345", "#12345g", "#-12", "reddish"}) {
    EXPECT_FALSE(Color::Parse(text)) << text;
  }
}

TEST(TextureTest, CountsFromTheBottomAndShowsWritesOnlyOnceApplied) {
  Texture texture(2, 3);
  const Texture copy = texture;

  texture.SetPixel(1, 0, RED);
  EXPECT_EQ(texture.GetPixel(1, 0), RED);
  // The picture counts its rows from the top, so row 0 of a texture 3 high is row 2 here. It still
  // shows the old pixel, while the texture already returns the new one.
  EXPECT_EQ(texture.Picture()->At(1, 2), Pixel{});

  texture.Apply();
  EXPECT_EQ(texture.Picture()->At(1, 2), RED);
  // The copy was taken before the write and must not share its pixels.
  EXPECT_EQ(copy.GetPixel(1, 0), Pixel{});
}

TEST(TextureTest, RepeatsOrClampsBeyondItsEdge) {
  Texture texture(2, 3);
  texture.SetPixel(1, 0, RED);
  // Repeating takes -1 to column 1 of 2, and 3 to row 0 of 3, which is the red pixel.
  EXPECT_EQ(texture.GetPixel(-1, 3), RED);

  texture.SetWrap(TextureWrap::Clamp);
  // Clamping takes the same point to column 0 and row 2, and the next one to column 1 and row 0.
  EXPECT_EQ(texture.GetPixel(-1, 3), Pixel{});
  EXPECT_EQ(texture.GetPixel(9, -9), RED);
}

TEST(BitmapTest, HalvingDoesNotDarkenAnEdgeAgainstTransparency) {
  Bitmap bitmap(3, 2);
  bitmap.At(0, 0) = RED;
  const Bitmap half = bitmap.Halved();
  // An odd side rounds up when halved, so 3 columns become 2 and none is lost.
  ASSERT_EQ(half.Size(), (Vec2Int{2, 1}));
  // One of the four pixels is opaque red and three are clear. The opacity is their mean, 255 / 4
  // rounded to 64, but the colour is weighted by opacity and stays at 255. A plain mean would have
  // darkened it to 64 as well.
  EXPECT_EQ(half.At(0, 0), (Pixel{255, 0, 0, 64}));
}

TEST(BlurTest, SoftensAnEdgeAndLeavesFlatColourAlone) {
  Bitmap bitmap(200, 40, BLACK.ToPixel());
  for (int row = 0; row < 40; ++row) {
    for (int column = 100; column < 200; ++column) bitmap.At(column, row) = RED;
  }
  const Bitmap blurred = Blurred(bitmap, 12);
  const int middle = blurred.Width() / 2;
  // Only the proportions of 200 to 40 are checked, which leaves the blur free to return a smaller
  // picture.
  EXPECT_EQ(blurred.Width(), blurred.Height() * 5);
  EXPECT_EQ(blurred.At(0, 0), BLACK.ToPixel());
  EXPECT_EQ(blurred.At(blurred.Width() - 1, 0), RED);
  // Halfway between black and full red is about 128. The tolerance allows for this column lying
  // beside the edge and not on it.
  EXPECT_NEAR(blurred.At(middle, 0).r, 128, 25);
}

/// The JPEG with its scan's coded data taken out, and its end marker put back.
std::string JpegWithoutScanData(int width, int height) {
  const std::string jpeg = GreyJpeg(width, height);
  // The scan's marker takes 2 bytes and its header 8, so the first 10 are kept and the coded data
  // after them is dropped.
  return jpeg.substr(0, jpeg.rfind("\xFF\xDA"s) + 10) + "\xFF\xD9"s;
}

TEST(ImageCodecTest, DecodesPngJpegAndSvg) {
  Bitmap bitmap(3, 2, RED);
  bitmap.At(2, 0) = GLASS;
  EXPECT_EQ(DecodeImage(PngOf(bitmap)), bitmap);
  // Notes that would each take unpacking are passed over.
  EXPECT_EQ(DecodeImage(Testing::PngWithNotes(PngOf(bitmap), 300)), bitmap);
  // A JPEG block is 8 by 8, so a height of 5 also checks that the rows beyond the picture are cut
  // off.
  const Bitmap grey(8, 5, {128, 128, 128, 255});
  EXPECT_EQ(DecodeImage(GreyJpeg(8, 5)), grey);
  // Ten scans must pass, as the limit tested below is 100.
  EXPECT_EQ(DecodeImage(ProgressiveJpeg(64, 10)), Bitmap(64, 64, grey.At(0, 0)));

  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">)"
                          R"(<rect width="2" height="2" fill="red"/></svg>)";
  Bitmap drawn(4, 2);
  for (const int row : {0, 1}) drawn.At(0, row) = drawn.At(1, row) = RED;
  EXPECT_EQ(RenderSvg(svg), drawn);
  // Only the width is asked for. 40 is ten times the drawing's own 4, so its height of 2 becomes
  // 20.
  EXPECT_EQ(RenderSvg(svg, 40).Size(), (Vec2Int{40, 20}));
}

/// Small files whose cost is not their size: each is refused before it has cost much.
TEST(ImageCodecTest, RefusesWhatWouldTakeFarMoreWorkThanItsSize) {
  // Ten groups of strokes, each drawn 300 times by reference.
  std::string used =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1024" height="1024"><defs><g id="a">)";
  for (int stroke = 0; stroke < 10; ++stroke) {
    used += R"(<path d="M0 0L1024 1024" stroke="#000" stroke-width="900"/>)";
  }
  used += "</g></defs>";
  for (int use = 0; use < 300; ++use) used += R"(<use xlink:href="#a"/>)";
  used += "</svg>";
  // The step limit falls as the drawing grows: 64 steps at 4096 x 4096 and 1024 steps at 1024 x
  // 1024 both come to 1,073,741,824 pixels. The references add up to 3000 strokes and exceed the
  // second. The thin drawing is asked for at a modest width of 100, but that scales its height of
  // 1000 to 100,000.
  const struct {
    std::string name;
    std::function<Bitmap()> decode;
    std::string refusal;
  } cases[] = {
      {"1000 scans", [] { return DecodeImage(ProgressiveJpeg(MAX_IMAGE_SIDE, 1000)); },
       "The image is too large: more than 100 scans."},
      {"10000 arithmetic scans",
       [] { return DecodeImage(ProgressiveJpeg(MAX_IMAGE_SIDE, 10000, true)); },
       "The image is too large: more than 100 scans."},
      {"a huge drawing", [] { return RenderSvg(StrokedSvg(30000, 1)); },
       "The image is too large: 30000 x 30000 pixels."},
      {"a drawing asked for huge", [] { return RenderSvg(StrokedSvg(8, 1), 8000); },
       "The image is too large: 8000 x 8000 pixels."},
      {"a drawing of thin proportions",
       [] {
         return RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1000"/>)",
                          100);
       },
       "The image is too large: 100 x 100000 pixels."},
      {"2000 thick strokes", [] { return RenderSvg(StrokedSvg(MAX_IMAGE_SIDE, 2000)); },
       "The image is too large: more than 64 steps to draw at 4096 x 4096."},
      {"strokes drawn again by reference", [&used] { return RenderSvg(used); },
       "The image is too large: more than 1024 steps to draw at 1024 x 1024."},
  };
  for (const auto& [name, decode, refusal] : cases) {
    // Catching by hand allows the message to be compared. An exception of another type is not
    // caught here and fails the test.
    try {
      decode();
      ADD_FAILURE() << name;
    } catch (const ImageError& error) {
      EXPECT_EQ(error.what(), refusal) << name;
    }
  }
}

TEST(ImageCodecTest, RefusesWhatIsDamagedHugeOrOfAnotherKind) {
  const std::string png = PngOf(Bitmap(3, 2, RED));
  const std::string jpeg = GreyJpeg(8, 8);
  // A PNG's first chunk ends at byte 33, so 20 bytes stop inside it and 40 inside the next. The
  // JPEGs lack most of their segments, lack their last coded byte and end marker, or have stray
  // zeros before that marker. The last two images are just one pixel over the longest side
  // allowed.
  for (const std::string& bytes :
       {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, 40), jpeg.substr(0, 30),
        jpeg.substr(0, jpeg.size() - 3),
        jpeg.substr(0, jpeg.size() - 2) + std::string(8, '\0') + "\xFF\xD9"s,
        PngOf(Bitmap(MAX_IMAGE_SIDE + 1, 1)), GreyJpeg(8, MAX_IMAGE_SIDE + 1)}) {
    EXPECT_THROW(DecodeImage(bytes), ImageError) << bytes.size();
  }
}

TEST(ImageCodecTest, RefusesAtOnceWhatEndsBeforeTheDecoderHasReadIt) {
  const std::string png = PngOf(Bitmap(3, 2, RED));
  // The signature has 8 bytes and the first chunk 25: length, type, 13 bytes of data and a
  // checksum.
  const std::string header = png.substr(0, 33);
  const std::string jpeg = GreyJpeg(8, 8);
  const auto frameEnd = jpeg.find("\xFF\xC4"s);
  // A comment after the frame holds an end marker, and the file stops short of its own.
  const std::string markedComment = jpeg.substr(0, frameEnd) + "\xFF\xFE\x00\x04\xFF\xD9"s +
                                    jpeg.substr(frameEnd, jpeg.size() - frameEnd - 2);
  // Taking 12 bytes off a PNG removes its whole closing chunk. The forged IDAT claims the greatest
  // length its field can hold; resuming at byte 41 skips the length and type that it replaces.
  for (const std::string& bytes :
       {PngEndingInAChunk("tEXt"), PngEndingInAChunk("gAMA"), PngEndingInAChunk("IDAT"),
        png.substr(0, png.size() - 12), header + "\xFF\xFF\xFF\xFFIDAT"s + png.substr(41),
        markedComment, JpegWithoutScanData(64, 64), ProgressiveJpeg(64, 10).substr(0, 100)}) {
    try {
      DecodeImage(bytes);
      ADD_FAILURE() << bytes.size();
    } catch (const ImageError& error) {
      EXPECT_STREQ(error.what(), "The image is damaged: it is cut short.") << bytes.size();
    }
  }
}

TEST(ResourcesTest, DecodesOnAWorkerAndReportsFailureOnTheMainLoop) {
  Testing::TestApp app;
  const auto good = DecodeTexture(PngOf(Bitmap(3, 2, RED)));
  const auto bad = DecodeTexture("not an image");
  // The results arrive through the main loop, so it has to run before either can settle. The
  // failure is kept until the result is asked for.
  ASSERT_TRUE(app.RunUntil([&] { return good.Settled() && bad.Settled(); }));
  EXPECT_EQ(good.Get()->GetPixel(2, 1), RED);
  EXPECT_THROW(bad.Get(), ImageError);
}

TEST(ResourcesTest, LoadsSpritesByPathFromInsideTheAssetsOnly) {
  const Testing::TempFolder folder;
  const auto assets = folder.Path() / "assets";
  // This is a sound picture, so the refusals below can only come from where it lies.
  WriteFile(folder.Path() / "outside.png", PngOf(Bitmap(1, 1)));
  WriteFile(assets / "packs/icon.png", PngOf(Bitmap(3, 2)));
  WriteFile(assets / "broken.png", "not an image");
  WriteFile(assets / "dot.svg", R"(<svg width="8" height="4"><circle r="2"/></svg>)");
  const Testing::TestApp app(assets);

  const auto icon = LoadSprite("packs/icon");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Size(), (Vec2{3, 2}));
  // The same pointer comes back, so a sprite is decoded once and then shared.
  EXPECT_EQ(LoadSprite("packs/icon"), icon);
  // A drawing is rendered at the width asked for: 8 by 4 becomes 80 by 40.
  EXPECT_EQ(LoadSprite("dot")->PictureFor(80)->Size(), (Vec2Int{80, 40}));

  EXPECT_FALSE(LoadSprite("packs/absent"));
  EXPECT_FALSE(LoadSprite("../outside"));
  EXPECT_FALSE(LoadSprite((folder.Path() / "outside").string()));

  // Capturing starts after the absent and outside paths were tried, so the one error counted
  // belongs to the broken file.
  const Testing::LogCapture log;
  EXPECT_FALSE(LoadSprite("broken"));
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST(ResourcesTest, APreloadedSpriteIsTheSameAndFailsTheSameWay) {
  const Testing::TempFolder assets;
  const Bitmap cover(3, 2, GLASS);
  WriteFile(assets.Path() / "ui/cover.png", PngOf(cover));
  WriteFile(assets.Path() / "broken.png", "not an image");
  std::vector<std::string> unloadedErrors;
  {
    // The first app and its log are gone before the second app starts, which leaves only the
    // errors of a plain load to compare with.
    const Testing::TestApp app(assets.Path());
    const Testing::LogCapture log;
    EXPECT_FALSE(LoadSprite("broken"));
    unloadedErrors = log.Errors();
  }
  const Testing::TestApp app(assets.Path());
  for (const char* path : {"ui/cover", "broken", "absent", "../outside"}) PreloadSprite(path);
  // A file that was not there when preloading is looked for again when loading.
  WriteFile(assets.Path() / "absent.png", PngOf(cover));
  // Capturing starts after preloading, so the broken file's error has to appear when the sprite is
  // loaded, just as without preloading.
  const Testing::LogCapture log;

  const auto sprite = LoadSprite("ui/cover");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "cover");
  EXPECT_EQ(*sprite->GetTexture()->Picture(), cover);
  EXPECT_EQ(LoadSprite("ui/cover"), sprite);
  EXPECT_FALSE(LoadSprite("broken"));
  EXPECT_EQ(log.Errors(), unloadedErrors);
  EXPECT_TRUE(LoadSprite("absent"));
}

TEST(ResourcesTest, AnImageShowsItsColourUntilAWorkerHasDecodedItsSprite) {
  const Testing::TempFolder assets;
  const Bitmap cover(3, 2, GLASS);
  WriteFile(assets.Path() / "ui/cover.png", PngOf(cover));
  WriteFile(assets.Path() / "broken.png", "not an image");
  Testing::TestApp app(assets.Path());
  const Testing::LogCapture log;
  auto& root = Scenes::Instance().Active();

  auto& image = root.AddChild("Cover").Add<Image>().SetSpriteWhenLoaded("ui/cover");
  auto& broken = root.AddChild("Broken").Add<Image>().SetSpriteWhenLoaded("broken");
  EXPECT_FALSE(image.GetSprite()) << "The frame waited for the decoder";

  ASSERT_TRUE(app.RunUntil([&] { return image.GetSprite() != nullptr; }));
  EXPECT_EQ(*image.GetSprite()->GetTexture()->Picture(), cover);
  // The two pictures may be decoded in either order. This waits for the broken one too, and the
  // steps after it let its failure reach the main loop.
  FinishBackgroundWork();
  app.Step(2);
  EXPECT_FALSE(broken.GetSprite());
  EXPECT_EQ(log.Errors().size(), 1U);
}

}  // namespace
}  // namespace Engine
