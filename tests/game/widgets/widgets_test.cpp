/*
 * Builds small widgets in code on a GameStage, drives them with taps, keys, mouse moves and
 * frames, and checks what a player would see or what the widgets report. Callbacks made by Note
 * write to a diary, and ReadDiary hands over what was noted since the last read, so a test can
 * check each action by itself. NestedScrollTest adds a stage with two scroll areas, one inside the
 * other, that compete for one finger.
 */
#include "content/connectivity/internet_service.h"
#include "data/config/global_settings.h"
#include "engine/animation/animation_controller.h"
#include "engine/core/app_info.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/canvas.h"
#include "game/current_game.h"
#include "game/game_stage.h"
#include "game/widgets/ad_resizer.h"
#include "game/widgets/blur.h"
#include "game/widgets/button_behaviours.h"
#include "game/widgets/hud.h"
#include "game/widgets/open_hyperlinks.h"
#include "game/widgets/scroll_rect_ex.h"
#include "support/fake_ad_service.h"
#include "support/loopback_server.h"
#include "ui/input/input_manager.h"

namespace Veldra::UI {
namespace {

using namespace Testing;
using Core::Controllers::InputController::InputManager;
using Engine::Button;
using Engine::Image;
using Engine::SceneObject;
using Engine::Text;
using Engine::Vec2;
using Game::Core::ServiceLocator;
using QuillonUI::Core::BaseUIObject;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Anchor = Engine::Anchor;

constexpr Vec2 MIDDLE{360, 640};

class WidgetsTest : public GameStage {};

// Has a banner up from the start, with its size in screen pixels, not in units of the layout.
class ShowingBanner : public FakeAdService {
 public:
  bool IsBannerActive() const override { return true; }
  Vec2 BannerScreenSize() const override { return {320, 50}; }
};

TEST_F(WidgetsTest, ABannerRaisesThePanelByItsHeightAndHidingItRestoresIt) {
  auto& ads = ServiceLocator::Instance().RegisterService<Game::Core::Service::IAdService>(
      std::make_unique<ShowingBanner>());
  // At 360 by 640 pixels one pixel is two units, so the 50 pixel banner takes 100 units and the
  // bottom offset goes from 10 to 110.
  _player.Resize(360, 640);
  auto& panel = Build("Panel", [](SceneObject& object) {
    object.Fill({.left = 5, .bottom = 10}).Add<AdResizer>();
  });
  const auto& strip = *panel.Find("adStub");
  EXPECT_THAT(panel.OffsetMin(), IsAt(Vec2{5, 110}));
  EXPECT_FLOAT_EQ(strip.Size().y, 100);
  EXPECT_THAT(strip.RectInParent().Center(), IsAt(Vec2{0, -panel.Size().y / 2 - 50}));

  ads.onBannerHide("banner");
  _app.Step();
  EXPECT_THAT(panel.OffsetMin(), IsAt(Vec2{5, 10}));
  EXPECT_FALSE(strip.Require<Image>().Enabled());
}

/// The left half of the screen is white and the right half black.
void BuildHalves(SceneObject& object) {
  object.Add<Image>(Engine::Color::Hex(0x000000));
  object.AddChild("Left").Dock(Anchor::LEFT, 360).Add<Image>(Engine::WHITE);
}

int BrightnessAt(int x) { return Player::Screenshot().At(x, 640).r; }

TEST_F(WidgetsTest, APanelShowsOverABlurOfWhatIsBehindItAndKeepsOnlyTheLatest) {
  Build("Halves", BuildHalves);
  auto& panel = Build("Popup", [](SceneObject& object) {
                  object.Add<Engine::Canvas>();
                  auto& blur = object.Add<UiBlur>();
                  blur.baseUiObject = &object.Add<BaseUIObject>();
                  // Hidden at first, so that the Show in the test is what starts the blur.
                  blur.baseUiObject->hiddenByDefault = true;
                  blur.blurImage = &object.Add<Image>();
                }).Require<BaseUIObject>();
  const auto& image = panel.Object().Require<Image>();

  panel.Show(/*immediate=*/true);
  EXPECT_EQ(image.GetColor().a, 0);
  _app.Step(2);
  // Five units left of the border an unblurred screen would be pure white, 255. A middle value
  // shows that black has been mixed in.
  EXPECT_THAT(BrightnessAt(355), testing::AllOf(testing::Gt(100), testing::Lt(200)));
  // A weak pointer, so that the test does not itself keep the first picture alive.
  const std::weak_ptr first = image.GetSprite();

  panel.Hide(/*immediate=*/true);
  // With the white half gone, all behind the popup is black, so a 0 shows that Show took a new
  // picture.
  Player::Require("Left").SetActive(false);
  panel.Show(/*immediate=*/true);
  _app.Step(2);
  EXPECT_EQ(BrightnessAt(355), 0);
  EXPECT_TRUE(first.expired());
}

TEST_F(WidgetsTest, BlurShowsTheScreenBlurredWhenAsked) {
  Build("Halves", BuildHalves);
  // Disabled until the blur is made, so that it does not cover the halves that are to be blurred.
  auto& glass = Build("Blur", [](SceneObject& object) { object.Add<Image>().SetEnabled(false); });
  glass.Add<Blur>().Process();
  glass.Require<Image>().SetEnabled(true);

  EXPECT_THAT(BrightnessAt(355), testing::AllOf(testing::Gt(100), testing::Lt(200)));
}

TEST_F(WidgetsTest, AnInternetButtonIsUsableWhileTheServerAnswersOrItIsAlwaysActive) {
  using namespace Game::Core;
  LoopbackServer server;
  Settings::GlobalSettingsDataLocalData settings;
  settings.serverUrl = server.Url();
  Settings::GlobalSettings::Provide(settings);
  auto& internet = ServiceLocator::Instance().RegisterService<Service::IInternetService>(
      std::make_unique<Service::InternetService>(Service<IRuntimeService>()));
  auto& object = Engine::Scenes::Instance().Active().AddChild("Online");
  const auto& button = object.Add<Button>();
  auto& online = object.Add<InternetButton>();
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_TRUE(_app.RunUntil([&] { return button.IsInteractable(); }));

  // Raises the event by hand; the server itself goes on running.
  internet.OnDisconnect.Invoke();
  EXPECT_FALSE(button.IsInteractable());
  online.SetAlwaysActive(true);
  EXPECT_TRUE(button.IsInteractable());
}

TEST_F(WidgetsTest, AVersionLabelIsFilledIn) {
  LoadGame(R"(<game_data id="game" version="42"/>)");
  // The first format takes the version of the program as {0} and that of the game data as {1}. The
  // second has no places to fill and stays as it is.
  for (const char* format : {"{0} ({1})", "Preview"}) {
    Build("Version", [format](SceneObject& object) {
      object.Add<Text>(format);
      object.Add<VersionInfo>();
    });
  }

  EXPECT_THAT(Player::Texts(),
              ElementsAre(Engine::AppInfo::Current().version + " (42)", "Preview"));
}

TEST_F(WidgetsTest, TheFrameCounterShowsFramesPerSecondTwiceASecond) {
  Build("Fps", [](SceneObject& object) {
    object.Add<Text>("?");
    object.Add<FpsCounter>(500);
  });
  // Moves the clock by hand before each frame, so that a frame lasts as long as the test says.
  // Lengths that are powers of two add up without rounding.
  const auto shownAfter = [this](int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) {
      _app.Clock().Advance(seconds);
      _app.App().Step();
    }
    return Player::Texts().at(0);
  };

