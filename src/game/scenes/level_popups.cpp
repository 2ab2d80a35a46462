/*
 * Builds the popups and curtains of a level and hands their addresses to `Game`, which gets the
 * pause, time-up, leave, loading and load-failed panels through its fields. Buttons either call a
 * `Game` method directly or are stored in the popup component that owns them. In each panel one
 * pill also takes the back key. The level's popups hang under the level screen, while the two
 * loading curtains hang under the canvas.
 */
#include "engine/animation/tracks.h"
#include "game/level/game.h"
#include "game/popups/modal_window.h"
#include "game/scenes/screens.h"
#include "game/widgets/hud.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;

void AddPausePopup(SceneObject& screen, Game& game) {
  auto& panel = screen.AddChild("Paused").Add<BaseUIObject>();
  auto& popup = panel.Object().Add<UI::GamePausePopup>();
  auto& card = MakePopup(panel, "pause.title");
  AddOptions(card);
  // Continue and leave are given to the popup rather than wired to `Game` here; restart needs no
  // popup state and goes straight to `Reload`.
  popup.continueButton = &AddPill(card, "pause_continue", "continue", Theme::GO, BackKeyIn(panel));
  AddPill(card, "pause_restart", "restart", Theme::QUIET).Clicked.Add(&game, &Game::Reload);
  popup.exitButton = &AddPill(card, "pause_leave", "leave", Theme::QUIET);
  AddPolicyLinks(card, popup);
  game.pauseMenu = &popup;
}

void AddTimeUpPopup(SceneObject& screen, Game& game) {
  auto& panel = screen.AddChild("TimeUp").Add<BaseUIObject>();
  auto& card = MakePopup(panel, "time_up.title");
  AddParagraph(card, "time_up.text");

  auto& more = AddPill(card, "time_up_more", "time_up.more", Theme::HELP);
  auto& caption = CaptionOf(more);
  // The clock goes into the caption's parent, as a sibling of the text, so changing the caption
  // does not touch it. `GetTimeButton` receives both.
  auto& sign = AddIcon(*caption.Object().Parent(), "clock", 52, Theme::INK);
  sign.Object().Place(Anchor::RIGHT, {52, 52}, {-64, 0});
  more.Object().Add<UI::GetTimeButton>(sign, caption, 100);
  more.Clicked.Add(&game, &Game::GetAdditionalTime);

  AddPill(card, "time_up_restart", "restart", Theme::QUIET).Clicked.Add(&game, &Game::Reload);
  AddPill(card, "time_up_leave", "leave", Theme::QUIET, BackKeyIn(panel))
      .Clicked.Add(&game, &Game::BackToMenuModal);
  game.noTimeMenu = &panel;
}

void AddLeavePopup(SceneObject& screen, Game& game) {
  auto& window = screen.AddChild("Leave").Add<UI::ModalWindow>();
  auto& card = MakePopup(window, "leave.title");
  AddParagraph(card, "leave.text");
  window.discardButton = &AddPill(card, "leave_cancel", "leave.stay", Theme::GO, BackKeyIn(window));
  window.acceptButton = &AddPill(card, "leave_confirm", "leave", Theme::QUIET);
  window.OnAccept.Add(&game, &Game::BackToMenu);
  // Staying closes the window before the game continues. The lambda holds references to both, so
  // it must not run once either is gone.
  window.OnDiscard.Add(&game, [&game, &window] {
    window.Hide(/*immediate=*/false);
    game.Continue();
  });
  game.exitConfirm = &window;
}

/// A full-screen panel that is inactive until it is shown.
BaseUIObject& AddCurtain(SceneObject& canvas, std::string name) {
  auto& object = canvas.AddChild(std::move(name));
  Backdrop(object).CatchTouches();
  object.SetActive(false);
  return object.Add<BaseUIObject>();
}

void AddLoading(SceneObject& canvas, Game& game) {
  auto& panel = AddCurtain(canvas, "Loading");
  // Spinner, label and button share this parent so that one alpha track fades them in together.
  // The backdrop is outside it and covers the level at once.
  auto& signs = panel.Object().AddChild("Signs").Place(Anchor::CENTER, {400, 520});
  auto& spinner =
      AddIcon(signs, "arc", 96, Theme::MINT).Object().Place(Anchor::TOP, {96, 96}, {0, -80});
  // One full turn per loop: -360 looks the same as 0, so the restart is not seen, and linear
  // easing keeps the speed even across it.
  spinner.Add<Engine::AnimationController>().SetDefault(
      {.tracks = {Tracks::Rotation(spinner, {{0, 0}, {1, -360, Engine::ScaleFunction::Linear}})},
       .loop = true});
  Label(signs.AddChild("Label"), "loader_progress.label", Theme::BODY_TEXT, Theme::MOONLIGHT);
  auto& back = AddPill(signs, "loading_back", "menu", Theme::QUIET_AT_NIGHT, BackKeyIn(panel));
  back.Object().Place(Anchor::BOTTOM, {320, Theme::BUTTON_HEIGHT});
  back.Clicked.Add(&game, &Game::BackToMenu);
  // Most pictures are there within a few frames, and for those nothing should flash up.
  signs.Add<Engine::AnimationController>().SetDefault(
      {{Tracks::Alpha(signs, {{0.25F, 0}, {0.5F, 1}})}});
  game.loading = &panel;
}

void AddLoadFailed(SceneObject& canvas, Game& game) {
  auto& panel = AddCurtain(canvas, "LoadFailed");
  auto& card = AddCard(panel.Object());
  AddTitle(card, "load_failed.title");
  AddParagraph(card, "load_failed.text");
  AddPill(card, "load_retry", "load_failed.retry", Theme::GO).Clicked.Add(&game, &Game::Retry);
  AddPill(card, "load_back", "menu", Theme::QUIET, BackKeyIn(panel))
      .Clicked.Add(&game, &Game::BackToMenu);
  game.loadFailed = &panel;
}

}  // namespace

void AddLevelPopups(SceneObject& screen, Game& game) {
  AddPausePopup(screen, game);
  AddTimeUpPopup(screen, game);
  AddLeavePopup(screen, game);
}

// Call this after the level screen is added: later siblings are drawn on top, and the curtains
// must cover it.
void AddLoadingPanels(SceneObject& canvas, Game& game) {
  AddLoading(canvas, game);
  AddLoadFailed(canvas, game);
}

}  // namespace Veldra::Scenes
