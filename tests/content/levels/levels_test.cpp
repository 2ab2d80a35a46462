/*
 * Checks how a pack of levels turns a player's position into a level and a picture, and how locked
 * packs and sprites are handled. The fixture builds five levels with one picture each, which makes
 * the expected ids computable from the position. Position and opened state are stored per user, so
 * the tests set them through the pack and then ask the pack, an accessor or a condition about the
 * same user.
 */
#include "content/levels/levels.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "content/levels/level_rules.h"
#include "content/levels/picture.h"
#include "support/game_data.h"
#include "support/test_app.h"

namespace Game::Data::Pictures {
namespace {

using Testing::Find;
using Testing::LoadGameData;
using Testing::ReadObject;

class LevelsTest : public testing::Test {
 protected:
  /// A pack of five levels, "level0" with "picture0" and so on.
  LevelsTest() {
    std::string items;
    for (int index = 0; index < 5; ++index) {
      // The picture is chosen at random by weight, but with a single candidate the choice is
      // certain: level3 gives picture3.
      LoadGameData(fmt::format(R"(<picture id="picture{0}"/>
        <level id="level{0}"><picture><random_object_accessor><objects>
          <element><random_object weight="1" object="picture{0}"/></element>
        </objects></random_object_accessor></picture></level>)",
                               index));
      items += fmt::format("<element>level{}</element>", index);
    }
    // The pack reaches its list through a choice whose condition is true, while "bare" has no list
    // at all. The image packs/absent is the one that the sprite test expects not to find.
    LoadGameData(R"(<level_list id="list"><items>)" + items + R"(</items></level_list>
      <levels id="pack" icon="packs/main_icon" bg_image="packs/absent">
        <list><ab_object_accessor><objects><element>
          <ab_object object="list"><condition><condition_true/></condition></ab_object>
        </element></objects></ab_object_accessor></list>
      </levels>
      <levels id="bare"/>)");
  }

  Testing::TestApp app;
  User::User user;
};

TEST_F(LevelsTest, TheLevelsRepeatWhateverThePosition) {
  struct Case {
    int current;
    int offset;
    int index;
  };
  // Adding 1 to this in an int would overflow, which is undefined behaviour, so the last case
  // needs the sum to be taken in another way.
  constexpr int MOST = std::numeric_limits<int>::max();
  const auto& pack = Find<Levels>("pack");
  EXPECT_EQ(pack.CurrentIndex(user), 0);

  // The index is the remainder of position plus offset by 5, and never negative: 7 + 3 = 10 gives
  // 0, -7 = -10 + 3 gives 3, and 2147483647 + 1 = 2147483645 + 3 gives 3.
  for (const auto [current, offset, index] :
       {Case{7, 0, 2}, {7, 3, 0}, {5, -1, 4}, {1, -1, 0}, {0, -1, 4}, {-7, 0, 3}, {MOST, 1, 3}}) {
    pack.Current().SetValue(user, current);
    EXPECT_EQ(pack.CurrentIndex(user, offset), index) << current << " + " << offset;
    EXPECT_EQ(pack.CurrentLevel(user, offset).Id(), fmt::format("level{}", index));
  }
}

TEST_F(LevelsTest, WhatIsMissingIsNamed) {
  // An empty list is refused while it is loaded, whereas a pack without a list loads and throws
  // once a level is asked for.
  EXPECT_EQ(Testing::LoadError(R"(<level_list id="hollow"/>)"),
            "The level list hollow has no levels");
  EXPECT_THAT([&] { Find<Levels>("bare").CurrentLevel(user); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("the pack bare")));
}

TEST_F(LevelsTest, TheCurrentPictureFollowsThePlayer) {
  const auto& accessor =
      ReadObject<CurrentPictureAccessor>(R"(<current_picture_accessor levels="pack"/>)");

  // Position 8 is index 3 among five levels, hence picture3.
  Find<Levels>("pack").Current().SetValue(user, 8);

  EXPECT_EQ(accessor.GetValue<Picture>(user), &Find<Picture>("picture3"));
}

TEST_F(LevelsTest, ALevelWhosePictureIsItsOwnPacksCurrentOneIsAnError) {
  // The level asks for the current picture of the pack "loop", whose only level is this one again.
  // Followed without a check, that would recurse without end.
  LoadGameData(R"(<level id="mirror"><picture><random_object_accessor><objects><element>
      <random_object weight="1"><object><current_picture_accessor levels="loop"/></object>
      </random_object></element></objects></random_object_accessor></picture></level>
    <level_list id="mirrors"><items><element>mirror</element></items></level_list>
    <levels id="loop"><list><ab_object_accessor><objects>
      <element><ab_object object="mirrors"/></element></objects></ab_object_accessor></list></levels>)");

  EXPECT_THROW(Find<Level>("mirror").ChoosePicture(user), DataError);
}

TEST_F(LevelsTest, AListHasLockedPacksUntilAllAreOpened) {
  LoadGameData(R"(<levels_pack id="none"/>
    <levels_pack id="two">
      <items><element>pack</element><element>bare</element></items></levels_pack>)");
  const auto hasLocked = [&](const std::string& list) {
    return ReadObject<ConditionHasLockedLevels>("<condition_has_locked_levels levels_pack='" +
                                                list + "'/>")
        .Validate(user);
  };
  // A list without packs has nothing locked.
  EXPECT_FALSE(hasLocked("none"));

  // One of two packs is opened, so "bare" still counts as locked until the next step opens it too.
  Find<Levels>("pack").Opened().SetValue(user, true);
  EXPECT_TRUE(hasLocked("two"));

  Find<Levels>("bare").Opened().SetValue(user, true);
  EXPECT_FALSE(hasLocked("two"));
}

TEST_F(LevelsTest, APackKeepsTheSpritesThatItFinds) {
  const auto& pack = Find<Levels>("pack");

  // The returned pointer is gone after this statement and the weak one keeps nothing alive, so the
  // sprite survives only if it is held elsewhere.
  const std::weak_ptr icon = pack.IconSprite();

  EXPECT_FALSE(icon.expired());
  EXPECT_EQ(pack.IconSprite(), icon.lock());
  // An image that cannot be found, or that is not given, yields null and no exception.
  EXPECT_EQ(pack.BackgroundImage(), nullptr);
  EXPECT_EQ(pack.BackgroundMainScreenImage(), nullptr);
}

}  // namespace
}  // namespace Game::Data::Pictures
