/*
 * Assembles the level screen for a phone or a tablet: the pictures with their progress row, the
 * top bar, the hint button, the tutorial, the popups and the loading curtains. `Game` is created
 * first, and each part is then linked into its fields or wired to its methods. The order of the
 * children matters because later ones lie over earlier ones. The form changes only the numbers
 * taken from `Layout`.
 */
#include <fmt/core.h>

#include "engine/animation/tracks.h"
#include "engine/graphics/resources.h"
#include "game/level/game.h"
#include "game/scenes/screens.h"
#include "game/tutorial/tutorial.h"
#include "game/widgets/button_behaviours.h"
#include "game/widgets/hud.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;
using Engine::AnimationController;
using Engine::Vec2;
using Theme::MARGIN;

constexpr float HINT_SIZE = 108;
// Also keeps the tutorial captions off the clock: their right margin is the bar's own margin,
// these 164 units and one more margin as a gap.
constexpr Vec2 CLOCK{164, 68};

/// Where things go. A phone stacks them; a tablet has the width to put the progress row beside the
/// hint button, and the pictures get the height that saves.
struct Layout {
  Insets pictures;
  Vec2 progressSide;
  Insets progressMargin;
  Vec2 hintAnchor;
  Vec2 hintOffset;
};

// The pictures' insets (left, top, right, bottom) must clear the rest. The progress row starts at
// 112 and is 56 high, so it ends at 168, above the pictures' 176. The hint button reaches 12 + 108
// = 120 from the bottom, inside the 140.
constexpr Layout PHONE{{12, 176, 12, 140}, Anchor::TOP, {.top = 112}, Anchor::BOTTOM, {0, 12}};
// Here the row ends 44 + 56 = 100 from the bottom, also within the 140, which lets the top inset
// shrink from 176 to 124.
constexpr Layout TABLET{
    {12, 124, 12, 140}, Anchor::BOTTOM, {.bottom = 44}, Anchor::BOTTOM_RIGHT, {-MARGIN, 12}};

/// The seconds that a miss costs, dropping from the clock.
void BuildPenalty(SceneObject& object) {
  // The tracks move this child, not the object itself, so whoever places the object is not
  // overridden. The pill overshoots to 1.15 before settling, and its fade ends at 1.3 together
  // with the drop.
  auto& pill = object.AddChild("Pill").Place(Anchor::CENTER, {116, 52});
  Disc(pill, Theme::CORAL);
  pill.AddChild("Seconds").Add<Text>(fmt::format("−{}", Game::MISS_SECONDS), Theme::BUTTON_TEXT,
                                     Theme::INK);
  object.Add<AnimationController>().SetDefault(
      {{Tracks::Move(pill, Engine::Axis::Vertical, {{0, -20}, {0.25F, -66}, {1.3F, -78}}),
        Tracks::Scale(pill, {{0, 0.4F}, {0.18F, 1.15F}, {0.3F, 1}}),
        Tracks::Alpha(pill, {{1, 1}, {1.3F, 0}})}});
}

UI::HUD::GameTimer& AddClock(SceneObject& bar) {
  auto& pill = bar.AddChild("Clock").Place(Anchor::RIGHT, CLOCK);
  auto& glass = Disc(pill, Theme::GLASS);
  auto& digits = pill.AddChild("Time");
  digits.Add<Text>("", Theme::BUTTON_TEXT, Theme::PAPER).DisableWrapping();

  using UI::HUD::GameTimer;
  // The alert beats once per loop: the swell is over at 0.45 and the pill rests until 1. The
  // second clip puts scale and tint back, since the pill could otherwise stay as the loop left it.
  digits.Add<AnimationController>().AddBool(
      GameTimer::ALERT,
      {.tracks = {Tracks::Scale(pill, {{0, 1}, {0.12F, 1.1F}, {0.45F, 1}, {1, 1}}),
                  Tracks::Tint(glass, Theme::GLASS, Theme::PAPER, 1)},
       .loop = true},
      {{Tracks::Scale(pill, 1), Tracks::Tint(glass, Theme::GLASS, Theme::PAPER, 0)}});
  auto& timer = digits.Add<GameTimer>();
  timer.color = Theme::PAPER;
  // The alert turns the pill to the paper colour, on which digits of the normal colour would not
  // show.
  timer.warningColor = Theme::DEEP_CORAL;
  timer.minusTimerAnimation = BuildPenalty;
  return timer;
}

void AddTopBar(SceneObject& content, Game& game) {
  auto& bar = content.AddChild("TopBar").Dock(Anchor::TOP, Theme::TOUCH_SIZE, Insets::All(MARGIN));
  game.pauseButton = &AddRound(bar, "pause", "pause", Theme::TOUCH_SIZE, Theme::CORNER,
                               [&game](SceneObject& button) {
                                 button.Add<GameplayBackButtonBehaviour>(game, button.Name());
                               });
  game.pauseButton->Object().Place(Anchor::LEFT, {Theme::TOUCH_SIZE, Theme::TOUCH_SIZE});

  // The same inset on both sides keeps the name centred, and 176 leaves 12 units beside the 164
  // wide clock.
  auto& title = bar.AddChild("LevelName").Fill(Insets::Sides(176));
  title.Add<Text>("", 38, Theme::PAPER).DisableWrapping();
  game.levelName = &title.Add<LocalizedText>("level", Engine::TermModifier::UpperCase);
  game.timer = &AddClock(bar);
}

Button& AddHintButton(SceneObject& content, Game& game, const Layout& layout) {
  auto& button = AddRound(content, "hint", "bulb", HINT_SIZE, Theme::HELP);
  button.Object().Place(layout.hintAnchor, button.Object().Size(), layout.hintOffset);
  // Relies on `AddRound` naming its picture "Icon"; the result of `Find` is used without a check.
  button.Object().Find("Icon")->Add<UI::HintButton>(Engine::LoadSprite("ui/icons/bulb"));
  button.Clicked.Add(&game, &Game::Hint);
  return button;
}

}  // namespace

void AddLevelScreen(SceneObject& canvas, Form form) {
  const Layout& layout = form == Form::Phone ? PHONE : TABLET;
  auto& screen = canvas.AddChild("Level");
  auto& content = MakeScreen(screen.Add<BaseUIObject>());
  auto& game = screen.Add<Game>();

  // The view is made before the progress row and the pictures because both are given it. "Effects"
  // is added last, so it lies over the pictures.
  auto& surface = content.AddChild("GameView");
  auto& view = surface.Add<Core::Gameplay::GameView>();
  game.gameView = &view;
  AddProgressRow(surface.AddChild("Progress").Dock(layout.progressSide, 56, layout.progressMargin),
                 view);
  AddPictures(surface.AddChild("Pictures").Fill(layout.pictures), view);
  view.effects = &surface.AddChild("Effects");
  game.hint = &AddHintMarkers(content);
  AddTopBar(content, game);

  // The tutorial dims all that comes before it, but not the hint button.
  auto& lessons = content.AddChild("Tutorial");
  auto& hintButton = AddHintButton(content, game, layout);
  // Its captions cover the pause button, which does nothing meanwhile, and leave the clock free.
  auto& captionArea = content.AddChild("Captions")
                          .Dock(Anchor::TOP, Theme::TOUCH_SIZE,
                                {.left = MARGIN, .top = MARGIN, .right = CLOCK.x + 2 * MARGIN});
  game.tutorial = &AddTutorial(lessons, captionArea, hintButton);

  AddLevelPopups(screen, game);
  AddLoadingPanels(canvas, game);
}

}  // namespace Veldra::Scenes