  // 12 frames of 1/32 s are 0.375 s, short of the first 500 ms. The next 24 pass it with 16 frames
  // per half second, shown as 32. The first of the longer frames share a half second with shorter
  // ones, so 16 are run to fill a whole one, 8 frames, after it.
  EXPECT_EQ(shownAfter(12, 1.0 / 32), "?");
  EXPECT_EQ(shownAfter(24, 1.0 / 32), "32");
  EXPECT_EQ(shownAfter(16, 1.0 / 16), "16");
}

TEST_F(WidgetsTest, AProgressSignCelebratesOnlyBeingTurnedOn) {
  auto& sign = Build("Sign", [this](SceneObject& object) {
    // Starts turned on, so the first tap turns it off and the second turns it on. A single note in
    // the diary shows that the first did not celebrate.
    object.Add<Engine::Toggle>(true);
    object.Add<Engine::AnimationController>().AddTrigger(ProgressSign::CHECKED,
                                                         {.onEnd = Note("checked")});
    object.Add<ProgressSign>(
        object.Add<Engine::ParticleEffect>(Engine::ParticleSettings::Burst({Engine::WHITE}, 50)));
  });
  _player.Tap(sign);
  EXPECT_FALSE(sign.Require<Engine::ParticleEffect>().Playing());
  _player.Tap(sign);
  _app.Step();
  EXPECT_TRUE(sign.Require<Engine::ParticleEffect>().Playing());
  EXPECT_THAT(ReadDiary(), ElementsAre("checked"));
}

TEST_F(WidgetsTest, OnlyAButtonWithANameReportsItsClick) {
  // The click action stores the reported name in a field of the game data, where the test can read
  // it back. The second button must leave in place what the first one wrote.
  LoadGame(R"(
    <game_data id="game" ui_click="click"/>
    <ui_click_action id="click"><operation>
      <user_operation_set_string object="game" param_string="levels_branch_name">
        <value><action_string_accessor param="ui_element_name"/></value>
      </user_operation_set_string>
    </operation></ui_click_action>)");
  for (const char* name : {"shop", ""}) {
    _player.Tap(Build("Button", [name](SceneObject& object) {
      object.Add<Button>();
      object.Add<QuillonUI::Elements::ColorButton::ButtonBehaviour>(name);
    }));
    EXPECT_EQ(CurrentGameData().LevelsBranchName().GetValue(User()), "shop");
  }
}

TEST_F(WidgetsTest, TheBackKeyPressesOneButtonOfAVisibleMenu) {
  const auto addMenu = [this](const std::string& name) -> BaseUIObject& {
    return Build(name,
                 [&](SceneObject& object) {
                   object.Add<Engine::Canvas>();
                   auto& menu = object.Add<BaseUIObject>();
                   // Notes the press before the next handler hides the menu, which leaves the
                   // following press to the menu below.
                   object.Add<Button>().Clicked.Add(Note(name));
                   object.Require<Button>().Clicked.Add([&menu] { menu.Hide(/*immediate=*/true); });
                   object.Add<BackButtonBehaviour>(menu);
                 })
        .Require<BaseUIObject>();
  };
  addMenu("below").Show(/*immediate=*/true);
  addMenu("above").Show(/*immediate=*/true);

  _player.Press(Engine::Key::Escape);
  EXPECT_THAT(ReadDiary(), ElementsAre("above"));
  _player.Press(Engine::Key::Escape);
  EXPECT_THAT(ReadDiary(), ElementsAre("below"));
  _player.Press(Engine::Key::Escape);
  EXPECT_THAT(ReadDiary(), IsEmpty());
}

/// A tall list on the first page of a wide pager.
class NestedScrollTest : public GameStage {
 protected:
  // Both contents are larger than the screen, 3000 units wide and 5000 tall, so each area has room
  // to scroll its own way.
  static void BuildPager(SceneObject& object) {
    auto& pages = object.AddChild("Pages").Dock(Anchor::LEFT, 3000);
    object.Add<ScrollRectEx>(pages, Engine::Axis::Horizontal);
    auto& list = pages.AddChild("List").Dock(Anchor::LEFT, 720);
    list.Add<ScrollRectEx>(list.AddChild("Rows").Dock(Anchor::TOP, 5000));
  }

