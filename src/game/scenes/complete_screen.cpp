/*
 * Builds the screen that follows a finished level: confetti, a medal with turning rays, two lines
 * of praise, two buttons and the rate request. The object tree is made first to last in one call,
 * and the parts that change or react are handed to the CompleteMenu component through its handles.
 * The medal hangs on the panel's OnBeforeShow event instead, so its entrance replays at each
 * showing without the menu's help.
 */
#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "engine/widgets/layout.h"
#include "game/menus/complete_menu.h"
#include "game/scenes/screens.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;

/// Sunbeams that turn slowly around `medal`.
void AddRays(SceneObject& medal) {
  constexpr int PAIRS = 8;
  constexpr float STEP = 360.0F / PAIRS;
  auto& rays = medal.AddChild("Rays");
  const auto addRay = [&rays](float degrees, float length, Color color) {
    auto& arm = rays.AddChild("Arm").Place(Anchor::CENTER, {});
    arm.SetRotation(degrees);
    // The ray sits off the centre of its arm, so turning the arm swings it round the medal. Its
    // offset of 170 clears the disc's radius of 150.
    Disc(arm.AddChild("Ray").Place(Anchor::BOTTOM, {14, length}, {0, 170}), color);
  };
  for (int i = 0; i < PAIRS; ++i) {
    // Long rays stand at 0, 45, 90 degrees and so on, the short ones halfway between, at 22.5,
    // 67.5 and so on.
    addRay(static_cast<float>(i) * STEP, 44, Theme::SUN);
    addRay((static_cast<float>(i) + 0.5F) * STEP, 22, Theme::PAPER.WithAlpha(0.5F));
  }
  // One loop turns by a single step of 45 degrees, after which the pattern looks the same, so the
  // restart cannot be seen. Easing would make it pulse.
  rays.Add<Engine::AnimationController>().SetDefault(
      {.tracks = {Tracks::Rotation(rays, {{0, 0}, {4, -STEP, Engine::ScaleFunction::Linear}})},
       .loop = true});
}

/// A big tick that springs up each time the screen shows.
void AddMedal(SceneObject& parent, BaseUIObject& screen) {
  auto& halo = parent.AddChild("Medal").Place(Anchor::TOP, {300, 300});
  Disc(halo, Theme::GLASS);
  AddRays(halo);
  auto& stars = halo.AddChild("Stars").Add<Engine::ParticleEffect>(Stars(330));
  // An inset of 38 leaves a disc 224 wide in the halo of 300, with a glass ring around it.
  auto& medal = halo.AddChild("Disc").Fill(Insets::All(38));
  Disc(medal, Theme::MINT);
  AddIcon(medal, "check", 140, Engine::WHITE);

  auto& animator = halo.Add<Engine::AnimationController>().AddTrigger(
      "Appear", {{Tracks::Scale(halo, {{0, 0.3F}, {0.35F, 1.12F}, {0.55F, 1}}),
                  Tracks::Rotation(medal, {{0, 40}, {0.4F, -8}, {0.6F, 0}})}});
  screen.OnBeforeShow.Add(&animator, [&animator, &stars] {
    animator.SetTrigger("Appear");
    stars.Play();
  });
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

  auto& praise = content.AddChild("Praise").Place(Anchor::CENTER, {640, 550}, {0, 110});
  AddMedal(praise, panel);
  menu.levelName = &Label(praise.AddChild("LevelName").Dock(Anchor::BOTTOM, 100, {.bottom = 60}),
                          "complete.level", Theme::HEADLINE_TEXT, Theme::PAPER);
  Label(praise.AddChild("Done").Dock(Anchor::BOTTOM, 60), "complete.done", Theme::LARGE_TEXT,
        Theme::SUN);

  const float width = form == Form::Phone ? 460 : 540;
  auto& buttons = content.AddChild("Buttons").Place(Anchor::CENTER, {width, 260}, {0, -380});
  buttons.Add<Engine::Column>(28).SetAlignment(Anchor::TOP);
  // Put together from a blank pill because AddPill has no way to ask for a larger caption.
  auto& next = AddBlankPill(buttons, "complete_continue", Theme::GO, Theme::LARGE_TEXT);
  next.Object().SetHeight(130);
  CaptionOf(next).Object().Add<LocalizedText>("continue");
  Sounding(next.Object());
  menu.continueButton = &next;
  // The back key goes with this button, so it leads to the menu and not to the next level.
  menu.exitToMenuButton =
      &AddPill(buttons, "complete_menu", "menu", Theme::QUIET_AT_NIGHT, BackKeyIn(panel));
  // Replaces the full-width docking from AddPill with a fixed width of 320, narrower than the
  // button above.
  menu.exitToMenuButton->Object().Place(Anchor::TOP, {320, Theme::BUTTON_HEIGHT});

  menu.rateRequest = &AddRateRequest(screen);
}

}  // namespace Veldra::Scenes
