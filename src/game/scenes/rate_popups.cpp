/*
 * Builds a chain of three popups: a question whether the player likes the game, an offer to rate
 * it and an offer to send a report. One `RateUs` component on the question's panel holds the
 * buttons and the two follow-up panels. The question must therefore be built first, and it is what
 * the caller gets back to show.
 */
#include "engine/widgets/layout.h"
#include "game/popups/rate_us.h"
#include "game/scenes/screens.h"

namespace Veldra::Scenes {
namespace {

void AddStars(SceneObject& card) {
  constexpr int STARS = 5;
  constexpr float SIZE = 64;
  // The stars are aligned to the top of a row that is one margin higher than they are, which
  // leaves that margin free below them.
  auto& row = card.AddChild("Stars").Dock(Anchor::TOP, SIZE + Theme::MARGIN);
  row.Add<Engine::Row>(12).SetAlignment(Anchor::TOP);
  for (int star = 0; star < STARS; ++star) AddIcon(row, "star", SIZE, Theme::SUN);
}

BaseUIObject& AddQuestion(SceneObject& screen) {
  auto& panel = screen.AddChild("Like").Add<BaseUIObject>();
  auto& request = panel.Object().Add<UI::RateUs>();
  auto& card = MakePopup(panel, "like.title");
  card.AddChild("Gap").Dock(Anchor::TOP, 4);
  request.likeButton = &AddPill(card, "like_yes", "like.yes", Theme::GO);
  request.dislikeButton = &AddPill(card, "like_no", "like.no", Theme::QUIET);
  // The back key needs a way out that is neither a yes nor a no.
  AddPill(card, "like_later", "not_now", Theme::BARE, BackKeyIn(panel)).Clicked.Add([&panel] {
    panel.Hide(/*immediate=*/false);
  });
  return panel;
}

void AddStoreOffer(SceneObject& screen, UI::RateUs& request) {
  auto& panel = screen.AddChild("Rate").Add<BaseUIObject>();
  auto& card = MakePopup(panel, "rate.title");
  AddStars(card);
  AddParagraph(card, "rate.text");
  request.rateUsMenu = &panel;
  request.rateButton = &AddPill(card, "rate_accept", "settings.rate", Theme::GO);
  // The back key counts as declining, through the same button as a tap.
  request.discardRateButton =
      &AddPill(card, "rate_discard", "not_now", Theme::QUIET, BackKeyIn(panel));
}

void AddMailOffer(SceneObject& screen, UI::RateUs& request) {
  auto& panel = screen.AddChild("Report").Add<BaseUIObject>();
  auto& card = MakePopup(panel, "report.title");
  AddParagraph(card, "report.text");
  request.sendReportMenu = &panel;
  request.sendReportButton = &AddPill(card, "report_accept", "report.send", Theme::GO);
  request.discardReportButton =
      &AddPill(card, "report_discard", "not_now", Theme::QUIET, BackKeyIn(panel));
}

}  // namespace

BaseUIObject& AddRateRequest(SceneObject& screen) {
  auto& question = AddQuestion(screen);
  // Fetches the component that `AddQuestion` put on the panel; both offers write their panel and
  // buttons into it.
  auto& request = question.Object().Require<UI::RateUs>();
  AddStoreOffer(screen, request);
  AddMailOffer(screen, request);
  return question;
}

}  // namespace Veldra::Scenes
