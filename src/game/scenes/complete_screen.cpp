#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "engine/widgets/layout.h"
#include "game/menus/complete_menu.h"
#include "game/scenes/screens.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;

/// A big tick that springs up each time the screen shows.
void AddMedal(SceneObject& parent, BaseUIObject& screen) {
  auto& halo = parent.AddChild("Medal").Place(Anchor::TOP, {300, 300});
  Disc(halo, Theme::GLASS);
  auto& medal = halo.AddChild("Disc").Fill(Insets::All(38));
  Disc(medal, Theme::MINT);
  AddIcon(medal, "check", 140, Engine::WHITE);

  auto& animator = halo.Add<Engine::AnimationController>().AddTrigger(
      "Appear", {{Tracks::Scale(halo, {{0, 0.3F}, {0.35F, 1.12F}, {0.55F, 1}}),
                  Tracks::Rotation(medal, {{0, 40}, {0.4F, -8}, {0.6F, 0}})}});
  screen.OnBeforeShow.Add(&animator, [&animator] { animator.SetTrigger("Appear"); });
}

}  // namespace

void AddCompleteScreen(SceneObject& canvas, Form form) {
  auto& screen = canvas.AddChild("Complete");
  auto& panel = screen.Add<BaseUIObject>();
  auto& content = MakeScreen(panel);
  auto& menu = screen.Add<SceneManagement::Modules::CompleteMenu>();

  menu.confetti = &content.AddChild("Confetti")
                       .Dock(Anchor::TOP, 80, {.top = -100})
                       .Add<Engine::ParticleEffect>(Engine::ParticleSettings::Confetti(
                           {Theme::MINT, Theme::SUN, Theme::CORAL, Theme::SKY}));

  auto& praise = content.AddChild("Praise").Place(Anchor::CENTER, {640, 500}, {0, 130});
  AddMedal(praise, panel);
  menu.levelName = &Label(praise.AddChild("LevelName").Dock(Anchor::BOTTOM, 100, {.bottom = 60}),
                          "complete.level", Theme::HEADLINE_TEXT, Theme::PAPER);
  Label(praise.AddChild("Done").Dock(Anchor::BOTTOM, 60), "complete.done", Theme::LARGE_TEXT,
        Theme::SUN);

  const float width = form == Form::Phone ? 460 : 540;
  auto& buttons = content.AddChild("Buttons").Place(Anchor::CENTER, {width, 260}, {0, -380});
  buttons.Add<Engine::Column>(28).SetAlignment(Anchor::TOP);
  auto& next = AddBlankPill(buttons, "complete_continue", Theme::GO, Theme::LARGE_TEXT);
  next.Object().SetHeight(130);
  CaptionOf(next).Object().Add<LocalizedText>("continue");
  Sounding(next.Object());
  menu.continueButton = &next;
  menu.exitToMenuButton =
      &AddPill(buttons, "complete_menu", "menu", Theme::QUIET_AT_NIGHT, BackKeyIn(panel));
  menu.exitToMenuButton->Object().Place(Anchor::TOP, {320, Theme::BUTTON_HEIGHT});

  menu.rateRequest = &AddRateRequest(screen);
}

}  // namespace Veldra::Scenes
