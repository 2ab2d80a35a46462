/*
 * Drives two gift views with a simulated player and clock, and checks what is seen, where things
 * stand and what the rules have counted. Both fixtures build their view in a member initialiser,
 * wiring its public fields to bare widgets, so a test body starts with an object that has had its
 * first frame. The flight tests note a position first, then sample the motion partway and in its
 * Done callback, because the moved object is back home soon after.
 */
#include "content/bonuses/bonus_rewards.h"
#include "engine/widgets/canvas.h"
#include "game/game_stage.h"
#include "game/gifts/bonus_view.h"
#include "game/gifts/gift_view.h"

namespace Veldra::UI {
namespace {

using namespace Testing;
using namespace Testing::Markup;
using Engine::Button;
using Engine::Image;
using Engine::SceneObject;
using Engine::Vec2;
using QuillonUI::Core::BaseUIObject;
using testing::ElementsAre;
namespace Anchor = Engine::Anchor;

/// A toolbar for a gift every ten differences.
class BonusViewTest : public GameStage {
 protected:
  static void BuildToolbar(SceneObject& object) {
    auto& view = object.Add<BonusView>();
    auto& button = object.AddChild("Open").Place(Anchor::CENTER, {400, 100});
    view.openGiftWindowButton = &button.Add<Button>();
    view.giftIcon = &button.AddChild("Gift").Place(Anchor::LEFT, {80, 80}).Add<Image>();
    view.giftShakeAnimation =
        &button.Add<Engine::AnimationController>().AddBool(BonusView::SHAKING, {}, {});
    view.tapToOpenText = &button.AddChild("Tap").Add<Engine::Text>("Tap to open");
    view.findMoreText = &button.AddChild("More").Add<Engine::Text>();
    auto& bar = button.AddChild("Progress");
    view.progressView = &bar.Add<BaseUIObject>();
    bar.Add<Image>();
    view.progressScale = &bar.Add<ProgressScale>();
    // With ten finds to a gift, one find is worth 10%: 5 found fills half the bar and leaves 5 to
    // find.
    view.maxAccumulated = 10;
  }

  /// What the player sees, as in "70% Find 3 more Differences!".
  std::string Showing() const {
    const float share = view.progressScale->Object().Require<Image>().FillAmount();
    const bool shaking = view.giftShakeAnimation->GetBool(BonusView::SHAKING);
    return fmt::format("{:.0f}% {}{}", share * 100, Player::Texts().at(0),
                       shaking ? ", shaking" : "");
  }