  /// Drags in ten steps, and keeps the finger down.
  void Pull(Vec2 by) {
    _player.FingerDown(MIDDLE);
    // A pull by {-300, 100} moves by {-30, 10} at a time, so the direction is the same from the
    // first move on.
    for (float step = 1; step <= 10; ++step) _player.FingerMove(MIDDLE + by * (step / 10));
  }

  // Measured in the world, so it takes in both areas: sideways the rows move with the pager that
  // carries them, and up or down with the list.
  Vec2 Moved() const { return list.Content().WorldPosition() - start; }

  // The order of these three matters: building the pager makes the list that the next line looks
  // up, and start is read from that list before a drag.
  ScrollRectEx& pager = Build("Pager", BuildPager).Require<ScrollRectEx>();
  ScrollRectEx& list = Player::Require("List").Require<ScrollRectEx>();
  const Vec2 start = list.Content().WorldPosition();
};

TEST_F(NestedScrollTest, ADragAcrossTheListGoesToThePager) {
  Pull({-300, 100});
  EXPECT_LT(Moved().x, -200);
  EXPECT_NEAR(Moved().y, 0, 0.1);
}

TEST_F(NestedScrollTest, ADiagonalDragScrollsTheListWhichHoldsTheSwipeLockUntilItEnds) {
  Pull({-300, 300});
  EXPECT_NEAR(Moved().x, 0, 0.1);
  EXPECT_GT(Moved().y, 200);
  EXPECT_TRUE(InputManager::IsSwipeBlocked(pager));

  _player.FingerUp(MIDDLE + Vec2{-300, 300});
  EXPECT_FALSE(InputManager::IsSwipeBlocked(pager));
}

TEST_F(NestedScrollTest, AListThatIsHiddenInMidDragGivesUpTheSwipeLock) {
  Pull({0, 300});
  // The finger is still down, so it is the hiding that has to free the pager.
  list.Object().SetActive(false);
  EXPECT_FALSE(InputManager::IsSwipeBlocked(pager));
}

TEST_F(NestedScrollTest, AListBlockedOneWayStillScrollsTheOther) {
  list.SetBlocked({false, true});
  // The same pull moves the list when nothing is blocked; here the pager has to take it.
  Pull({-300, 300});
  EXPECT_NEAR(Moved().y, 0, 0.1);
  EXPECT_LT(Moved().x, -50);

  list.SetBlocked({false, true});  // Takes the lock from the pager.
  _player.FingerMove(MIDDLE + Vec2{-300, 250});
  EXPECT_GT(Moved().y, 100);
}

TEST_F(WidgetsTest, ALinkLightsUpUnderThePointerAndReportsItsClick) {
  auto& label = Build("Links", [](SceneObject& object) {
    // Tags are not counted as characters: three words and two spaces make 11, with the links at 0
    // to 2 and 8 to 10.
    object.Add<Text>(R"(<link="a">WWW</link> WWW <link="b">WWW</link>)", 40);
    object.Add<OpenHyperlinks>();
  });
  auto& text = label.Require<Text>();
  auto& links = label.Require<OpenHyperlinks>();
  links.OnLinkClick.Add([this](const std::string& id) { Note(id)(); });
  const auto litAt = [&](float x) {
    _player.MoveMouse(MIDDLE + Vec2{x, 0});
    std::string lit;
    for (std::size_t character = 0; character < 11; ++character) {
      lit += text.CharacterColors(character)[3] == links.hoverColor ? '#' : '.';
    }
    return lit;
  };

  EXPECT_EQ(litAt(-120), "###........");
  EXPECT_EQ(litAt(120), "........###");
  EXPECT_EQ(litAt(0), "...........");
  EXPECT_FALSE(links.IsLinkHighlighted());

  _player.Tap(MIDDLE);
  _player.Tap(MIDDLE + Vec2{120, 0});
  EXPECT_THAT(ReadDiary(), ElementsAre("b"));

  // The text changes after the second link was lit. The new one has no link, so none of the old
  // highlight may show.
  text.SetText("The lit link has gone.");
  EXPECT_EQ(litAt(120), "...........");
}

}  // namespace
}  // namespace Veldra::UI
