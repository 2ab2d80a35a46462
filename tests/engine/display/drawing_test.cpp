/*
 * Draws small scenes and checks the resulting pixels, along with text layout, link lookup and
 * UTF-8 handling. Most drawing tests build objects under the active scene's root, take a
 * screenshot and measure its red channel, which is why their shapes are red or white on black.
 * Positions count upwards from the bottom left of a 720 by 1280 screen, and the helpers turn
 * bitmap rows over to match. Two tests compare what View::Paint returns instead, where the drawing
 * commands or the reuse of a picture matter more than pixels.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/codec/utf8.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/view.h"
#include "support/player.h"

namespace Engine {
namespace {

using Testing::Player;

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color GREEN{0, 1, 0};
constexpr Vec2 MIDDLE{360, 640};

/// The screen is black, so this is the area in pixels of what was drawn in red or white.
float Area(const Bitmap& shot) {
  const auto pixels = shot.Pixels();
  const auto add = [](double sum, Pixel pixel) { return sum + pixel.r; };
  // An edge pixel counts by its brightness, so one that is half covered adds about half a pixel to
  // the area.
  return static_cast<float>(std::accumulate(pixels.begin(), pixels.end(), 0.0, add) / 255);
}

// Counts the pixels of smoothed edges, leaving a margin of 20 at both ends for pixels that are
// nearly black or nearly full.
long PartlyCovered(const Bitmap& shot) {
  return std::ranges::count_if(shot.Pixels(), [](Pixel p) { return p.r > 20 && p.r < 235; });
}

// Bitmap rows count from the top and the scene's y from the bottom, so y = 0 reads the last row.
Pixel At(const Bitmap& shot, int x, int y) { return shot.At(x, shot.Height() - 1 - y); }

/// The box around everything that was drawn in red or white.
Rect InkBox(const Bitmap& shot) {
  // The box starts inside out, with min at the far corner and max at zero, so the first lit pixel
  // sets both.
  Vec2Int min = shot.Size();
  Vec2Int max;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (At(shot, x, y).r < 128) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      // The upper edge is one past the last lit pixel, so a single pixel gives a box of width 1
      // and not 0.
      max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
    }
  }
  return Rect::Between(min.ToVec2(), max.ToVec2());
}

class DrawingTest : public testing::Test {
 protected:
  SceneObject& Box(Vec2 size) { return _root.AddChild("Box").Place(Anchor::CENTER, size); }

  Testing::TestApp _app;
  Player _player{_app};
  SceneObject& _root = Scenes::Instance().Active();
};

TEST_F(DrawingTest, ShapesCoverTheirTrueAreaAndHaveSmoothEdges) {
  struct Case {
    const char* name;
    Template build;
    float area;
  };
  const auto disc = [](SceneObject& box) -> Image& {
    return box.Add<Image>().SetRadius(Image::ROUND);
  };
  const std::vector<Case> cases{
      {"disc", disc, PI * 100 * 100},
      {"ring", [&](auto& box) { disc(box).SetBorder(10); }, PI * (100 * 100 - 90 * 90)},
      {"turned square",
       [](SceneObject& box) {
         box.Add<Image>();
         box.SetRotation(20);
       },
       200 * 200},
      {"mirrored round clip",
       [](SceneObject& box) {
         box.Add<Clip>(Image::ROUND);
         box.SetLocalScale({-1, 1});
         // The child reaches 50 past the box on each side, so only the clip can give the result
         // its round outline.
         box.AddChild("Larger").Fill(Insets::All(-50)).Add<Image>();
       },
       PI * 100 * 100},
      {"disc in two clips",
       [&](SceneObject& box) {
         box.Add<Clip>();
         auto& inner = box.AddChild("Inner").Place(Anchor::CENTER, {200, 200}, {100, 0});
         inner.Add<Clip>();
         // The disc's centre falls on the outer clip's top right corner, 100 right of and 100
         // above the middle, so a quarter of it shows. If the inner clip replaced the outer one
         // instead of adding to it, half would show.
         disc(inner.AddChild("Disc").Place(Anchor::CENTER, {100, 100}, {0, 100}));
       },
       PI * 50 * 50 / 4},
  };
  for (const auto& [name, build, area] : cases) {
    auto& box = Box({200, 200});
    build(box);
    const Bitmap shot = Player::Screenshot();
    EXPECT_NEAR(Area(shot), area, area / 100) << name;
    EXPECT_GT(PartlyCovered(shot), 40) << name;
    // Hides this case so that the next screenshot measures its own shape alone.
    box.SetActive(false);
  }
}

TEST_F(DrawingTest, OrderFadingGradientAndFillDecideEachPixel) {
  auto& bar = _root.AddChild("Bar");
  bar.Add<Canvas>(1);
  bar.Add<Group>(0.5F);
  // A quarter of 720 is 180, so the bar covers columns 0 to 179 and column 180 shows the bare
  // gradient.
  bar.Add<Image>().SetFillAmount(0.25F);
  _root.AddChild("Sky").Add<Image>().SetGradient(RED, BLUE);

  const Bitmap shot = Player::Screenshot();
  EXPECT_EQ(At(shot, 180, 1279), RED.ToPixel());
  EXPECT_EQ(At(shot, 180, 0), BLUE.ToPixel());
  // The bar's canvas order of 1 puts it over the sky that was added later. White at half strength
  // over blue gives red 0.5 * 255, about 128.
  EXPECT_NEAR(At(shot, 179, 0).r, 128, 1);
}

TEST_F(DrawingTest, AShapeIsDrawnOverAllThatCameBeforeItWhateverItsPicture) {
  // The two discs share one picture, and only the square between them keeps them apart.
  const auto shape = [&](float x, Color color, float radius) {
    _root.AddChild("Shape")
        .Place(Anchor::CENTER, {60, 60}, {x, 0})
        .Add<Image>(color)
        .SetRadius(radius);
  };
  // The shapes span 290 to 350, 330 to 390 and 370 to 430. Drawing both discs before the square
  // would turn pixel 380 blue, and drawing both after it would turn pixel 340 red.
  shape(-40, RED, Image::ROUND);
  shape(0, BLUE, 0);
  shape(40, GREEN, Image::ROUND);

  const Bitmap shot = Player::Screenshot();
  EXPECT_EQ(At(shot, 310, 640), RED.ToPixel());
  EXPECT_EQ(At(shot, 340, 640), BLUE.ToPixel());
  EXPECT_EQ(At(shot, 380, 640), GREEN.ToPixel());
}

TEST_F(DrawingTest, APictureIsUprightAndShowsChangesOnceApplied) {
  const auto texture = std::make_shared<Texture>(2, 2);
  // Without smoothing between texture pixels, the red quarter has hard edges and its box can be
  // compared exactly.
  texture->SetFilter(TextureFilter::Nearest);
  texture->SetPixel(0, 0, RED.ToPixel());
  auto& image = Box({400, 200}).Add<Image>().SetTexture(texture);
  EXPECT_EQ(Area(Player::Screenshot()), 0);

  texture->Apply();
  // The box spans 160 to 560 by 540 to 740, and texture pixel (0, 0) fills its lower left quarter.
  // Contain then keeps the picture square, 200 by 200 from x = 260, so the quarter shrinks to 100
  // by 100.
  EXPECT_EQ(InkBox(Player::Screenshot()), (Rect{160, 540, 200, 100}));
  image.SetFit(ImageFit::Contain);
  EXPECT_EQ(InkBox(Player::Screenshot()), (Rect{260, 540, 100, 100}));
}

TEST_F(DrawingTest, FineDetailAveragesOutWhenAPictureIsShownSmall) {
  Bitmap stripes(800, 8, BLACK.ToPixel());
  // The width is even, so taking every second pixel whitens the same columns in each row and makes
  // upright stripes.
  for (int i = 0; i < 800 * 8; i += 2) stripes.Pixels()[i] = WHITE.ToPixel();
  Box({150, 1.5F}).Add<Image>().SetTexture(std::make_shared<Texture>(stripes));

  const Bitmap shot = Player::Screenshot();
  // Each screen pixel spans 800 / 150, about 5.3 stripes, so it must average them to mid grey.
  // Sampling a single one would give black or white.
  for (int x = 290; x < 300; ++x) EXPECT_NEAR(At(shot, x, 640).r, 128, 4);
}

TEST_F(DrawingTest, AnIconStaysSharpWhenEnlarged) {
  const auto icon =
      Sprite::FromSvg(R"(<svg width="4" height="4"><path d="M1 1h2v2h-2z" fill="#fff"/></svg>)");
  Box({400, 400}).Add<Image>(icon, RED);

  const Bitmap shot = Player::Screenshot();
  // The path fills the middle 2 of 4 units, which is 200 of 400 pixels. No partly covered pixel
  // means that the icon was drawn at its final size and not stretched from a small picture.
  EXPECT_EQ(InkBox(shot), Rect::Around(MIDDLE, {200, 200}));
  EXPECT_EQ(PartlyCovered(shot), 0);
}

TEST_F(DrawingTest, AButtonSinksWhileAFingerIsOnIt) {
  auto& button = Box({200, 100});
  button.Add<Image>();
  button.Add<Button>();
  const DrawList atRest = View::Paint();

  _player.FingerDown(MIDDLE);
  EXPECT_LT(InkBox(Player::Screenshot()).width, 195);
  // The finger is still down but has left the button, which is enough to release it. The short run
  // gives the button time to return to its exact resting state.
  _player.FingerMove({0, 0});
  _app.Run(0.2);
  EXPECT_TRUE(View::Paint() == atRest);
}

TEST_F(DrawingTest, TextIsAlignedInItsRectangle) {
  auto& text = Box({600, 300}).Add<Text>("HДH", 100);
  EXPECT_NEAR(InkBox(Player::Screenshot()).Center().x, MIDDLE.x, 2);

  text.SetText("HH").SetAlignment(Anchor::RIGHT);
  const Rect ink = InkBox(Player::Screenshot());
  // The box's right edge is at 360 + 300 = 660, and the tolerance leaves room for the blank margin
  // beside the last letter.
  EXPECT_NEAR(ink.Max().x, 660, 12);
  EXPECT_NEAR(ink.Center().y, MIDDLE.y, 1);
}

TEST_F(DrawingTest, TextWrapsAndThenShrinksToStayInside) {
  auto& box = Box({300, 400});
  auto& text = box.Add<Text>("Найди все отличия на двух картинках", 40);
  const Rect wrapped = InkBox(Player::Screenshot());
  EXPECT_LE(wrapped.width, 300);
  EXPECT_GT(wrapped.height, 120);

  box.SetHeight(70);
  const Rect shrunk = InkBox(Player::Screenshot());
  EXPECT_LE(shrunk.width, 300);
  EXPECT_LE(shrunk.height, 70);

  box.SetWidth(500);
  // Ink lower than 35 pixels shows that the text is now on a single line.
  text.DisableWrapping();
  EXPECT_LT(InkBox(Player::Screenshot()).height, 35);
}

TEST_F(DrawingTest, ALinkIsFoundAndColouredWhereItIsDrawn) {
  auto& text =
      Box({600, 300}).Add<Text>("Я <b> read\n<link=\"terms\">the terms</link> today", 50, BLUE);
  ASSERT_EQ(text.Links().size(), 1U);
  const TextLink link = text.Links().front();
  EXPECT_EQ(link.id, "terms");
  EXPECT_EQ(link.text, "the terms");
  // Characters are counted, not bytes, and without the link's own tag. The unknown tag stays as
  // text, so "Я <b> read" and the line break take up 0 to 10.
  EXPECT_EQ(link.firstCharacter, 11U);

  for (std::size_t i = 0; i < link.length; ++i) {
    // The text is blue, which the red channel does not see, so colouring the link red makes the
    // ink box cover the link alone.
    text.SetCharacterColors(link.firstCharacter + i, Solid(RED));
  }
  const Rect ink = InkBox(Player::Screenshot());
  EXPECT_EQ(text.LinkAt(ink.PointAt({0.02F, 0.5F})), 0U);
  EXPECT_EQ(text.LinkAt(ink.PointAt({0.98F, 0.5F})), 0U);
  EXPECT_FALSE(text.LinkAt(ink.PointAt({1.1F, 0.5F})));
  EXPECT_FALSE(text.LinkAt(ink.PointAt({0.5F, 2})));
}

TEST_F(DrawingTest, TextIsNotRenderedAnewInEachFrameOfAnAnimation) {
  auto& label = Box({300, 100});
  label.Add<Text>("Level 7");
  const auto rendering = [] { return View::Paint().items.at(0).shape.picture; };
  const auto first = rendering();
  for (const float scale : {0.9F, 0.7F, 0.5F}) {
    label.SetLocalScale(scale);
    // While the scale differs at each paint, the first picture is reused and only stretched.
    EXPECT_EQ(rendering(), first);
  }
  // This paint finds the scale still at 0.5, so the text is now rendered afresh at about half the
  // width.
  EXPECT_NEAR(rendering()->Width(), first->Width() / 2.0, 3);
}

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aЖ€🐶"), U"aЖ€🐶");
  EXPECT_EQ(EncodeUtf8(U"aЖ€🐶"), "aЖ€🐶");
  // Each malformed byte gets a replacement character of its own, even the two that begin a
  // character cut short, and decoding resumes at the "!".
  for (const auto* bytes : {"\xC0\x80!", "\xE2\x82!", "\x80\xFF!"}) {
    EXPECT_EQ(DecodeUtf8(bytes), U"\uFFFD\uFFFD!");
  }
}

TEST(Utf8Test, TheValidLengthEndsAtTheFirstMalformedByteWhereverItIs) {
  // Runs of ASCII are taken a word or four at a time, so every position in and around them counts.
  for (std::size_t at = 0; at <= 70; ++at) {
    const std::string before(at, 'a');
    const std::string after(70 - at, 'a');
    EXPECT_EQ(ValidUtf8Length(before + "\xC3\xA9" + after), 72) << at;
    EXPECT_EQ(ValidUtf8Length(before + "\xC3(" + after), at) << at;
    // The four-byte character is valid and counts, but ED A0 80 encodes a surrogate, which UTF-8
    // does not allow.
    EXPECT_EQ(ValidUtf8Length(before + "\xF0\x9F\x90\xB6\xED\xA0\x80" + after), at + 4) << at;
    EXPECT_EQ(ValidUtf8Length(before + "\xE2\x82"), at) << at;
  }
}

}  // namespace
}  // namespace Engine