  // The order of these members matters: button is reached through view, and home is read after
  // Build has stepped a frame, so it is the resting place that later positions are compared with.
  BonusView& view = Build("Bonus", BuildToolbar).Require<BonusView>();
  SceneObject& button = view.openGiftWindowButton->Object();
  const Vec2 home = button.WorldPosition();
};

TEST_F(BonusViewTest, CountsTheLatestFindTowardsTheGift) {
  struct Case {
    int found;
    int gifts;
    std::string from;
    std::string to;
  };
  // The cases share one view and run in order, so each starts from what the last one left. An
  // animated refresh first shows the count one find back: 5 found goes from 40% to 50%, and a
  // tenth find that became a gift, leaving 0 found, goes from 90% to 100%. With a gift already
  // waiting, neither 3 finds towards the next nor a second gift changes the display.
  for (const auto& [found, gifts, from, to] :
       std::vector<Case>{{5, 0, "40% Find 6 more Differences!", "50% Find 5 more Differences!"},
                         {0, 1, "90% Find 1 more Differences!", "100% Tap to open, shaking"},
                         {3, 1, "100% Tap to open, shaking", "100% Tap to open, shaking"},
                         {0, 2, "100% Tap to open, shaking", "100% Tap to open, shaking"}}) {
    view.currentAccumulated = found;
    view.bonusCount = gifts;
    view.RefreshProgress(/*needAnimation=*/true);
    _app.Run(0.7);
    EXPECT_EQ(Showing(), from);
    _app.Run(1.2);
    EXPECT_EQ(Showing(), to);

    view.RefreshProgress();
    EXPECT_EQ(Showing(), to);
  }
}

TEST_F(BonusViewTest, TheToolbarComesToRestInItsPlaceEvenIfItsSlideIsRestarted) {
  view.SlideToolbarAnimation();
  EXPECT_THAT(button.WorldPosition(), IsAt(home + Vec2{0, 300}));
  _app.Run(0.1);
  _player.Press(Engine::Key::Space);
  _app.Run(0.1);
  EXPECT_GT(button.WorldPosition().y, home.y + 100);
  _app.Run(0.7);
  EXPECT_THAT(button.WorldPosition(), IsAt(home));

  // Added only now, so that the diary holds the tap and nothing that Space may have done to the
  // button.
  view.OnBonusButtonClick.Add(Note("click"));
  _player.Tap(home);
  EXPECT_THAT(ReadDiary(), ElementsAre("click"));
}

TEST_F(BonusViewTest, TheGiftLoopsAwayOnAnotherLayerAndIsPutBack) {
  auto& layer = Build("Layer", [](SceneObject&) {});
  auto& gift = view.giftIcon->Object();
  const Vec2 start = gift.WorldPosition();
  view.ClaimPresentAnimation(layer);
  _app.Run(0.2);

  Vec2 arrival;
  // This flight begins 0.2 seconds into the first one, yet it must be measured from start and not
  // from where the gift was caught.
  view.ClaimPresentAnimation(layer).Done([&] { arrival = gift.WorldPosition(); });
  _app.Step(24);
  EXPECT_EQ(gift.Parent(), &layer);
  EXPECT_THAT(gift.WorldPosition(), IsAt(start + Vec2{0, -300}));

  _app.Run(0.5);
  EXPECT_THAT(arrival, IsAt(start + Vec2{0, 300}));
  // Being the first child again shows that the gift's place in the order is restored as well as
  // its parent: Tap, More and Progress were added after it.
  EXPECT_EQ(button.Children().front().get(), &gift);
  EXPECT_THAT(gift.WorldPosition(), IsAt(start));
}

/// A gift window, and a daily bonus with one pack to give.
class GiftViewTest : public GameStage {
 protected:
  GiftViewTest() {
    const std::string advance =
        R"(<user_operation_add_int object="gifts" param_int="next" value="1"/>)";
    // The get_gift action counts "opened". Receiving goes from daily to its list gifts, whose one
    // entry, first, holds bonus: that gives pack and counts "granted", while daily itself counts
    // "days". Taking a gift moves next on by 1, so a single gift uses up the list.
    LoadGame(
        R"(<game_data id="game" get_gift="get_gift" levels_pack_bonus="daily"/>
           <item id="opened"/><item id="granted"/><item id="days"/>
           <levels id="pack" icon="ui/icons/star"/>
           <bonus_pack id="first"><list><element>bonus</element></list></bonus_pack>)" +
        Tag("default_user_action", Does(Add("opened")), R"(id="get_gift")") +
        Tag("bonus_levels_pack",
            Tag("activate", Tag("bonus_activate_action", Does(Add("granted")))),
            R"(id="bonus" levels="pack")") +
        Tag("preset_bonus_list",
            Tag("get_next", Tag("preset_bonus_list_get_next_action", Does(advance))) +
                "<items><element>first</element></items>",
            R"(id="gifts")") +
        Tag("daily_bonus", Tag("activate", Tag("bonus_reward_activate_action", Does(Add("days")))),
            R"(id="daily" bonus_list="gifts")"));
    // The view was built before this body ran, so before the game data was loaded; it is shown
    // once the rules are in place.
    view.Show();
  }

