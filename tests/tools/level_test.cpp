/*
 * Tests how a marked scene is cut into a background and patches. Cut wraps an SVG fragment in a
 * full scene and cuts it; AsPlayed lays a picture's patches over the background, and Drawn renders
 * a fragment with the change written out by hand, for the two to be compared. Differences that
 * would be unfair to a player come back in the level's `faults`, while mistakes in the source
 * throw.
 */
#include "baker/level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/scene_text.h"

namespace Baker {
namespace {

using testing::AllOf;
using Testing::Cut;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::SceneText;
using testing::ThrowsMessage;

// Works on a copy of the background, so one level can serve for several pictures. Throws if the
// level has no such picture.
Image AsPlayed(const Level& level, char picture) {
  Image image = level.background;
  for (const Patch& patch : level.pictures.at(picture)) {
    image.Paste(patch.image, patch.box.left, patch.box.top);
  }
  return image;
}

// Uses the same sky and shapes as Cut, so that only the fragment can make a difference.
Image Drawn(const std::string& body) {
  return Scene(SceneText(body)).Background().Render(Level::WIDTH, WHITE);
}

TEST(LevelTest, APatchTurnsTheBackgroundIntoExactlyTheChangedDrawing) {
  struct Case {
    std::string marked;
    std::string before;
    std::string after;
  };
  const std::string flag = R"(<use href="#flag" x="300" y="300"/>)";
  // The background shows the shape as it was before the change, so an added one is absent there.
  // The mirrored flag starts at 200 + 2 * 10 = 220 and is 2 * 60 = 120 wide; it flips within its
  // own box and still spans 220 to 340. Scaling holds the middle of the bottom edge: the square
  // around x = 520 that stands on y = 540 grows from 40 to 80, and so begins at 480, 460.
  const std::vector<Case> cases = {
      {R"(<use href="#flag" x="300" y="300" data-a="remove"/>)", flag, ""},
      {R"(<use href="#flag" x="300" y="300" data-a="add"/>)", "", flag},
      {R"(<use href="#flag" x="300" y="300" data-a="swap #dot"/>)", flag,
       R"(<use href="#dot" x="300" y="300"/>)"},
      {R"(<use href="#flag" x="300" y="300" color="#000" data-a="colour #fc0"/>)", flag,
       R"(<use href="#flag" x="300" y="300" color="#fc0"/>)"},
      {R"svg(<g transform="translate(200 100) scale(2)"><use href="#flag" x="10" data-a="mirror"/></g>)svg",
       R"(<path d="M220 100h120v40h-80v120h-40z"/>)", R"(<path d="M340 100h-120v40h80v120h40z"/>)"},
      {R"(<rect x="500" y="500" width="40" height="40" data-a="scale 2"/>)",
       R"(<rect x="500" y="500" width="40" height="40"/>)",
       R"(<rect x="480" y="460" width="80" height="80"/>)"},
      {R"(<image href="emoji:🐶" x="9" y="9" width="68" height="64" data-a="swap 🐈‍⬛"/>)",
       R"(<image href="emoji:🐶" x="9" y="9" width="68" height="64"/>)",
       R"(<image href="emoji:🐈‍⬛" x="9" y="9" width="68" height="64"/>)"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.marked);
    const Level level = Cut(each.marked);

    EXPECT_THAT(level.faults, IsEmpty());
    EXPECT_TRUE(level.background == Drawn(each.before));
    EXPECT_TRUE(AsPlayed(level, 'a') == Drawn(each.after));
  }
}

TEST(LevelTest, EachPictureShowsOnlyItsOwnDifferences) {
  // The background has the first dot and lacks the second. Picture `a` loses the first, which
  // leaves bare sky, and `b` keeps it and gains the second.
  const Level level = Cut(R"(<use href="#dot" x="100" y="100" data-a="remove"/>
                             <use href="#dot" x="400" y="100" data-b="add"/>)");

  EXPECT_TRUE(AsPlayed(level, 'a') == Drawn(""));
  EXPECT_TRUE(AsPlayed(level, 'b') == Drawn(R"(<use href="#dot" x="100" y="100"/>
                                               <use href="#dot" x="400" y="100"/>)"));
}

TEST(LevelTest, ASmallChangeInACornerStillGetsAWholeTapArea) {
  const Level level = Cut(R"(<rect x="1170" y="0" width="30" height="30" data-a="remove"/>)");

  // A box of 96 around the square's centre, 1185, 15, would span 1137 to 1233 and -33 to 63. It is
  // moved back inside the scene, not cut short.
  EXPECT_EQ(level.pictures.at('a').front().box, (Box{1104, 0, 1200, 96}));
}

TEST(LevelTest, EmojiKeepTheirColours) {
  const Pixel middle = Drawn(R"(<image href="emoji:🟠" width="136" height="128"/>)").At(68, 64);

  // In a glyph drawn in black or grey, red and blue would be equal, and could not pass both
  // checks.
  EXPECT_GT(Red(middle), 220);
  EXPECT_LT(Blue(middle), 60);
}

TEST(LevelTest, UnfairDifferencesAreFaults) {
  // The dots stand 110 apart, so that their tap areas of 96 do not overlap and their number is the
  // only fault.
  std::string nine;
  for (int i = 1; i <= 9; ++i) {
    nine += R"(<use href="#dot" y="100" data-a="add" x=")" + std::to_string(i * 110) + R"("/>)";
  }
  // A dot mirrored is the same dot, so that change does nothing. The two dots at 99 and 170 do not
  // touch, but their tap areas, 51 to 147 and 122 to 218, do.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"(<use href="#dot" x="99" y="99" data-a="mirror"/><use href="#dot" data-a="add"/>)",
       "changes nothing"},
      {R"(<circle cx="99" cy="99" r="6" data-a="remove"/>)", "too faint"},
      {R"(<use href="#dot" x="99" y="99" color="#36c" data-a="colour #47d"/>)", "too faint"},
      {R"(<use href="#dot" x="99" y="99" color="#d33" data-a="colour #3a3"/>)", "red from green"},
      {R"(<rect width="400" height="50" data-a="remove"/>)", "larger than"},
      {R"(<use href="#dot" x="99" y="99" data-a="add"/><use href="#dot" x="170" y="99" data-a="add"/>)",
       "overlaps"},
      {R"(<use href="#dot" x="99" y="99" data-b="remove"/>)", "no differences"},
      {nine, "one too many"},
  };
  for (const auto& [body, fault] : cases) {
    // ElementsAre with one matcher allows exactly one fault, so a case must not break a second
    // rule by accident.
    EXPECT_THAT(Cut(body).faults, ElementsAre(HasSubstr(fault))) << body;
  }
}

TEST(LevelTest, MistakesInASourceNameTheirLine) {
  for (const std::string body :
       {R"(<g data-a="vanish"/>)", R"(<g data-b="scale big"/>)", R"(<g data-a="colour"/>)",
        R"(<g data-a="swap 🐱"/>)", R"(<image href="emoji:🐶" width="200"/>)", "<g x=1/>"}) {
    EXPECT_THAT([&] { Cut(body); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2"))) << body;
  }
  EXPECT_THAT([] { Cut(R"(<image href="emoji:dog"/>)"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("emoji font"), HasSubstr("dog"))));
}

}  // namespace
}  // namespace Baker
