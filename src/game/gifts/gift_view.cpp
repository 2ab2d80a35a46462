/*
 * Moves the gift window from the unopened gift to the claimable pack, and flies the pack's card
 * away. ReceiveGift sends the bonus actions, takes the icon from the bonus and switches to the
 * claim view, whose button raises OnClaimBonus and hides the window. The flight is separate:
 * ClaimPackAnimation supplies the step that Flight runs.
 */
#include "game/gifts/gift_view.h"

#include <cmath>
#include <utility>

#include "content/bonuses/bonus_rewards.h"
#include "engine/widgets/canvas.h"
#include "game/current_game.h"
#include "game/gifts/flight.h"

namespace Veldra::UI {
namespace {

using Engine::Vec2;

constexpr float CLAIM_SECONDS = 1.2F;
/// In screen pixels.
constexpr float SPIRAL_RADIUS = 400;
/// The power of the progress by which the spiral widens: nearly all at once.
constexpr float SPIRAL_GROWTH = 0.2F;
/// The share of the flight over which the effect behind the card fades.
constexpr float EFFECT_FADE = 0.2F;

// The swing is measured from the direction at 0, so it vanishes at both ends: at 0 the radius is
// 0, and at 1 the full turn is complete and Lerp gives the finish. Halfway, the radius is about
// 348 and the swing (-492, 492), which Lerp halves to (-246, 246) off the straight line.
Vec2 SpiralPath(Vec2 start, Vec2 finish, float p) {
  const auto direction = [](float turns) {
    const float angle = 2 * Engine::PI * turns - Engine::PI / 4;
    return Vec2{std::cos(angle), std::sin(angle)};
  };
  const float radius = SPIRAL_RADIUS * std::pow(p, SPIRAL_GROWTH);
  return Lerp(start + (direction(p) - direction(0)) * radius, finish, p);
}

}  // namespace

void GiftView::Show() {
  Show(/*immediate=*/false);
  getGiftAnimation->Play();
  claimGiftView->Hide(/*immediate=*/false);
  getGiftView->Show(/*immediate=*/false);
}

void GiftView::ShowClaimView() {
  getGiftView->Hide({this, [this] { getGiftAnimation->Stop(); }});
  // The alpha is set back to 1 because an earlier ClaimPackAnimation leaves the group at 0, and
  // the effect would play unseen.
  claimGiftView->Show({this, [this] {
                         receivedPackAnimation->Object().Require<Engine::Group>().SetAlpha(1);
                         receivedPackAnimation->Play();
                       }});
}

void GiftView::SetPackIcon(std::shared_ptr<Engine::Sprite> icon) const {
  packIcon->SetSprite(std::move(icon));
}

void GiftView::OpenGift() { InvokeAction(CurrentGameData().GetGift(), "get_gift"); }

void GiftView::ReceiveGift() {
  const auto* next = NextBonusPack();
  if (!next) return;
  const auto& bonus = Required(next->list.empty() ? nullptr : next->list.front(), "The next bonus");
  const auto& daily = *CurrentGameData().LevelsPackBonus();
  InvokeAction(bonus.Activate(), "activate");
  InvokeAction(daily.BonusList()->GetNext(), "get_next");
  InvokeAction(daily.Activate(), "activate");

  // A bonus that is no level pack, or has no levels, gives a null icon, and the claim view is
  // shown all the same.
  const auto* packBonus = dynamic_cast<const Data::Bonus::BonusLevelsPack*>(&bonus);
  const auto* levels = packBonus ? packBonus->Levels() : nullptr;
  SetPackIcon(levels ? levels->IconSprite() : nullptr);
  ShowClaimView();
}

void GiftView::ClaimGift() {
  OnClaimBonus();
  Hide(/*immediate=*/false);
}

Core::IPromise<> GiftView::ClaimPackAnimation(Vec2 finishPosition,
                                              Engine::SceneObject& parentLayer) const {
  const Engine::Handle effect(&receivedPackAnimation->Object().Require<Engine::Group>());
  return Flight::Start(*pack, parentLayer, CLAIM_SECONDS,
                       [&card = *pack, effect, finishPosition](Vec2 start, float p) {
                         // Squared for a softer end: at 0.1 of the flight `left` is 0.5 and the
                         // alpha 0.25, and from 0.2 on both are 0.
                         const float left = Engine::Clamp01(1 - p / EFFECT_FADE);
                         if (effect) effect->SetAlpha(left * left);
                         card.SetWorldPosition(SpiralPath(start, finishPosition, p));
                         card.SetLocalScale(1 - p);
                       });
}

void GiftView::OnCreated() {
  BaseUIObject::OnCreated();
  claimGiftButton->Clicked.Add(this, &GiftView::ClaimGift);
  getGiftButton->Clicked.Add(&GiftView::OpenGift);
  closeGiftWindowButton->Clicked.Add(this, [this] { OnClose(); });
}

}  // namespace Veldra::UI