  static void BuildWindow(SceneObject& object) {
    const auto sparkle = Engine::ParticleSettings::Trail({Engine::WHITE});
    auto& view = object.Add<GiftView>();
    view.giftAnimation = &object.Add<Engine::AnimationController>();
    view.closeGiftWindowButton = &object.AddChild("Close").Dock(Anchor::TOP, 100).Add<Button>();
    view.getGiftAnimation = &object.AddChild("Sparkle").Add<Engine::ParticleEffect>(sparkle);

    auto& get = object.AddChild("Get").Fill({.top = 100});
    view.getGiftView = &get.Add<BaseUIObject>();
    view.getGiftButton = &get.Add<Button>();

    auto& claim = object.AddChild("Claim").Fill({.top = 100});
    view.claimGiftView = &claim.Add<BaseUIObject>();
    view.claimGiftButton = &claim.Add<Button>();
    auto& rays = claim.AddChild("Rays");
    rays.Add<Engine::Group>(0);
    view.receivedPackAnimation = &rays.Add<Engine::ParticleEffect>(sparkle);
    view.pack = &claim.AddChild("Card").Place(Anchor::CENTER, {200, 200});
    view.packIcon = &view.pack->Add<Image>();
  }

  float RaysAlpha() const {
    return view.receivedPackAnimation->Object().Require<Engine::Group>().Alpha();
  }

  GiftView& view = Build("Gift", BuildWindow).Require<GiftView>();
};

TEST_F(GiftViewTest, AGiftIsOpenedReceivedAndClaimed) {
  view.OnClose.Add(Note("close"));
  view.OnClaimBonus.Add(Note("claim"));
  EXPECT_TRUE(view.getGiftAnimation->Playing());
  EXPECT_FALSE(Player::Sees("Claim"));
  _player.Tap("Get");
  EXPECT_EQ(Count("opened"), 1);

  view.ReceiveGift();
  EXPECT_THAT((std::vector{Count("granted"), Count("days")}), ElementsAre(1, 1));
  ASSERT_TRUE(view.packIcon->GetSprite());
  EXPECT_FALSE(Player::Sees("Get"));
  EXPECT_TRUE(view.receivedPackAnimation->Playing());
  EXPECT_EQ(RaysAlpha(), 1);

  // Close is tapped first because it must only report: the window still has to take the tap on
  // Claim after it.
  _player.Tap("Close");
  _player.Tap("Claim");
  EXPECT_THAT(ReadDiary(), ElementsAre("close", "claim"));
  EXPECT_FALSE(view.IsVisible());
}

TEST_F(GiftViewTest, NothingIsReceivedOnceTheListHasRunOut) {
  // This call uses up the list's one entry, so the call after the window is shown again has
  // nothing to give.
  view.ReceiveGift();
  view.Show();
  view.ReceiveGift();

  EXPECT_THAT((std::vector{Count("granted"), Count("days")}), ElementsAre(1, 1));
  EXPECT_FALSE(Player::Sees("Claim"));
}

TEST_F(GiftViewTest, TheCardSpiralsIntoItsTargetAndIsPutBack) {
  constexpr Vec2 TARGET{600, 60};
  view.ReceiveGift();
  auto& card = *view.pack;
  const Vec2 start = card.WorldPosition();
  bool arrived = false;
  view.ClaimPackAnimation(TARGET, Build("Layer", [](SceneObject&) {})).Done([&] {
    arrived = true;
    EXPECT_THAT(card.WorldPosition(), IsAt(TARGET));
    EXPECT_EQ(card.LocalScale().x, 0);
  });

  _app.Step(36);  // Half a turn, at a radius of 348.
  EXPECT_EQ(RaysAlpha(), 0);
  // Half a turn carries the card a diameter away: 492.5 along both axes is about 696.5 in a
  // straight line, twice the radius. The path also blends towards the target, and halfway through
  // the card is midway between that spot and TARGET.
  EXPECT_THAT(card.WorldPosition(), IsAt(Lerp(start + Vec2{-492.5F, 492.5F}, TARGET, 0.5F)));

  _app.Run(0.7);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(card.Parent()->Name(), "Claim");
  EXPECT_THAT(card.WorldPosition(), IsAt(start));
  EXPECT_EQ(card.LocalScale().x, 1);
}

}  // namespace
}  // namespace Veldra::UI
