/*
 * Builds the start-up view: a backdrop, the logo, a progress bar and a failure card that is
 * inactive at first. The bar's parts are published through a settings component on the view, and
 * the card's through `StartUpFailureView`, which also gets the progress object so that it can take
 * its place.
 */
#include "game/scenes/preloader_scene.h"

#include "framework/preloader/screen_settings.h"
#include "game/scenes/kit.h"

namespace Veldra::Scenes {
namespace {

using Core::App::StartUpFailureView;

SceneObject& AddProgress(SceneObject& view) {
  auto& settings = view.Add<::Game::Core::App::Preloader::PreloaderScreenSettings>();
  auto& progress = view.AddChild("Progress").Place(Anchor::CENTER, {420, 90}, {0, -200});
  auto& track = Disc(progress.AddChild("Track").Dock(Anchor::TOP, 16), Theme::GLASS);
  settings.PreloaderProgressContainer = &track;
  // Starts empty; progress is shown by the fill amount, not by resizing the bar.
  settings.PreloaderProgressBar =
      &Disc(track.Object().AddChild("Bar"), Theme::MINT).SetFillAmount(0);
  auto& label = progress.AddChild("Label").Dock(Anchor::BOTTOM, 50);
  settings.PreloaderProgressText = &label.Add<Text>("", Theme::BODY_TEXT, Theme::MOONLIGHT);
  label.SetActive(false);
  return progress;
}

StartUpFailureView& AddFailureView(SceneObject& view) {
  auto& card = AddCard(view.AddChild("Failure").Fill({.top = 200}));
  // The component sits on the card that is switched off below, so it stays reachable through the
  // returned reference while nothing shows.
  auto& failure = card.Add<StartUpFailureView>();
  failure.title =
      &card.AddChild("Title").Dock(Anchor::TOP, 84).Add<Text>("", Theme::LARGE_TEXT, Theme::INK);
  failure.message = &card.AddChild("Message")
                         .Dock(Anchor::TOP, 150)
                         .Add<Text>("", Theme::BODY_TEXT, Theme::FAINT_INK);
  // Title, message and both buttons get no text here; it has to be set before the card is shown.
  failure.retryButton = &AddBlankPill(card, "try_again", Theme::GO);
  failure.startOverButton = &AddBlankPill(card, "start_over", Theme::QUIET);
  card.SetActive(false);
  return failure;
}

}  // namespace

StartUpFailureView& BuildPreloaderScene(SceneObject& root) {
  auto& view = root.AddChild("View");
  view.SetTag(PRELOADER_VIEW_TAG);
  Backdrop(view);
  AddLogo(view, 130);
  auto& progress = AddProgress(view);
  auto& failure = AddFailureView(view);
  // Just the bar and its label are handed over, so backdrop and logo remain on a failure.
  failure.progress = &progress;
  return failure;
}

}  // namespace Veldra::Scenes
